// The menus from the keyboard: F10, Alt and Alt+letter reach them, and every
// menu and item has an access key of its own within its menu, in Russian and
// in English, while the game's captions stay as they are.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "gui_support.h"
#include "i18n/game_texts.h"
#include "i18n/language.h"
#include "qt/menu_access_keys.h"
#include "qt/message_boxes.h"

namespace kvadrilon::testing {
namespace {

// Checks keyboard access to the menus at two levels: MarkAccessKeys() on plain lists of captions,
// then the real window's menu bar driven by key events. The window tests share one fixture, whose
// helpers find menus by object name and bring the focus back into the window before a key is sent.
// The popup that is open is read from QApplication after a key, so a step works on the menu the
// step before it opened. The language outlives a test, so TearDown() sets Russian again.
TEST(MarkAccessKeys, EachCaptionTakesAFreeLetterWordStartsAndConsonantsFirst) {
    // How the marks come about: after "&Загрузка" the letter З is taken, so "Запись" passes over
    // the vowel а and marks п. "Neighbourhood type" finds N taken and goes to the start of its
    // next word, т's Latin fellow t, before any consonant inside a word. A literal & is doubled so
    // that it is not read as a mark. The second "ab" finds both its letters taken and stays
    // unmarked, and Ё and ё count as one letter.
    const struct {
        QStringList captions, marked;
    } cases[] = {
        {{"Загрузка", "Запись", "Заново", "Выход"}, {"&Загрузка", "За&пись", "За&ново", "&Выход"}},
        {{"Файл", "Правка", "Опции", "Анализ", "Помощь"}, {"&Файл", "&Правка", "&Опции", "&Анализ", "По&мощь"}},
        {{"Load", "Save", "New game", "Exit"}, {"&Load", "&Save", "&New game", "&Exit"}},
        {{"New", "Neighbourhood type"}, {"&New", "Neighbourhood &type"}},
        {{"4", "6", "8"}, {"&4", "&6", "&8"}},
        {{"Rock & Roll"}, {"&Rock && Roll"}},
        {{"ab", "ba", "ab"}, {"&ab", "&ba", "ab"}},
        {{"Ёлка", "ёж"}, {"&Ёлка", "ё&ж"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qt::MarkAccessKeys(c.captions), c.marked) << c.captions.join(u',').toStdString();
}

// The access letter of a marked text, upper-cased, or nothing.
QChar AccessLetter(const QString& text) {
    // mnemonic() gives Alt with the marked letter, so "За&пись" gives Alt+П, and key() drops the
    // Alt. For a letter the key code is its upper-case Unicode value, which is why it can be
    // turned back into a QChar.
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QChar() : QChar(static_cast<char16_t>(mnemonic[0].key()));
}

class MenuAccessKeysTest : public ::testing::Test, public WindowFixture {
protected:
    void TearDown() override {
        // The Alt test ends with a menu open, and a failed ASSERT can leave one too. An open popup
        // would take the keys of whatever runs next.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        i18n::SetLanguage(i18n::Language::Russian);
    }
    QMenuBar* Bar() { return Window().menuBar(); }
    QMenu* Menu(const char* name) { return Bar()->findChild<QMenu*>(QString::fromLatin1(name)); }
    // A letter key as the keyboard's layout gives it, Cyrillic ones too.
    static void Letter(QWidget* to, QChar letter, Qt::KeyboardModifiers modifiers = {}) {
        // The key code is the upper-case letter's Unicode value and the text carries the
        // lower-case letter: о goes out as key U+041E with the text U+043E.
        QTest::sendKeyEvent(QTest::Click, to, static_cast<Qt::Key>(letter.toUpper().unicode()),
                            QString(letter.toLower()), modifiers);
    }
    // The offscreen platform leaves the focus with a closed menu's window,
    // which counts as the main window's own, so activateWindow() does nothing.
    QWidget* FocusOfTheWindow() {
        Window().windowHandle()->requestActivate();
        // The outcome of the wait is not used, because the return below copes with a window that
        // did not become active.
        [[maybe_unused]] const bool active = QTest::qWaitFor([this] { return Window().isActiveWindow(); });
        QWidget* focus = QApplication::focusWidget();
        // With no focus widget, or one in another window, the key goes to the main window itself,
        // so callers never get null.
        return focus && focus->window() == &Window() ? focus : &Window();
    }
    // Null means that no menu is open; a popup of another class gives null as well.
    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // Walks from the bar to the submenu to the item with one letter each; only the first needs
    // Alt, since an open menu takes plain letters. The ASSERTs stand before the next Letter()
    // because it would otherwise be handed a null menu. They leave this helper only, so the
    // caller's own expectations still run.
    void ChooseNeighbourhood(QChar options, QChar type, QChar number) {
        Letter(FocusOfTheWindow(), options, Qt::AltModifier);
        ASSERT_EQ(OpenMenu(), Menu("N9"));
        Letter(OpenMenu(), type);
        ASSERT_EQ(OpenMenu(), Menu("N8"));
        Letter(OpenMenu(), number);
        EXPECT_EQ(OpenMenu(), nullptr) << "the item closed the menus";
    }
};

TEST_F(MenuAccessKeysTest, EveryMenuAndItemHasItsOwnLetterInBothLanguagesAndTheCaptionsStay) {
    for (const i18n::Language& language : {i18n::Language::Russian, i18n::Language::English}) {
        i18n::SetLanguage(language);
        QCoreApplication::processEvents();
        // The bar is checked like a menu, its actions being the menu titles. findChildren()
        // searches at every depth, so submenus are covered too.
        QList<QWidget*> menus{Bar()};
        for (QMenu* menu : Bar()->findChildren<QMenu*>()) menus << menu;
        for (QWidget* menu : menus) {
            SCOPED_TRACE(language.Code().toStdString() + " " + menu->objectName().toStdString());
            // A new set for each menu: a letter may come back in another menu, but not within one.
            QSet<QChar> letters;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                const QChar letter = AccessLetter(action->text());
                EXPECT_FALSE(letter.isNull()) << action->text().toStdString();
                EXPECT_FALSE(letters.contains(letter)) << action->text().toStdString();
                letters << letter;
            }
        }
    }
    i18n::SetLanguage(i18n::Language::Russian);
    QCoreApplication::processEvents();
    QStringList bar;
    for (QAction* menu : Bar()->actions()) bar << menu->text();
    // Only the first five titles are compared, so an entry after them does not matter here.
    EXPECT_EQ(bar.mid(0, 5), (QStringList{"&Файл", "&Правка", "&Опции", "&Анализ", "По&мощь"}));
    EXPECT_EQ(Form().N1.Caption, "Файл") << "the game's caption has no mark";
    EXPECT_EQ(Caption(Child<QAction>("N3")->text()), QStringLiteral("Запись"));
}

TEST_F(MenuAccessKeysTest, TheButtonsHaveLettersOfTheirOwnApartFromTheBarsInBothLanguages) {
    const char* const names[] = {"Button8", "Button3", "Button4", "Button7", "Button9"};
    for (const i18n::Language& language : {i18n::Language::Russian, i18n::Language::English}) {
        SCOPED_TRACE(language.Code().toStdString());
        i18n::SetLanguage(language);
        QCoreApplication::processEvents();
        QSet<QChar> letters;
        for (QAction* menu : Bar()->actions()) letters << AccessLetter(menu->text());
        for (const char* name : names) {
            const QChar letter = AccessLetter(Child<QPushButton>(name)->text());
            EXPECT_FALSE(letter.isNull()) << name;
            EXPECT_FALSE(letters.contains(letter)) << name;
            letters << letter;
        }
    }
    i18n::SetLanguage(i18n::Language::Russian);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form().Button8.Caption, "Ход") << "the game's caption has no mark";
    // Alt and the letter press the button, which clicks once it has shown
    // itself pressed: «Удаление», then «Ход».
    Letter(FocusOfTheWindow(), AccessLetter(Child<QPushButton>("Button3")->text()).toLower(), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return GameProbe::Mode(Form().Game()) == GameMode::Delete; }));
    Letter(FocusOfTheWindow(), AccessLetter(Child<QPushButton>("Button8")->text()).toLower(), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return GameProbe::Mode(Form().Game()) == GameMode::Move; }));
}

