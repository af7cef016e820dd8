// The window played from the keyboard, the Edit menu, the texts that must fit
// their places, and the question before quitting an unsaved game.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>

#include "gui_support.h"
#include "qt/help_window.h"

namespace kvadrilon::testing {
namespace {

// Drives the game window with simulated keys and clicks, then checks the board, the labels, the
// menu items and the keyboard focus. Tests reach the window through the fixture, and the answers
// to message boxes and file dialogs are queued before the action that opens them. A move takes two
// steps, first a chip from the stock and then a cell on the board, and later undo, help and quit
// checks build on such a move. Cells are addressed from zero as column and row, while the labels
// name them from one.
class KeyboardPlayTest : public ::testing::Test, public WindowFixture {
protected:
    QAction* Item(const char* name) { return Child<QAction>(name); }
    // Sends the key to the given widget whether or not it has the focus, so a test that relies on
    // the focus has to assert it separately.
    void KeyTo(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(widget, key, modifiers);
    }
};

TEST_F(KeyboardPlayTest, AChipIsTakenAndLaidWithArrowsAndEnter) {
    qt::ImageView* board = Image("Image1");
    qt::ImageView* stock = Image("Image2");
    // Leaves the board's cursor on (3, 3). The check after Shift+Tab depends on it, since no other
    // step places that cursor before then.
    ClickCell("Image1", 3, 3);  // no chip taken yet: only the cursor moves there
    ClickChip(ChipIndex(111));
    ASSERT_EQ(QApplication::focusWidget(), stock);
    EXPECT_FALSE(stock->CursorShown()) << "a mouse player sees no cursor";
    // The walk starts from the chip clicked last: two steps right and one down from 111 end on
    // 212. The click gave the stock the focus but left its cursor hidden, and the arrows bring it
    // into view.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) KeyTo(stock, key);
    EXPECT_TRUE(stock->CursorShown());
    KeyTo(stock, Qt::Key_Return);
    EXPECT_EQ(Form().Game().TakenChip(), 212);
    EXPECT_EQ(LabelText("Label3"), QStringLiteral("212"));

    KeyTo(stock, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), board);
    EXPECT_EQ(board->Cursor(), QPoint(3, 3)) << "the board's cursor stands on its last clicked cell";
    EXPECT_TRUE(board->CursorShown());
    // One step right of (3, 3) is (4, 3), which the label reports as 5:4. Space lays the chip
    // here, where Return took it from the stock.
    KeyTo(board, Qt::Key_Right);
    KeyTo(board, Qt::Key_Space);
    EXPECT_EQ(Cell(Form().Game().Board(), 4, 3), 212);
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("5:4"));

    // The cursor stops at the edges.
    for (int i = 0; i < 10; ++i) KeyTo(board, Qt::Key_Up);
    // From (4, 3) ten presses are more than the board has cells in a row or column, so a cursor
    // that wrapped round or ran off the edge would not end on (0, 0).
    for (int i = 0; i < 10; ++i) KeyTo(board, Qt::Key_Left);
    EXPECT_EQ(board->Cursor(), QPoint(0, 0));
    for (int i = 0; i < 10; ++i) KeyTo(board, Qt::Key_Down);
    EXPECT_EQ(board->Cursor(), QPoint(0, 7));
}

TEST_F(KeyboardPlayTest, TheCursorIsDrawnOverTheImageOnlyWithTheFocusAndNeverIntoTheCanvas) {
    qt::ImageView* stock = Image("Image2");
    const QImage canvasBefore = image::CanvasImage(Form().Image2.Canvas);
    stock->setFocus(Qt::TabFocusReason);
    KeyTo(stock, Qt::Key_Right);
    ASSERT_TRUE(stock->CursorShown());
    // The grab renders the widget with whatever is painted over the canvas. Both images need the
    // same format, because QImage compares formats too and a mismatch alone would make them
    // unequal.
    const QImage withCursor = stock->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(withCursor, image::CanvasImage(Form().Image2.Canvas)) << "the cursor shows";
    EXPECT_EQ(image::CanvasImage(Form().Image2.Canvas), canvasBefore) << "the canvas holds no cursor";
    Child<QWidget>("Edit1")->setFocus();
    EXPECT_FALSE(stock->CursorShown());
    // Once the focus has gone, the widget must again match its canvas pixel for pixel, so the
    // cursor leaves nothing behind.
    EXPECT_EQ(stock->grab().toImage().convertToFormat(QImage::Format_RGB32), image::CanvasImage(Form().Image2.Canvas));
}

