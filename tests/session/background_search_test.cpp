// The evaluation on the game's worker: the click returns at once, the window
// polls, and a stop at any moment ends the click exactly as a Cancel in the
// confirmation does.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "model/move.h"
#include "scripted_game.h"

namespace kvadrilon::testing {
namespace {

// One chip in the middle: at depth 6 the search asks its question early and
// then runs for a while.
constexpr const char* OneChipDeep = "take 222; board 3 3; depth 6; evaluate";

// Drives the form as the window's timer would until the search is over. The deadline keeps a
// search that never ends from hanging the run. The ASSERT needs a void function and leaves only
// this helper, so the calling test goes on after a failure.
void PollUntilDone(Game& game) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (game.form.Searching() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.form.Poll();
    }
    ASSERT_FALSE(game.form.Searching());
}

// What a player can see of an evaluation together with the chain behind it. The defaulted
// comparison covers every member, so a field added here is compared at once.
struct Outcome {
    std::vector<std::string> grid;
    std::string variants, label1, label104;
    std::array<std::int32_t, 64> chainCells;
    std::array<TChipSet, 64> chainSets;
    bool replayOffered;
    bool operator==(const Outcome&) const = default;
};

// The braces fill the members in the order they are declared, so the two lists must be changed
// together. The grid starts empty and is filled from the result labels.
Outcome OutcomeOf(const TForm1& f) {
    Outcome o{{},
              f.Label106.Caption,
              f.Label1.Caption,
              f.Label104.Caption,
              GameProbe::ChainCells(f.Game()),
              GameProbe::ChainSets(f.Game()),
              f.Button9.Visible};
    for (const TLabel& l : f.ResultLabels) o.grid.push_back(l.Caption);
    return o;
}

// Every step of the chain fits the position as the steps before it left it.
void ExpectPlayableChain(const TForm1& f) {
    TBoard board = f.Game().Board();
    TStock stock = f.Game().Stock();
    // Starts at step 1 and ends at the first empty set, so a chain without steps passes. Each move
    // is checked before it is laid on the local copies, and the form's own game stays as it is.
    for (int s = 1; s < 64 && GameProbe::ChainSets(f.Game())[s] != 0; ++s) {
        const TMove move{GameProbe::ChainCells(f.Game())[s], ChipCode(LowestChip(GameProbe::ChainSets(f.Game())[s]))};
        ASSERT_EQ(CheckMove(f.Game().Neighbourhood(), board, stock, move), MoveCheck::Fits) << "step " << s;
        LayMove(board, stock, move);
    }
}

// Holds for a stop at any moment, so it compares no exact count: how far the worker got depends on
// timing, and the number of variants may only be at most that of the full search.
void ExpectCancelForm(const Game& game, const Outcome& full) {
    const TForm1& f = game.form;
    for (const TLabel& l : f.ResultLabels) EXPECT_EQ(l.Caption, "x");
    EXPECT_LE(std::stoll(f.Label106.Caption), std::stoll(full.variants));
    EXPECT_EQ(StatusOf(f).Id, MessageId::StatusEvaluation);
    EXPECT_EQ(game.platform.Count("Beep"), 0);
    EXPECT_EQ(game.platform.Count("ShowMessage"), 0);
    EXPECT_FALSE(f.Button10.Visible);
    ExpectPlayableChain(f);
}

// The reference run without the background option: the evaluation is over when the second Play
// returns, so no polling is needed. The click on 4 4 is what starts it, after "evaluate" in the
// first script.
Outcome FullSearch() {
    Game game;
    game.Play(OneChipDeep);
    game.Play("board 4 4");
    return OutcomeOf(game.form);
}

TEST(BackgroundSearch, EndsAsTheWaitingSearchDoes) {
    const Outcome full = FullSearch();
    Game game;
    ChangeOptions(game.form.Game(), [&](GameOptions& o) { o.BackgroundSearch = true; });
    game.Play(OneChipDeep);
    game.Play("board 4 4");
    EXPECT_TRUE(game.form.Searching());
    EXPECT_EQ(StatusOf(game.form).Id, MessageId::StatusCounting);
    EXPECT_TRUE(game.form.Button10.Visible);
    PollUntilDone(game);
    EXPECT_EQ(OutcomeOf(game.form), full);
    // The order matters: one repaint before the question, one after it is accepted, and the beep
    // and message only at the end.
    EXPECT_EQ(game.platform.Names(),
              (std::vector<std::string>{"RepaintWindow", "ConfirmWarning", "RepaintWindow", "Beep", "ShowMessage"}));
}

TEST(BackgroundSearch, WhileItRunsNothingChangesTheGame) {
    Game game;
    ChangeOptions(game.form.Game(), [&](GameOptions& o) { o.BackgroundSearch = true; });
    game.Play(OneChipDeep);
    game.Play("board 4 4");
    ASSERT_TRUE(game.form.Searching());
    const Snapshot during(game.form);
    // Poll is not called between the two snapshots, so the search cannot deliver anything to the
    // form there and a difference would come from these commands.
    game.Play("take 111; board 0 0; move; delete; hint; replay; new; undo; tip8; hintboard 111");
    game.form.N4Click();
    game.form.N3Click();
    game.form.N19Click();
    EXPECT_EQ(during.Differences(Snapshot(game.form)), "");
    EXPECT_EQ(game.platform.Count("OpenDialog") + game.platform.Count("SaveDialog"), 0);
    EXPECT_EQ(game.platform.Count("ChooseNewPuzzle"), 0);
    // Stops the search rather than waiting for depth 6 to run out.
    game.form.Button10Click();
    PollUntilDone(game);
}

TEST(BackgroundSearch, AStopAtAnyMomentGivesTheCancelForm) {
    const Outcome full = FullSearch();
    Outcome cancelled;
    {
        Game game;
        // The waiting search is refused at its question, which gives the form that a stop at that
        // question must match.
        game.platform.confirmAnswers.push_back(false);
        game.Play(OneChipDeep);
        game.Play("board 4 4");
        cancelled = OutcomeOf(game.form);
    }

    enum class When { AtOnce, AtTheConfirmation, AfterTheConfirmation };
    for (When when : {When::AtOnce, When::AtTheConfirmation, When::AfterTheConfirmation}) {
        SCOPED_TRACE(static_cast<int>(when));
        Game game;
        ChangeOptions(game.form.Game(), [&](GameOptions& o) { o.BackgroundSearch = true; });
        game.Play(OneChipDeep);
        bool confirmed = false;
        // The hook runs inside the platform call, so the stop arrives while the form is still in
        // the middle of asking or repainting.
        game.platform.onCall = [&](const ScriptedPlatform::Call& call) {
            if (when == When::AtTheConfirmation && call.name == "ConfirmWarning") game.form.Button10Click();
            // After OK the search repaints the window, then goes on.
            if (when == When::AfterTheConfirmation && confirmed && call.name == "RepaintWindow")
                game.form.Button10Click();
            // Set after the checks above, and only by the question, so the repaint that comes
            // before it is not taken for the one that follows OK.
            confirmed |= call.name == "ConfirmWarning";
        };
        game.Play("board 4 4");
        // No Poll has run yet, so the stop comes before the question can be shown.
        if (when == When::AtOnce) game.form.Button10Click();
        PollUntilDone(game);
        // Without this, the repaints of the later moves would still reach the hook, and with
        // confirmed set they would press the stop button again.
        game.platform.onCall = nullptr;
        ExpectCancelForm(game, full);
        // A stop while the question is open answers it as Cancel does.
        if (when == When::AtTheConfirmation) {
            EXPECT_EQ(OutcomeOf(game.form), cancelled);
        }
        if (when == When::AtOnce) {
            EXPECT_EQ(game.form.Label1.Caption, "5:5");
        }

        // The game takes clicks again.
        game.Play("move; take 111; board 0 0");
        // The same kind of commands changed nothing during a search; here the chip must really be
        // on the board.
        EXPECT_EQ(Cell(game.form.Game().Board(), 0, 0), 111);
    }
}

TEST(BackgroundSearch, ClosingStopsTheSearchFirst) {
    Game game;
    ChangeOptions(game.form.Game(), [&](GameOptions& o) { o.BackgroundSearch = true; });
    game.Play(OneChipDeep);
    game.Play("board 4 4");
    ASSERT_TRUE(game.form.Searching());
    // Queued before closing, so that the question about unsaved changes is answered without a save
    // dialog.
    game.platform.saveChangesAnswers.push_back(TSaveAnswer::Discard);
    EXPECT_TRUE(game.form.FormCloseQuery());
    // Checked without any Poll: the close query itself must have ended the search before it
    // returned.
    EXPECT_FALSE(game.form.Searching());
    EXPECT_EQ(game.platform.Count("SaveDialog"), 0);
}

}  // namespace
}  // namespace kvadrilon::testing
