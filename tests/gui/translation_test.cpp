// The English interface: every text has its translation, the translation
// sources are up to date with the code, and switching the language
// retranslates every control in place and back.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QXmlStreamReader>

#include "gui_support.h"
#include "i18n/game_texts.h"
#include "i18n/language.h"
#include "qt/help_window.h"

#include <QPlainTextEdit>
#include <algorithm>

namespace kvadrilon::testing {
namespace {

// Checks the translation sources as data and the running interface as a user sees it. ReadTs
// flattens a .ts file into Message records, which the first two tests check for completeness and
// then compare with a list freshly extracted from the code by lupdate. The later tests switch the
// language with i18n::SetLanguage or the menu and compare game messages, the help window and the
// main window's texts. The language outlives a single test, so the tests that change it finish in
// Russian.
struct Message {
    QString context, source;
    bool numerus = false;
    QStringList translations;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};

// Reads the file in one forward pass and relies on the order of a .ts file: a context's name
// before its messages, and the source before its translation. A record is stored only when its
// translation element is reached. A file that cannot be opened gives an empty list, and malformed
// XML ends the loop with what was read so far, so callers must not take a short list for success.
std::vector<Message> ReadTs(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) context = xml.readElementText();
        else if (name == QLatin1String("message")) {
            // Starts every message from scratch, so no plural forms or type carry over from the
            // one before. The context is the last name read, shared by all messages that follow
            // it.
            current = {context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}, {}};
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plain translation is the element's own text. A plural one holds a child element
            // per form, which readElementText on the parent would treat as an error, so the
            // children are read one by one: two forms give two entries in translations.
            if (!current.numerus) current.translations << xml.readElementText();
            else {
                while (xml.readNextStartElement()) current.translations << xml.readElementText();
            }
            messages.push_back(current);
        }
    }
    return messages;
}

const QString EnglishTs = QStringLiteral(KV_SOURCE_DIR "/translations/kvadrilon_en.ts");

// Placeholders are compared by presence, not by count, and in both directions: a source with %1
// and %2 needs both in each of its translations, and a translation may not bring in a %3 the
// source lacks. For plurals this holds for each form separately.
TEST(Translations, EveryTextHasAFinishedEnglishTranslation) {
    const std::vector<Message> messages = ReadTs(EnglishTs);
    // Without this floor an unreadable file would give an empty list, and the loop below would
    // pass without checking anything.
    ASSERT_GT(messages.size(), 90u);
    for (const Message& m : messages) {
        SCOPED_TRACE(m.source.toStdString());
        // An entry with no type attribute counts as finished; unfinished, vanished and obsolete
        // entries all fail here.
        EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString();
        ASSERT_FALSE(m.translations.isEmpty());
        for (const QString& t : m.translations) EXPECT_FALSE(t.trimmed().isEmpty());
        if (m.numerus) {
            EXPECT_EQ(m.translations.size(), 2) << "English has two plural forms";
        }
        // The same placeholders on both sides.
        for (const QString& t : m.translations)
            for (const char* mark : {"%1", "%2", "%3", "%n"})
                EXPECT_EQ(m.source.contains(QLatin1String(mark)), t.contains(QLatin1String(mark))) << mark;
    }
}

// Extracts the texts anew into a temporary folder, so the kept .ts file is only read, and compares
// the two lists both ways. Translations play no part here, only which texts exist.
TEST(Translations, TheSourcesAreUpToDateWithTheCode) {
    QTemporaryDir work;
    const QString fresh = work.path() + QStringLiteral("/fresh_en.ts");
    QProcess lupdate;
    // The src/... folders passed to lupdate are relative, so it has to run from the source root.
    lupdate.setWorkingDirectory(QStringLiteral(KV_SOURCE_DIR));
    lupdate.start(QStringLiteral(KV_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-source-language"), QStringLiteral("ru"), QStringLiteral("src/messages"),
                   QStringLiteral("src/form"), QStringLiteral("src/session"), QStringLiteral("src/qt"), QStringLiteral("src/i18n"), QStringLiteral("src/cli"),
                   QStringLiteral("src/app"), QStringLiteral("-ts"), fresh});
    // Waits up to two minutes. The wait also fails when the tool could not be started, which keeps
    // the exit code below from being read for a run that never happened.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    // A text is identified by context and source together, as "context|source", so the same words
    // in two contexts are two entries. Being sets, they ignore order and repeats.
    QSet<QString> inCode, inSources;
    for (const Message& m : ReadTs(fresh)) inCode << m.context + QLatin1Char('|') + m.source;
    for (const Message& m : ReadTs(EnglishTs)) inSources << m.context + QLatin1Char('|') + m.source;
    for (const QString& text : inCode - inSources)
        ADD_FAILURE() << "not in the translation sources (run scripts/update-translations): " << text.toStdString();
    for (const QString& text : inSources - inCode) ADD_FAILURE() << "no longer in the code: " << text.toStdString();
}