TEST_F(KeyboardPlayTest, TheImagesComeLastInTheTabOrder) {
    // Button9 is hidden until an evaluation offers a chain, so Tab goes from
    // Button8 to the board.
    Child<QWidget>("Button8")->setFocus();
    for (const char* next : {"Image1", "Image2", "Image3"}) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Image(next)) << next;
        // Arriving by Tab is enough to show the cursor, without an arrow key, unlike the focus a
        // click gives.
        EXPECT_TRUE(Image(next)->CursorShown()) << next;
    }
}

TEST_F(KeyboardPlayTest, UndoAndRedoAreEnabledOnlyWhenThereIsSomethingToWalk) {
    EXPECT_EQ(Caption(Item("N11")->text()), QStringLiteral("Отменить"));
    EXPECT_EQ(Caption(Item("N12")->text()), QStringLiteral("Повторить"));
    // The lists are compared whole, so an added, missing or reordered shortcut fails here.
    EXPECT_EQ(Item("N11")->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    EXPECT_EQ(Item("N12")->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                             QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    EXPECT_FALSE(Item("N11")->isEnabled());
    EXPECT_FALSE(Item("N12")->isEnabled());
    ClickChip(ChipIndex(213));
    ClickCell("Image1", 2, 4);
    EXPECT_TRUE(Item("N11")->isEnabled());
    EXPECT_FALSE(Item("N12")->isEnabled());

    // Ctrl+Z wins over the depth box's own undo, Ctrl+Y too.
    auto* edit = Child<QWidget>("Edit1");
    // With the focus in the edit box, the same keys could be consumed as text editing. The board
    // check below shows that they reach the game.
    edit->setFocus();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(Form().Game().Board(), 2, 4), 0);
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("Отменено: 213 на 3:5"));
    EXPECT_FALSE(Item("N11")->isEnabled());
    EXPECT_TRUE(Item("N12")->isEnabled());
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Cell(Form().Game().Board(), 2, 4), 213);
    // Takes the move back again so that Ctrl+Shift+Z, the other redo shortcut, starts from the
    // same state as Ctrl+Y did.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Cell(Form().Game().Board(), 2, 4), 213);
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("Повторено: 213 на 3:5"));
}

// The function keys act from the help window; its text's own keys (undo,
// redo, cut) touch neither the game nor the text.
TEST_F(KeyboardPlayTest, FunctionKeysWorkFromTheHelpWindowButItsTextKeysLeaveTheGame) {
    QTemporaryDir folder;
    ASSERT_TRUE(WriteTextFile(folder.path() + QStringLiteral("/instruction.txt"), "Правила игры\n"));
    qt::TForm2 help(QStringList{folder.path()});
    Window().SetHelpWindow(&help);
    ClickChip(ChipIndex(213));
    ClickCell("Image1", 2, 4);
    help.show();
    help.activateWindow();
    // Keyboard focus belongs to the active window, so the memo is given it only after the help
    // window has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    QPlainTextEdit* memo = help.Memo1();
    memo->setFocus();
    // The cell check catches a move taken back, while the unchanged number of steps catches any
    // step recorded or dropped.
    const std::size_t steps = GameProbe::History(Form().Game()).Size();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } textKeys[] = {{Qt::Key_Z, Qt::ControlModifier},
                    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                    {Qt::Key_Y, Qt::ControlModifier},
                    {Qt::Key_X, Qt::ControlModifier}};
    for (const auto& k : textKeys) {
        QTest::keyClick(memo, k.key, k.modifiers);
        EXPECT_EQ(Cell(Form().Game().Board(), 2, 4), 213) << QKeySequence(k.key | k.modifiers).toString().toStdString();
        EXPECT_EQ(GameProbe::History(Form().Game()).Size(), steps);
    }
    EXPECT_TRUE(Window().isVisible()) << "Ctrl+X in the help text is no exit";
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Правила игры\n"));
    // The key goes to the memo, not to the main window, so the new game shows that it was passed
    // on from the help window.
    QTest::keyClick(memo, Qt::Key_F2);
    EXPECT_EQ(Cell(Form().Game().Board(), 2, 4), 0) << "F2 started a new game";
    // The help window is a local and is destroyed when this body ends, before the fixture's
    // window, which must not be left pointing at it.
    Window().SetHelpWindow(nullptr);
}

