// A long evaluation in the real window: the window stays live, the help opens
// while it runs, and Esc stops it with the chain found so far
// (how soon is bench/stop_bench's figure).
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>

#include "gui_support.h"
#include "qt/help_window.h"

namespace kvadrilon::testing {
namespace {

// Both tests start the same long search: chip 222 goes to 3,3, the depth is set to 30, Button7 is
// pressed and a click on 4,3 sets it off. One then ends the search with Esc and reads the window's
// state before and after the stop; the other closes the window over it. The fixture's `answers`
// replies to the message boxes and keeps a record of them, which the waits and the final checks
// read.
class BackgroundSearchTest : public ::testing::Test, public WindowFixture {};

TEST_F(BackgroundSearchTest, TheHelpOpensDuringALongSearchAndEscStopsIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(WriteTextFile(folder.path() + QStringLiteral("/instruction.txt"), "Правила игры\n"));
    qt::TForm2 help(QStringList{folder.path()});
    Window().SetHelpWindow(&help);

    ClickChip(ChipIndex(222));
    ClickCell("Image1", 3, 3);
    Form().Edit1.Text = "30";
    Window().CopyControls();
    Press("Button7");
    ClickCell("Image1", 4, 3);  // the question comes up and is answered OK
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form().Searching() && !answers.boxes.empty(); }, 10000));
    ASSERT_TRUE(Form().Searching()) << "a depth-30 search runs for hours";
    EXPECT_EQ(LabelText("Label104"), QStringLiteral("Режим счёта"));
    auto* stop = Child<QPushButton>("Button10");
    EXPECT_TRUE(stop->isVisible());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_EQ(stop->text(), QStringLiteral("Прервать оценку"));
    EXPECT_EQ(stop->geometry(), QRect(568, 280, 121, 25));
    EXPECT_FALSE(Child<QPushButton>("Button8")->isEnabled()) << "the mode buttons wait";
    EXPECT_FALSE(Child<QLineEdit>("Edit1")->isEnabled()) << "so does the depth box";
    // A copy, not a reference: the comparison after the click needs the board as it stood before
    // it.
    const TBoard board = Form().Game().Board();
    ClickCell("Image1", 0, 0);
    EXPECT_EQ(Form().Game().Board(), board) << "a click on the board does nothing meanwhile";

    Key(Qt::Key_F1);
    EXPECT_TRUE(help.isVisible()) << "the help opens while the search runs";

    Key(Qt::Key_Escape);
    // At this depth the search cannot end by itself within five seconds, so a wait that succeeds
    // shows that Esc ended it.
    ASSERT_TRUE(WaitForSearch(5000));
    for (int k = 0; k < 64; ++k) EXPECT_EQ(LabelText(TForm1::ResultLabelName(k).c_str()), QStringLiteral("x"));
    EXPECT_EQ(LabelText("Label104"), QStringLiteral("Режим оценки"));
    EXPECT_FALSE(stop->isVisible());
    EXPECT_TRUE(Child<QPushButton>("Button9")->isVisible()) << "the chain so far is offered";
    EXPECT_TRUE(Child<QPushButton>("Button8")->isEnabled());
    EXPECT_EQ(answers.Texts(QMessageBox::NoIcon).size(), 0u) << "no final message after a stop";
    // `help` is a local and goes at the end of this body, while the window belongs to the fixture
    // and outlives it, so the window has to let go of the pointer first.
    Window().SetHelpWindow(nullptr);
}

TEST_F(BackgroundSearchTest, ClosingTheWindowDuringASearchStopsItFirst) {
    ClickChip(ChipIndex(222));
    ClickCell("Image1", 3, 3);
    Form().Edit1.Text = "30";
    Window().CopyControls();
    Press("Button7");
    ClickCell("Image1", 4, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form().Searching() && !answers.boxes.empty(); }, 10000));
    // The reply is queued before close(), because the question comes up inside that call.
    answers.buttons.push_back(QMessageBox::No);  // do not save the game
    Window().close();
    // Nothing is waited for after close(): the search has to be over by the time the call returns.
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Form().Searching());
}

}  // namespace
}  // namespace kvadrilon::testing