// The game's messages are made in English from their ids and arguments, and
// in Russian exactly as the game's own table words them.
TEST(Translations, GameMessagesAreTranslatedWithTheirNumbers) {
    App();
    using M = MessageId;
    // Each row is checked in both languages. The trailing number picks the plural form: 1 and 21
    // share a form in Russian but not in English, and 63 takes another Russian one. The argument
    // "%2" must come out literally and not be filled in as a placeholder. Plain messages and the
    // empty one must pass through unchanged.
    const struct {
        GameMessage message;
        const char* russian;
        const char* english;
    } cases[] = {
        {{M::UndoneLay, {"213", "3:5"}}, "Отменено: 213 на 3:5", "Undone: 213 on 3:5"},
        {{M::RedoneLift, {"777", "8:1"}}, "Повторено: снятие 777 с 8:1", "Redone: 777 taken off 8:1"},
        {{M::ChainChipMisfits, {"331", "4:4"}},
         "Ход цепочки невозможен: 331 не подходит к 4:4",
         "Chain move impossible: 331 does not fit 4:4"},
        {{M::SolutionFound, {}, 1}, "Решение найдено: 1 ход", "Solution found: 1 move"},
        {{M::SolutionFound, {}, 21}, "Решение найдено: 21 ход", "Solution found: 21 moves"},
        {{M::SolutionFound, {}, 63}, "Решение найдено: 63 хода", "Solution found: 63 moves"},
        {{M::NumbersMissing, {}, 4},
         "В файле 4 числа вместо 128: позиция записана не полностью.",
         "The file holds 4 numbers instead of 128: the position was not written in full."},
        {{M::NumberOutOfRange, {"5", "%2"}},
         "Число 5 в файле (%2) выходит за пределы 32-битного целого.",
         "Number 5 in the file (%2) lies outside the 32-bit integer range."},
        {{M::ManyVariantsGoOn, {"25000"}},
         "Программе необходимо просчитать более 25000 вариантов.\r\n                                        Хотите "
         "продолжать?",
         "The program must search more than 25000 variants.\n\nDo you want to continue?"},
        {{M::StatusMoveAfterClick}, "Режим  хода", "Move mode"},
        {PlainMessage("3:5"), "3:5", "3:5"},
        {PlainMessage("File access denied"), "File access denied", "File access denied"},
        {{}, "", ""},
    };
    i18n::SetLanguage(i18n::Language::English);
    // The Russian wording is printed on failure to tell which row it was.
    for (const auto& c : cases) EXPECT_EQ(i18n::GameText(c.message).toStdString(), c.english) << c.russian;
    // The fixed texts of the window are looked up as they stand.
    EXPECT_EQ(i18n::GameText(std::string("Ход")).toStdString(), "Move");
    // A text with no translation comes back as it is.
    EXPECT_EQ(i18n::GameText(std::string("12345")).toStdString(), "12345");
    i18n::SetLanguage(i18n::Language::Russian);
    for (const auto& c : cases) EXPECT_EQ(i18n::GameText(c.message).toStdString(), c.russian);
}