TEST_F(MenuAccessKeysTest, EveryMessageBoxButtonHasALetterInBothLanguages) {
    QStringList seen;
    answers.onBox = [&](const ModalAnswerer::Box&) {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            for (QAbstractButton* button : box->buttons()) seen << button->text();
    };
    for (const i18n::Language& language : {i18n::Language::Russian, i18n::Language::English}) {
        i18n::SetLanguage(language);
        QCoreApplication::processEvents();
        seen.clear();
        qt::AskYesNoCancel(&Window(), QStringLiteral("?"));
        qt::ShowWarningBox(&Window(), QStringLiteral("!"));
        ASSERT_EQ(seen.size(), 5);
        QSet<QChar> yesNoCancel, okCancel;
        for (qsizetype k = 0; k < seen.size(); ++k) {
            const QChar letter = AccessLetter(seen[k]);
            EXPECT_FALSE(letter.isNull()) << seen[k].toStdString();
            (k < 3 ? yesNoCancel : okCancel) << letter;
        }
        EXPECT_EQ(yesNoCancel.size(), 3);
        EXPECT_EQ(okCancel.size(), 2);
    }
    i18n::SetLanguage(i18n::Language::Russian);
}

// «Оценка завершена» is short; its box is still wide enough for the title.
TEST_F(MenuAccessKeysTest, AShortMessageKeepsItsTitleWhole) {
    int width = 0, needed = 0;
    answers.onBox = [&](const ModalAnswerer::Box& shown) {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QFont title = box->font();
            title.setBold(true);
            width = box->width();
            needed = QFontMetrics(title).horizontalAdvance(shown.title) + qt::TitleBarRoom;
        }
    };
    for (const i18n::Language& language : {i18n::Language::Russian, i18n::Language::English}) {
        i18n::SetLanguage(language);
        QCoreApplication::processEvents();
        qt::ShowMessageBox(&Window(), i18n::GameText(GameMessage(MessageId::EvaluationDone)));
        ASSERT_GT(needed, qt::TitleBarRoom);
        EXPECT_GE(width, needed) << language.Code().toStdString();
    }
    i18n::SetLanguage(i18n::Language::Russian);
}

