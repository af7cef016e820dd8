// «Файл» → «Новая задача…» and its dialog in both languages: the item after
// «Заново» with Ctrl+N, what the dialog proposes, its access keys, the number
// box's bounds, and the puzzle its choice starts.  With KV_SCREENSHOTS set to a folder the
// dialog is also written there as a picture per language.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStandardItemModel>

#include "gui_support.h"
#include "i18n/language.h"
#include "puzzle/puzzle.h"
#include "qt/new_puzzle_dialog.h"

namespace kvadrilon::testing {
namespace {

// Built once, on the first call, and kept for the life of the process, so both language passes are
// held against the same puzzle. The type, the level and the number 12345 are also picked by hand
// in the dialog and spelled out in the counter texts of the table below; a change here has to be
// made there too.
const Puzzle& HardEight() {
    static const Puzzle puzzle = MakePuzzle({NeighbourhoodType::Eight, Difficulty::Hard, 12345});
    return puzzle;
}

struct LanguageCase {
    i18n::Language language;
    const char* item;
    const char* title;
    const char* proposedLevel;  // «Средняя» at first, then the level chosen last
    const char* hard;
    const char* counter;  // how the counter begins in the puzzle
};

// The order of the rows matters. The Russian pass runs first and finds the medium level proposed,
// then starts a hard puzzle; the English pass after it is therefore proposed "Hard". With the rows
// swapped both expectations would fail.
const LanguageCase Languages[] = {
    {i18n::Language::Russian, "Новая задача…", "Новая задача", "Средняя", "Трудная", "Задача 8 · трудная · №12345"},
    {i18n::Language::English, "New puzzle…", "New puzzle", "Hard", "Hard", "Puzzle 8 · hard · #12345"},
};

// Drives the dialog from inside its own modal loop. A test first hands its work to the poll timer
// and then opens the dialog, which blocks until that work presses a button; what the choice did to
// the game is checked after that.
class NewPuzzleDialogTest : public ::testing::Test, public WindowFixture {
protected:
    // The language is one setting for the whole process, and the type 8 test compares Russian
    // texts without setting it.
    void TearDown() override { i18n::SetLanguage(i18n::Language::Russian); }

    // The window takes its new texts on an event, so the events are run before anything reads a
    // caption.
    void Speak(const i18n::Language& language) {
        i18n::SetLanguage(language);
        QCoreApplication::processEvents();
    }

    // Works the dialog from the event loop its exec() runs, once it shows.
    void WhenTheDialogOpens(std::function<void(qt::NewPuzzleDialog&)> act) {
        // Must be armed before the action that opens the dialog, because that action does not
        // return while the dialog is up. A second call replaces the first timer together with its
        // connection.
        watch_ = std::make_unique<QTimer>();
        watch_->setInterval(5);
        QObject::connect(watch_.get(), &QTimer::timeout, [this, act = std::move(act)] {
            auto* dialog = qobject_cast<qt::NewPuzzleDialog*>(QApplication::activeModalWidget());
            // No dialog yet, or one not yet on the screen: the next tick, 5 ms later, looks again.
            if (!dialog || !dialog->isVisible()) return;
            // Stopped before the work begins, since typing and clicking can run events, and
            // another tick would start the same work a second time.
            watch_->stop();
            act(*dialog);
        });
        watch_->start();
    }