TEST(Translations, TheHelpWindowShowsTheInstructionsOfTheLanguageFallingBackToRussian) {
    App();
    QTemporaryDir folder;
    const QString russian = folder.path() + QStringLiteral("/instruction.txt");
    const QString english = folder.path() + QStringLiteral("/instruction.en.txt");
    ASSERT_TRUE(WriteTextFile(russian, "Правила игры\n"));
    qt::TForm2 help(QStringList{folder.path()});
    EXPECT_EQ(help.Memo1()->toPlainText(), QStringLiteral("Правила игры\n"));
    i18n::SetLanguage(i18n::Language::English);
    QCoreApplication::processEvents();
    EXPECT_EQ(help.Memo1()->toPlainText(), QStringLiteral("Правила игры\n")) << "no English file: the Russian one";
    ASSERT_TRUE(WriteTextFile(english, "How to play\n"));
    // The English file appeared while English was already set. Going to Russian and back gives the
    // window a new change of language, after which it has to find the file.
    i18n::SetLanguage(i18n::Language::Russian);
    i18n::SetLanguage(i18n::Language::English);
    QCoreApplication::processEvents();
    EXPECT_EQ(help.Memo1()->toPlainText(), QStringLiteral("How to play\n"));
    i18n::SetLanguage(i18n::Language::Russian);
    QCoreApplication::processEvents();
    EXPECT_EQ(help.Memo1()->toPlainText(), QStringLiteral("Правила игры\n"));
}

class LanguageSwitchTest : public ::testing::Test, public WindowFixture {
protected:
    // Every text the window shows: labels, buttons, menu titles and items, the title.
    QStringList Texts() {
        // The title comes first without a name; every other entry reads "objectName=text", for
        // example "Button8=Ход", so a failed comparison names the control.
        QStringList texts{Window().windowTitle()};
        // Label108 follows the live check, which may answer at any moment.
        for (QLabel* label : Window().findChildren<QLabel*>())
            if (label->objectName() != QLatin1String("Label108")) texts << label->objectName() + '=' + label->text();
        for (QPushButton* button : Window().findChildren<QPushButton*>())
            texts << button->objectName() + '=' + Caption(button->text());
        for (QAction* action : Window().menuBar()->findChildren<QAction*>())
            texts << action->objectName() + '=' + Caption(action->text());
        for (QMenu* menu : Window().menuBar()->findChildren<QMenu*>())
            texts << menu->objectName() + '=' + Caption(menu->title());
        return texts;
    }
    // Runs even when an ASSERT ends the test early, so the next test still starts in Russian.
    void TearDown() override { i18n::SetLanguage(i18n::Language::Russian); }
};

TEST_F(LanguageSwitchTest, TheMenuSwitchesEveryControlInPlaceAndBack) {
    // A move is made first, so the comparison covers a game under way and not just the opening
    // state.
    ClickChip(ChipIndex(213));
    ClickCell("Image1", 2, 4);
    const QStringList russian = Texts();
    ASSERT_TRUE(russian.contains(QStringLiteral("Button8=Ход")));

    Child<QAction>("LanguageEnglish")->trigger();
    // Lets updates queued by the switch reach the controls before their texts are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(i18n::CurrentLanguage(), i18n::Language::English);
    const QStringList english = Texts();
    for (const char* expected : {"Button8=Move", "Button3=Delete", "Button4=Hint", "Button7=Evaluate",
                                 "Label72=Search depth", "Label107=Number of variants:", "N1=File", "N10=Edit",
                                 "N9=Options", "N13=Analysis", "N2=Help", "N4=Load", "N11=Undo", "Language=Language"})
        EXPECT_TRUE(english.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("\"Kvadrilon\" v1.0"));
    // No Cyrillic is left on the English window but the name of Russian itself.
    for (const QString& text : english) {
        // One Cyrillic letter anywhere in an entry is enough, so a half-translated caption is
        // caught too.
        const bool cyrillic =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
        EXPECT_TRUE(!cyrillic || text == QStringLiteral("LanguageRussian=Русский")) << text.toStdString();
    }
    // Labels keep their places.
    EXPECT_EQ(Child<QLabel>("Label107")->pos(), QPoint(600, 400));

    Child<QAction>("LanguageRussian")->trigger();
    QCoreApplication::processEvents();
    // The lists are compared in order, so the same controls must come back in the same sequence
    // with the same texts, not merely an equal set of words.
    EXPECT_EQ(Texts(), russian) << "back to exactly the Russian window";
}

}  // namespace
}  // namespace kvadrilon::testing