// Label1 must end before Label3 at 320 whatever it says.
TEST_F(KeyboardPlayTest, EveryTextOfTheLabelBelowTheBoardFitsBeforeTheTakenChipsLabel) {
    auto* label1 = Child<QLabel>("Label1");
    auto* label3 = Child<QLabel>("Label3");
    const QStringList texts = {
        QStringLiteral("Ход цепочки невозможен: клетка 8:8 занята"),
        QStringLiteral("Ход цепочки невозможен: фишка 444 уже на доске"),
        QStringLiteral("Ход цепочки невозможен: 444 не подходит к 8:8"),
        QStringLiteral("Отменено: снятие 777 с 8:8"),
        QStringLiteral("Повторено: снятие 444 с 8:8"),
        QStringLiteral("Повторено: загрузка позиции"),
        QStringLiteral("Неправильный ход"),
    };
    for (const QString& text : texts) {
        Form().Label1.Caption = text.toStdString();
        // The caption is set on the form, but the QLabel is what gets measured, so the text has to
        // be copied across first.
        Window().CopyControls();
        // QRect's right() is the last column inside the rectangle. With Label3 starting at 320,
        // the text may reach 316, which leaves columns 317 to 319 free.
        EXPECT_LE(label1->geometry().right(), label3->geometry().left() - 4) << text.toStdString();
    }
}

TEST_F(KeyboardPlayTest, TheFileDialogsNameTheTypeWithoutAPatternAppended) {
    QString shown;
    // Either the dialog hides the filter details or its first filter must be exactly the expected
    // text. If no dialog opens, the string stays null and the comparison fails.
    answers.onDialog = [&](QFileDialog& dialog) {
        shown = dialog.testOption(QFileDialog::HideNameFilterDetails) ? QStringLiteral("Позиционные файлы *.Pos")
                                                                      : dialog.nameFilters().value(0);
    };
    Key(Qt::Key_F9);
    EXPECT_EQ(shown, QStringLiteral("Позиционные файлы *.Pos"));
}

TEST_F(KeyboardPlayTest, QuittingAnUnsavedGameAsksFirst) {
    ClickChip(ChipIndex(213));
    ClickCell("Image1", 2, 4);
    // The answer is queued first because the question is asked inside close(). No KeepGameIn call
    // is made here, so the unsaved move does bring up the question.
    answers.buttons.push_back(QMessageBox::Cancel);
    Window().close();
    EXPECT_TRUE(Window().isVisible()) << "Отмена stays";
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, QStringLiteral("Позиция изменена и не записана. Записать её перед выходом?"));

    // Да with a cancelled save dialog stays too.
    answers.buttons.push_back(QMessageBox::Yes);
    Window().close();
    EXPECT_TRUE(Window().isVisible());

    // Да with a file saves and quits.
    const QString file = Folder() + QStringLiteral("/quit.pos");
    // The two refused attempts left the position unsaved, so the question comes a third time. It
    // needs two answers, one for the box and one for the file dialog.
    answers.buttons.push_back(QMessageBox::Yes);
    answers.files.push_back(file);
    Window().close();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(KeyboardPlayTest, QuittingWithNoSavesAndNoQuits) {
    ClickChip(ChipIndex(213));
    ClickCell("Image1", 2, 4);
    answers.buttons.push_back(QMessageBox::No);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(Window().isVisible());
    // One box in all: answering No is final and brings no second question.
    EXPECT_EQ(answers.boxes.size(), 1u);
}

}  // namespace
}  // namespace kvadrilon::testing
