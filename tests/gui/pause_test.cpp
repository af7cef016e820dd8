// «Пауза» in «Файл», and the window out of the player's sight: the game's
// clock, which the test drives, stands meanwhile, and a plain panel hides
// the boards until the player goes on.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <memory>

#include "gui_support.h"
#include "qt/pause_panel.h"

namespace kvadrilon::testing {
namespace {

// Puts a hand-driven clock into the game and reads back the seconds the game counts as played.
// Time moves when a test calls Advance, so the sums are exact: seconds added during a pause must
// be missing from the figure, those added outside it must be in it.
class PauseTest : public ::testing::Test, public WindowFixture {
protected:
    void SetUp() override {
        // The lambda holds its own share of the number: Advance reaches the game through it, and
        // it outlives the fixture's member, which is destroyed before the window in the base
        // class.
        ChangeOptions(Form().Game(), [&](GameOptions& o) { o.Clock = [now = now_] { return *now; }; });
        // The figures start afresh on the clock of the test.
        Child<QAction>("N6")->trigger();
        ClickChip(0);
        ClickCell("Image1", 3, 3);
    }
    void Advance(double seconds) { *now_ += seconds; }
    double Played() { return GameProbe::Figures(Form().Game()).Seconds; }
    // True when the panel shows and all three boards are gone. False therefore does not prove the
    // boards are back, which is why Image1 is also checked after going on.
    bool BoardsHidden() {
        auto* panel = Child<qt::PausePanel>("PausePanel");
        return panel->isVisible() && !Image("Image1")->isVisible() && !Image("Image2")->isVisible() &&
               !Image("Image3")->isVisible();
    }

    std::shared_ptr<double> now_ = std::make_shared<double>(1000);
};

TEST_F(PauseTest, TheMenuItemStopsTheClockAndHidesTheBoardsUntilThePlayerGoesOn) {
    ASSERT_EQ(Cell(Form().Game().Board(), 3, 3), 111);
    Advance(10);
    QAction* pause = Child<QAction>("N42");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::Key_Pause)}));
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(pause->isChecked());
    EXPECT_TRUE(BoardsHidden());
    EXPECT_FALSE(Child<QAction>("N4")->isEnabled()) << "nothing changes the game during a pause";
    EXPECT_FALSE(Child<QPushButton>("Button8")->isEnabled());
    Advance(600);
    // The clock went from 1010 to 1610, yet the figure stays at the 10 seconds played before the
    // pause.
    EXPECT_EQ(Played(), 10);

    Press("PauseGoOn");
    EXPECT_FALSE(pause->isChecked());
    EXPECT_FALSE(BoardsHidden());
    EXPECT_TRUE(Image("Image1")->isVisible());
    EXPECT_TRUE(Child<QAction>("N4")->isEnabled());
    Advance(5);
    EXPECT_EQ(Played(), 15);
    Key(Qt::Key_Pause);
    EXPECT_TRUE(BoardsHidden());
    Advance(7);
    pause->trigger();
    // 10 + 5 seconds; neither the 600 nor the 7 spent in the pauses count.
    EXPECT_EQ(Played(), 15);
}

TEST_F(PauseTest, TheClockStandsWhileTheWindowIsMinimisedOrTheProgramIsNotInFront) {
    Advance(20);
    Window().setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(Form().Paused());
    Advance(300);
    Window().setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(Form().Paused());
    EXPECT_EQ(Played(), 20);

    // Emitted by hand, as no other program takes the front during the test.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(BoardsHidden());
    EXPECT_FALSE(Child<QAction>("N42")->isChecked()) << "the player did not pause";
    Advance(300);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(BoardsHidden());
    Advance(1);
    // 20 before, 1 after; both absences of 300 seconds are left out.
    EXPECT_EQ(Played(), 21);
}

}  // namespace
}  // namespace kvadrilon::testing
