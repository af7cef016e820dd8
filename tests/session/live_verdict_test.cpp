// The live check's label after every change of the position: never blank
// while the check is on, the last verdict kept for a moment while a new one is
// found, known positions answered at once, and "Найти решение" and the way
// back using what the checks have proven.
#include <gtest/gtest.h>

#include "verdict_fixtures.h"

namespace kvadrilon::testing {
namespace {

// Drives the live check with a search whose answers the tests choose, and follows its label from
// one position to the next. CheckedGame joins that search, a clock moved by hand and a scripted
// game that searches in the background. A test usually sets the answer, changes the position, lets
// a redraw or a direct call start the check, and then settles the game or polls it once before
// reading the label. The answer has to be set before settling, because a held search leaves the
// check open. The last two tests use a plain scripted game instead.
struct CheckedGame {
    HeldSearch search;
    TestClock clock;
    // Declared last because its set-up takes functions from the search and the clock: members are
    // built in the order they are declared and destroyed in reverse, so both outlive the game that
    // uses them.
    Game game{{}, [this](TForm1& form) {
                  ChangeOptions(form.Game(), [this](GameOptions& options) {
                      options.LiveChecks = true;
                      options.BackgroundSearch = true;
                      options.Clock = clock.Function();
                      options.Search = search.Function();
                  });
              }};
    const GameMessage& LiveVerdict() const { return LiveVerdictOf(game.form); }
    // The game under test itself. It is not the Play of the scripted game, which runs a script:
    // g.Play() reads the state, g.game.Play("undo") acts on the form.
    kvadrilon::Game& Play() { return game.form.Game(); }
};

TEST(LiveVerdict, TheLastVerdictStaysForAMomentThenTheLabelSaysItIsChecking) {
    CheckedGame g;
    EXPECT_EQ(g.LiveVerdict().Id, MessageId::LiveChecking) << "the first check has nothing to keep";
    // Gives the label a first verdict, which the next check can then keep on show.
    g.search.Set(HeldSearch::Answer::OutOfTime);
    Settle(g.game);
    EXPECT_EQ(g.LiveVerdict().Id, MessageId::SolvabilityUndecided);

    g.search.Set(HeldSearch::Answer::Hold);
    SetPosition(g.game, TwelveLifted());
    g.Play().CheckSolvability();
    // The game already knows that it is checking; only the label lags behind, which is why the two
    // are read separately.
    EXPECT_EQ(GameProbe::SolvabilityVerdict(g.Play()), Solvability::Checking);
    g.clock.Advance(0.2);
    g.game.form.Poll();
    EXPECT_EQ(g.LiveVerdict().Id, MessageId::SolvabilityUndecided) << "a quick answer does not flicker";
    // 0.35 seconds since the check began, against 0.2 at the poll before: the label gives up the
    // old verdict somewhere between the two.
    g.clock.Advance(0.15);
    g.game.form.Poll();
    EXPECT_EQ(g.LiveVerdict().Id, MessageId::LiveChecking);
    g.search.Set(HeldSearch::Answer::Solver);
    Settle(g.game);
    EXPECT_EQ(g.LiveVerdict().Id, MessageId::CanBeCompleted);
}

TEST(LiveVerdict, TheCheckHasNoTimeLimitAndCountsItsSecondsPastTwo) {
    CheckedGame g;
    g.search.Set(HeldSearch::Answer::OutOfTime);
    Settle(g.game);
    g.search.Set(HeldSearch::Answer::Hold);
    SetPosition(g.game, TwelveLifted());
    g.Play().CheckSolvability();
    // The times count from the start of the check. The seconds appear at 2.0 and are cut to whole
    // ones, so 2.9 still shows "2".
    const struct {
        double after;
        GameMessage verdict;
    } steps[] = {{1.9, {MessageId::LiveChecking}},
                 {2.0, {MessageId::LiveCheckingSeconds, {"2"}}},
                 {2.9, {MessageId::LiveCheckingSeconds, {"2"}}},
                 {3.0, {MessageId::LiveCheckingSeconds, {"3"}}},
                 {3600, {MessageId::LiveCheckingSeconds, {"3600"}}}};
    double now = 0;
    for (const auto& step : steps) {
        // The clock takes a difference while the table holds totals: from 1.9 to 2.0 it moves on
        // by 0.1.
        g.clock.Advance(step.after - now);
        now = step.after;
        g.game.form.Poll();
        EXPECT_EQ(g.LiveVerdict(), step.verdict) << step.after;
    }
    EXPECT_EQ(GameProbe::SolvabilityVerdict(g.Play()), Solvability::Checking) << "an hour is no reason to give up";
    EXPECT_LT(g.search.TimeLimit(), 0) << "the check's search runs without a limit";
    g.search.Set(HeldSearch::Answer::Solver);
    Settle(g.game);
    EXPECT_EQ(g.LiveVerdict().Id, MessageId::CanBeCompleted);
}

// Two moves made before any check answered, the second one killing the
// position: the positions behind it are then checked, nearest first, and
// the way back goes to the nearest one that is completable.
TEST(LiveVerdict, TheWayBackLearnsTheVerdictsOfThePositionsBehind) {
    // A legal move away from the known completion: the lowest chip that fits cell q under type 4,
    // other than the one the complete board has there. It returns 0 when no other chip fits, and
    // the callers assert that this did not happen.
    const auto off = [](TestPosition p, int q) {
        const TChipSet fits = CandidateChips(NeighbourhoodType::Four, p.stock, p.board, CellX(q), CellY(q)) &
                              ~ChipSetOf(ChipIndex(OriginalChip(q)));
        return fits == 0 ? 0 : ChipCode(LowestChip(fits));
    };
    const struct {
        const char* name;
        bool firstMoveKeeps;
        std::size_t steps;
    } cases[] = {{"the first move keeps it completable", true, 1}, {"both moves kill it", false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CheckedGame g;
        SetPosition(g.game, TwelveLifted());
        g.game.Play("stock 0");
        TestPosition p{g.Play().Board(), g.Play().Stock()};
        // The chip of the complete board keeps the position completable, any other one here is
        // meant to kill it. That decides whether the way back is one step or two.
        const std::int32_t first = c.firstMoveKeeps ? OriginalChip(1) : off(p, 1);
        ASSERT_NE(first, 0);
        g.game.Play("take " + std::to_string(first) + "; board 0 1");
        // Read again because the first move changed both the stock and a neighbour of cell 2, and
        // so the chips that fit there.
        p = {g.Play().Board(), g.Play().Stock()};
        const std::int32_t second = off(p, 2);
        ASSERT_NE(second, 0);
        g.game.Play("take " + std::to_string(second) + "; board 0 2");
        EXPECT_EQ(g.Play().StepsBackToSolvable(), 0u) << "nothing is proven yet";
        // Answers come only now, with both moves already made, so the verdicts behind the present
        // position have to be found afterwards.
        g.search.Set(HeldSearch::Answer::Agrees);
        Settle(g.game);
        EXPECT_EQ(g.LiveVerdict().Id, MessageId::CannotBeCompleted);
        // One step leads to the position after the first move, two to the one before both moves.
        EXPECT_EQ(g.Play().StepsBackToSolvable(), c.steps);
        // Proven only once the position after it was dead, the second move is
        // named as the one that lost the game when it was.
        const GameMessage named(MessageId::LosingMove, {std::to_string(second), "1:3"});
        // When the first move had already killed the position, the second one lost nothing and
        // must not be named.
        EXPECT_EQ(VerdictOf(g.game.form) == named, c.firstMoveKeeps)
            << ::testing::PrintToString(VerdictOf(g.game.form));
        EXPECT_TRUE(g.game.form.N16.Enabled);
        g.game.form.N16Click();
        EXPECT_EQ(g.LiveVerdict().Id, MessageId::CanBeCompleted);
        // Going back this way is counted like ordinary undos, one for each step.
        EXPECT_EQ(GameProbe::Figures(g.Play()).Undos, static_cast<int>(c.steps));
    }
}

TEST(LiveVerdict, EachAnswerHasItsText) {
    const struct {
        TestPosition position;
        HeldSearch::Answer answer;
        MessageId verdict;
    } cases[] = {
        {TwelveLifted(), HeldSearch::Answer::Solver, MessageId::CanBeCompleted},
        {DeadPosition(), HeldSearch::Answer::Solver, MessageId::CannotBeCompleted},
        {TwelveLifted(), HeldSearch::Answer::OutOfTime, MessageId::SolvabilityUndecided},
        {CompleteBoard(4), HeldSearch::Answer::Hold, MessageId::PositionFinished},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(RussianText({c.verdict}));
        CheckedGame g;
        // Set before the position changes, so the check of the new position meets the intended
        // answer. The complete board is paired with a held search because its verdict must come
        // without one.
        g.search.Set(c.answer);
        SetPosition(g.game, c.position);
        g.game.Play("stock 0");  // a click's redraw starts the check
        Settle(g.game);
        EXPECT_EQ(g.LiveVerdict().Id, c.verdict);
    }
}

TEST(LiveVerdict, UndoRedoAndMovesAfterADeadPositionAnswerAtOnce) {
    CheckedGame g;
    g.search.Set(HeldSearch::Answer::Solver);
    SetPosition(g.game, DeadPosition());
    g.game.Play("stock 0");
    Settle(g.game);
    // Settled once with this chip laid, so that the positions on both sides of the move have their
    // verdicts before the search is held.
    g.game.Play("take 444; board 2 2");
    Settle(g.game);
    ASSERT_EQ(g.LiveVerdict().Id, MessageId::CannotBeCompleted);
    const int calls = g.search.Calls();
    // From here a search would get no answer, so a verdict that appears at once must come from
    // what is already known.
    g.search.Set(HeldSearch::Answer::Hold);
    // Undo, redo, and a move that adds a chip to the dead position.
    for (const char* step : {"undo", "redo", "undo", "take 443; board 4 4"}) {
        // The last step makes a position not seen before. It needs no search, since adding a chip
        // to a position that cannot be completed cannot make it completable.
        g.game.Play(step);
        EXPECT_FALSE(g.game.form.Polling()) << step << ": no search runs";
        EXPECT_EQ(g.LiveVerdict().Id, MessageId::CannotBeCompleted) << step;
    }
    // The label alone could be an old verdict still on show; the unchanged count proves that no
    // search was started.
    EXPECT_EQ(g.search.Calls(), calls);
}

TEST(LiveVerdict, FindingASolutionUsesTheCompletionTheCheckFound) {
    CheckedGame g;
    g.search.Set(HeldSearch::Answer::Solver);
    SetPosition(g.game, TwelveLifted());
    g.game.Play("stock 0");
    Settle(g.game);
    ASSERT_EQ(g.LiveVerdict().Id, MessageId::CanBeCompleted);
    g.game.form.N14Click();
    EXPECT_FALSE(g.game.form.Searching()) << "answered at once";
    // The 12 is the number of moves in the solution, one for each lifted chip.
    EXPECT_EQ(VerdictOf(g.game.form), GameMessage(MessageId::SolutionFound, {}, 12));
    EXPECT_TRUE(g.game.form.Button9.Visible);

    // The same for the opposite verdict: a position proven dead answers the solve without a search
    // too.
    SetPosition(g.game, DeadPosition());
    g.game.Play("stock 0");
    Settle(g.game);
    g.game.form.N14Click();
    EXPECT_FALSE(g.game.form.Searching());
    EXPECT_EQ(VerdictOf(g.game.form).Id, MessageId::CannotBeCompleted);
}

TEST(LiveVerdict, ASolveShowsItIsWorkingAndItsStopButtonSaysSo) {
    CheckedGame g;
    // Leaves an old verdict on the label, so that the change to LiveChecking further down can be
    // seen.
    g.search.Set(HeldSearch::Answer::OutOfTime);
    Settle(g.game);
    g.search.Set(HeldSearch::Answer::Hold);
    SetPosition(g.game, TwelveLifted());
    g.game.form.N14Click();
    ASSERT_TRUE(g.game.form.Searching());
    EXPECT_EQ(VerdictOf(g.game.form).Id, MessageId::Solving);
    EXPECT_TRUE(g.game.form.Button10.Visible);
    EXPECT_EQ(g.game.form.Button10.Caption, "Прервать поиск");
    // Longer than the label keeps an old verdict, as the first test shows with 0.35 seconds.
    g.clock.Advance(0.5);
    g.game.form.Poll();
    EXPECT_EQ(g.LiveVerdict().Id, MessageId::LiveChecking) << "the solve answers for the check";
    // The stop is a request: the game has to be polled until it no longer searches before the
    // verdict can be read.
    g.game.form.Button10Click();
    while (g.game.form.Game().Searching()) g.game.form.Poll();
    EXPECT_EQ(VerdictOf(g.game.form).Id, MessageId::SolveStopped);
    EXPECT_EQ(g.LiveVerdict().Id, MessageId::LiveChecking) << "the check goes on without the solve";
    g.search.Set(HeldSearch::Answer::Solver);
    Settle(g.game);
    EXPECT_EQ(g.LiveVerdict().Id, MessageId::CanBeCompleted);

    // The same button serves solves and evaluations, so its caption has to follow the search
    // started last.
    g.search.Set(HeldSearch::Answer::OutOfTime);
    g.game.Play("evaluate; depth 1; board 0 0");
    Settle(g.game);
    EXPECT_EQ(g.game.form.Button10.Caption, "Прервать оценку");
}

TEST(LiveVerdict, BackToTheLatestSolvablePositionStepByStep) {
    Game game({}, [](TForm1& form) {
        ChangeOptions(form.Game(), [&](GameOptions& o) { o.LiveChecks = true; });
        ChangeOptions(form.Game(), [&](GameOptions& o) { o.Search = AgreesWithTheCompleteBoard; });
    });
    SetPosition(game, TwelveLifted());
    game.Play("stock 0");
    Settle(game);
    EXPECT_FALSE(game.form.N16.Enabled) << "the position is completable";
    // The chip of the complete board, so this move keeps the position completable. It is the
    // position the way back must find, not the one at the start.
    game.Play("take " + std::to_string(OriginalChip(1)) + "; board 0 1");
    Settle(game);
    const TBoard solvable = game.form.Game().Board();
    // Two moves off the complete board.
    std::vector<std::string> firstMove;
    // Cell 0 takes the move that loses the game, cell 2 one more on the position already lost.
    for (const int q : {0, 2}) {
        // Worked out anew for each cell, since the chip laid before changes the stock and may
        // change what fits.
        const TChipSet fits = CandidateChips(NeighbourhoodType::Four, game.form.Game().Stock(),
                                             game.form.Game().Board(), CellX(q), CellY(q)) &
                              ~ChipSetOf(ChipIndex(OriginalChip(q)));
        ASSERT_NE(fits, 0u) << q;
        const std::string chip = std::to_string(ChipCode(LowestChip(fits)));
        // The form shows cells as column and row counted from 1, the scripts count from 0: cell 2
        // is "board 0 2" and "1:3".
        const std::string cell = std::to_string(CellX(q) + 1) + ":" + std::to_string(CellY(q) + 1);
        game.Play("take " + chip + "; board " + std::to_string(CellX(q)) + " " + std::to_string(CellY(q)));
        Settle(game);
        EXPECT_EQ(LiveVerdictOf(game.form).Id, MessageId::CannotBeCompleted);
        EXPECT_TRUE(game.form.N16.Enabled);
        if (q == 0) {
            // The move that lost the game is named below the board and its
            // cell framed; the next one, on a position lost already, is not.
            firstMove = {chip, cell};
            EXPECT_EQ(VerdictOf(game.form), GameMessage(MessageId::LosingMove, firstMove));
            EXPECT_EQ(game.form.Image1LosingCell, q);
        } else {
            // Only the cell is left on the label: the second move is reported without being
            // blamed.
            EXPECT_EQ(game.form.Label1.Caption, cell);
            EXPECT_EQ(game.form.Image1LosingCell, -1) << "the frame goes with the next change";
        }
    }
    const TBoard dead = game.form.Game().Board();
    game.form.N16Click();
    EXPECT_EQ(game.form.Game().Board(), solvable);
    // Names the first of the two moves, the one that lost the game, and the number of steps taken
    // back.
    EXPECT_EQ(VerdictOf(game.form), GameMessage(MessageId::ReturnedBeforeMove, firstMove, 2));
    EXPECT_EQ(LiveVerdictOf(game.form).Id, MessageId::CanBeCompleted);
    EXPECT_FALSE(game.form.N16.Enabled);
    EXPECT_EQ(GameProbe::Figures(game.form.Game()).Undos, 2);
    game.Play("redo; redo");
    EXPECT_EQ(game.form.Game().Board(), dead) << "ordinary undo steps, redone one by one";
}

// The losing move is the position's under its type: under another type
// its name and its frame go.
TEST(LiveVerdict, TheLosingMoveGoesWithAnotherType) {
    Game game({}, [](TForm1& form) { ChangeOptions(form.Game(), [&](GameOptions& o) { o.LiveChecks = true; }); });
    game.Play("tip8; take 222; board 3 3");
    Settle(game);
    ASSERT_EQ(LiveVerdictOf(game.form).Id, MessageId::CanBeCompleted);
    game.Play("take 322; board 4 3");
    Settle(game);
    // Asserted so that the missing frame at the end proves something. The frame is held by cell
    // number, 4 * 8 + 3 = 35, while the message says "5:4".
    ASSERT_EQ(game.form.Image1LosingCell, CellIndex(4, 3));
    ASSERT_EQ(VerdictOf(game.form), GameMessage(MessageId::LosingMove, {"322", "5:4"}));
    // A click on a chip laid already redraws under the new type and says nothing.
    game.Play("tip4; stock " + std::to_string(ChipIndex(222)));
    // Lets the check under type 4 finish, so that what follows holds for its final verdict and not
    // just for the moment of the change.
    Settle(game);
    EXPECT_EQ(game.form.Image1LosingCell, -1);
    EXPECT_NE(VerdictOf(game.form), GameMessage(MessageId::LosingMove, {"322", "5:4"}));
}

}  // namespace
}  // namespace kvadrilon::testing
