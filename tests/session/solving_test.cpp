// "Анализ" in the game: a completion found and played move by move, a dead
// position named, and the live check after every change of the position.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "verdict_fixtures.h"

namespace kvadrilon::testing {
namespace {

TEST(Solving, ACompletionIsOfferedAndPlayedMoveByMoveEachMoveUndoable) {
    Game game;
    SetPosition(game, TwelveLifted());
    game.form.N14Click();
    EXPECT_EQ(VerdictOf(game.form), GameMessage(MessageId::SolutionFound, {}, 12));
    ASSERT_TRUE(game.form.Button9.Visible);
    int played = 0;
    while (game.form.Button9.Visible && played < 20) {
        game.Play("replay");
        ++played;
    }
    EXPECT_EQ(played, 12);
    EXPECT_EQ(FreeChipCount(game.form.Game().Stock()), 0) << "the board is full";
    for (int i = 0; i < 12; ++i) game.Play("undo");
    EXPECT_EQ(game.form.Game().Board(), TwelveLifted().board);
}

TEST(Solving, ADeadPositionIsNamedAndOffersNothing) {
    Game game;
    SetPosition(game, DeadPosition());
    game.form.N14Click();
    EXPECT_EQ(VerdictOf(game.form).Id, MessageId::CannotBeCompleted);
    EXPECT_FALSE(game.form.Button9.Visible);
}

TEST(Solving, AModeButtonEndsTheOfferAsItEndsAChain) {
    Game game;
    SetPosition(game, TwelveLifted());
    game.form.N14Click();
    ASSERT_TRUE(game.form.Button9.Visible);
    game.form.Button3Click();
    EXPECT_FALSE(game.form.Button9.Visible);
}

TEST(Solving, AStaleMoveOfTheCompletionIsRefused) {
    Game game;
    SetPosition(game, TwelveLifted());
    game.form.N14Click();
    ASSERT_TRUE(game.form.Button9.Visible);
    // The first move's cell blocked behind the offer's back: the move finds
    // its cell taken.
    const ReplayFrame first = game.form.Game().ReplayFrames();
    game.Put(first.Column, first.Row, NeutralCell);
    const TBoard before = game.form.Game().Board();
    game.Play("replay");
    EXPECT_EQ(VerdictOf(game.form).Id, MessageId::SolutionCellTaken) << game.form.Label1.Caption;
    EXPECT_EQ(game.form.Game().Board(), before);
    EXPECT_FALSE(game.form.Button9.Visible);
}

TEST(Solving, TheLiveCheckFollowsThePosition) {
    Game game;
    ChangeOptions(game.form.Game(), [&](GameOptions& o) { o.LiveChecks = true; });
    const auto settle = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (game.form.Polling() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            game.form.Poll();
        }
        ASSERT_FALSE(game.form.Polling());
    };
    SetPosition(game, TwelveLifted());
    game.form.Game().CheckSolvability();
    EXPECT_EQ(LiveVerdictOf(game.form).Id, MessageId::LiveChecking) << "with no verdict shown yet, at once";
    settle();
    EXPECT_EQ(LiveVerdictOf(game.form).Id, MessageId::CanBeCompleted);

    // A move that kills the position: 444 next to 111's kin is no help; lay
    // the dead position through a load-like change and redraw.
    SetPosition(game, DeadPosition());
    game.Play("move");                 // no change of the position: no new check
    game.Play("take 444; board 2 2");  // a move: the check runs again
    settle();
    EXPECT_EQ(LiveVerdictOf(game.form).Id, MessageId::CannotBeCompleted);

    // Switched off, the label is empty and no check runs.
    game.form.N15Click();
    EXPECT_FALSE(game.form.N15.Checked);
    EXPECT_EQ(game.form.Label108.Caption, "");
    game.Play("undo");
    settle();
    EXPECT_EQ(game.form.Label108.Caption, "");
}

TEST(Solving, TheSolveRunsOnTheWorkerAndStopsLikeASearch) {
    Game game;
    ChangeOptions(game.form.Game(), [&](GameOptions& o) { o.BackgroundSearch = true; });
    game.form.tip8Click();
    game.form.N14Click();  // the empty board under type 8
    if (game.form.Searching()) {
        EXPECT_TRUE(game.form.Button10.Visible);
        game.form.Button10Click();
        while (game.form.Searching()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game.form.Poll();
        }
        const MessageId said = VerdictOf(game.form).Id;
        EXPECT_TRUE(said == MessageId::SolveStopped || said == MessageId::SolutionFound) << game.form.Label1.Caption;
    }
    EXPECT_FALSE(game.form.Button10.Visible);
}

}  // namespace
}  // namespace kvadrilon::testing