TEST_F(MenuAccessKeysTest, TheFocusedButtonIsFramedPlainly) {
    auto* button = Child<QPushButton>("Button8");
    Child("Edit1")->setFocus();
    const QImage plain = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb frame = button->palette().color(QPalette::ButtonText).rgb();
    // Two rows of the frame along the top, in the text's colour, edge to edge
    // but for the corners.
    for (const int y : {2, 3}) {
        int inFrame = 0;
        for (int x = 4; x < button->width() - 4; ++x) inFrame += focused.pixel(x, y) == frame;
        EXPECT_GE(inFrame, button->width() - 8) << y;
    }
    EXPECT_NE(plain, focused);
}

TEST_F(MenuAccessKeysTest, F10OpensTheFirstMenuAlsoFromTheDepthBox) {
    for (const char* focus : {"Image1", "Edit1"}) {
        SCOPED_TRACE(focus);
        Child(focus)->setFocus();
        QTest::keyClick(FocusOfTheWindow(), Qt::Key_F10);
        ASSERT_EQ(OpenMenu(), Menu("N1"));
        // The first Escape closes the menu but leaves the keyboard with the bar; the second, sent
        // to the bar, gives it up, so that the next round starts afresh.
        QTest::keyClick(OpenMenu(), Qt::Key_Escape);
        QTest::keyClick(Bar(), Qt::Key_Escape);
        EXPECT_EQ(OpenMenu(), nullptr);
    }
}

TEST_F(MenuAccessKeysTest, AltAloneReachesTheMenuBarAndTheArrowsOpenItsMenus) {
    QWidget* focus = FocusOfTheWindow();
    // Alt has to go down and up with no other key between, so the two events are sent apart and to
    // the same widget.
    QTest::keyPress(focus, Qt::Key_Alt);
    QTest::keyRelease(focus, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(Bar()->hasFocus());
    QTest::keyClick(Bar(), Qt::Key_Down);
    EXPECT_EQ(OpenMenu(), Menu("N1"));
}

TEST_F(MenuAccessKeysTest, TheNeighbourhoodTypeIsChosenWithLettersInEitherLanguage) {
    // The Russian о and the English o further down are different characters, U+043E and U+006F, so
    // each language needs its own letters to get to the same submenu.
    ChooseNeighbourhood(QChar(u'о'), QChar(u'т'), QLatin1Char('8'));
    EXPECT_TRUE(Form().tip8.Checked);
    EXPECT_FALSE(Form().tip4.Checked);

    Child<QAction>("LanguageEnglish")->trigger();
    QCoreApplication::processEvents();
    // Picks 6 this time: 8 is checked already and would pass even if no letter had worked.
    ChooseNeighbourhood(QLatin1Char('o'), QLatin1Char('n'), QLatin1Char('6'));
    EXPECT_TRUE(Form().tip6.Checked);
    EXPECT_FALSE(Form().tip8.Checked);
}

}  // namespace
}  // namespace kvadrilon::testing