    template <class T>
    static T* In(qt::NewPuzzleDialog& dialog, const char* name) {
        // Null unless a child has both this type and this object name, so the tests assert the
        // boxes they fetch before using them.
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }

private:
    std::unique_ptr<QTimer> watch_;
};

TEST_F(NewPuzzleDialogTest, TheItemFollowsNewGameWithCtrlN) {
    for (const LanguageCase& c : Languages) {
        Speak(c.language);
        SCOPED_TRACE(c.language.Code().toStdString());
        const QList<QAction*> items = Child<QMenu>("N1")->actions();
        const qsizetype newGame = items.indexOf(Child<QAction>("N6"));
        // A missing item gives -1, and -1 + 1 = 0 would quietly pick the first item of the menu;
        // the next check keeps the index from running past the end.
        ASSERT_GE(newGame, 0);
        ASSERT_LT(newGame + 1, items.size());
        QAction* item = items[newGame + 1];
        EXPECT_EQ(item->objectName(), QStringLiteral("N19"));
        EXPECT_EQ(Caption(item->text()), QString::fromUtf8(c.item));
        EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    }
}

TEST_F(NewPuzzleDialogTest, ProposesTheChosenTypeAndANumberAndStartsTheChosenPuzzle) {
    for (const LanguageCase& c : Languages) {
        Speak(c.language);
        SCOPED_TRACE(c.language.Code().toStdString());
        // The second pass begins with the puzzle of type 8 that the first one started. A new game
        // and type 6 put both passes at the same starting point, with an untouched position and a
        // type other than the one chosen later.
        Window().Handle([&] { Form().N6Click(); });
        Window().Handle([&] { Form().tip6Click(); });
        // Set just before Start is pressed. A failed ASSERT inside the lambda leaves the lambda
        // alone, not the test, so this flag tells whether the work on the dialog was reached and
        // got to its end.
        bool worked = false;
        WhenTheDialogOpens([&](qt::NewPuzzleDialog& dialog) {
            auto* type = In<QComboBox>(dialog, "Type");
            auto* level = In<QComboBox>(dialog, "Level");
            auto* number = In<QSpinBox>(dialog, "Number");
            ASSERT_TRUE(type && level && number);
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
            EXPECT_EQ(type->currentText(), QStringLiteral("6"));
            EXPECT_EQ(level->currentText(), QString::fromUtf8(c.proposedLevel));
            EXPECT_GE(number->value(), 1);
            EXPECT_LE(number->value(), 999999);
            // Each label and button has an access key of its own.
            QList<QKeySequence> keys;
            for (QWidget* widget : dialog.findChildren<QWidget*>()) {
                const auto* label = qobject_cast<QLabel*>(widget);
                const auto* button = qobject_cast<QPushButton*>(widget);
                if (!label && !button) continue;
                // A note that names no field (type 8 has no expert level) takes no key.
                if (label && !label->buddy()) continue;
                const QString text = label ? label->text() : button->text();
                // Takes the letter after the ampersand, so a text like "&Start" gives Alt+S; a
                // text without one gives an empty sequence.
                const QKeySequence key = QKeySequence::mnemonic(text);
                EXPECT_FALSE(key.isEmpty()) << text.toStdString();
                EXPECT_FALSE(keys.contains(key)) << text.toStdString();
                keys << key;
            }
            // The loop by itself would also pass if it met no label or button at all, so the
            // number of keys is checked as well.
            EXPECT_EQ(keys.size(), 6);
            // The box takes no seventh digit; another number stays in range.
            number->selectAll();
            QTest::keyClicks(number, QStringLiteral("1234567"));
            // Typing replaces the selected text. The first six digits make 123456; a seventh would
            // make 1234567, above the box's top of 999999, and is refused.
            EXPECT_EQ(number->value(), 123456);
            In<QPushButton>(dialog, "AnotherNumber")->click();
            EXPECT_NE(number->value(), 123456);
            EXPECT_GE(number->value(), 1);
            EXPECT_LE(number->value(), 999999);
            // Unset and empty both mean no picture. It is taken before the choice below is made,
            // so it shows type 6 with the proposed level.
            if (const QString folder = qEnvironmentVariable("KV_SCREENSHOTS"); !folder.isEmpty()) {
                QDir().mkpath(folder);
                dialog.grab().save(folder + QStringLiteral("/new-puzzle-%1.png").arg(c.language.Code()));
            }

            // The type goes first because changing it can move the level, as the next test shows
            // for type 8; the level set after it then stays.
            type->setCurrentIndex(type->findText(QStringLiteral("8")));
            level->setCurrentIndex(level->findText(QString::fromUtf8(c.hard)));
            number->selectAll();
            QTest::keyClicks(number, QStringLiteral("12345"));
            worked = true;
            In<QPushButton>(dialog, "Start")->click();
        });
        // Returns after the lambda has pressed Start and the dialog has closed, so the lines below
        // see the new game.
        Key(Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(worked);
        // The expected puzzle was made apart from the window, from the same type, level and
        // number, so this also holds the rule that an identity leads to one board and one stock.
        EXPECT_EQ(Form().Game().Board(), HardEight().board);
        EXPECT_EQ(Form().Game().Stock(), HardEight().stock);
        EXPECT_EQ(Form().Game().PuzzleInPlay(), HardEight().identity);
        EXPECT_TRUE(LabelText("Label110").startsWith(QString::fromUtf8(c.counter)))
            << LabelText("Label110").toStdString();
        // Type 6 was ticked before the dialog opened; the menu has to follow the type of the
        // puzzle started.
        EXPECT_TRUE(Child<QAction>("tip8")->isChecked());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is gone";
        EXPECT_TRUE(answers.boxes.empty()) << "an untouched position asks nothing";
    }
}

TEST_F(NewPuzzleDialogTest, TypeEightOffersNoExpertLevelAndSaysWhy) {
    // Asks for a pair that does not exist, type 8 with level index 3, the expert one. The dialog
    // is built directly and not shown, so no modal loop is needed here.
    qt::NewPuzzleDialog dialog({8, 3, 5}, &Window());
    auto* type = In<QComboBox>(dialog, "Type");
    auto* level = In<QComboBox>(dialog, "Level");
    auto* note = In<QLabel>(dialog, "NoExpertLevel");
    ASSERT_TRUE(type && level && note);
    // The expert level is greyed and not removed, so the list keeps four entries and an index
    // means the same level for each type.
    EXPECT_EQ(level->count(), 4);
    EXPECT_EQ(level->itemText(3), QStringLiteral("Мастер"));
    // A combo box has no call of its own to ask whether an entry is enabled; its standard item
    // model has.
    const auto* levels = qobject_cast<QStandardItemModel*>(level->model());
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(level->currentIndex(), 2) << "the expert level proposed for type 8 gives way to the hard one";
    EXPECT_FALSE(levels->item(3)->isEnabled());
    // The dialog is not on the screen, so isVisible() would be false in any case; this asks
    // whether the note would show if the dialog did.
    EXPECT_TRUE(note->isVisibleTo(&dialog));
    EXPECT_EQ(note->text(), QStringLiteral("У типа 8 нет уровня «Мастер»: его задачи решаются без хода вперёд."));
    type->setCurrentIndex(type->findData(6));
    EXPECT_TRUE(levels->item(3)->isEnabled());
    EXPECT_FALSE(note->isVisibleTo(&dialog));
    level->setCurrentIndex(3);
    EXPECT_EQ(dialog.Choice().Level, 3);
    EXPECT_EQ(dialog.Choice().Type, 6);
    // The rule holds for a change of type too: level 3, allowed for type 6, falls back to 2 on the
    // return to type 8.
    type->setCurrentIndex(type->findData(8));
    EXPECT_EQ(dialog.Choice().Level, 2);
}

TEST_F(NewPuzzleDialogTest, CancelChangesNothing) {
    // One chip on the board gives Cancel something to lose; on an empty board a game started
    // afresh could look the same.
    ClickChip(ChipIndex(213));
    ClickCell("Image1", 2, 4);
    const TPosition before = Form().Game().CurrentPosition();
    const QString counter = LabelText("Label110");
    WhenTheDialogOpens([&](qt::NewPuzzleDialog& dialog) { In<QPushButton>(dialog, "Cancel")->click(); });
    Child<QAction>("N19")->trigger();
    EXPECT_TRUE(Form().Game().CurrentPosition() == before);
    EXPECT_FALSE(Form().Game().PuzzleInPlay());
    EXPECT_EQ(LabelText("Label110"), counter);
    // The position has been touched here, so a question asked ahead of the player's choice would
    // be recorded.
    EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace
}  // namespace kvadrilon::testing
