// Playing a puzzle fairly: a restart from its start, and a pause that stops
// the clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/rules.h"
#include "verdict_fixtures.h"

namespace kvadrilon::testing {
namespace {

// Turns a key into the text the expected lines use: type 4 with an easy puzzle gives "4 easy", and
// a key without a difficulty ends in "free".
std::string KeyText(const StatisticsKey& key) {
    return std::to_string(key.type) + " " + (key.difficulty ? std::string(DifficultyName(*key.difficulty)) : "free");
}

// Both callbacks append to one list, so a test that compares the whole list checks the order of
// starts and finishes and that no extra one was reported.
struct RecordLog : GameListener {
    std::vector<std::string> lines;
    void RecordStarted(const StatisticsKey& key) override { lines.push_back("started " + KeyText(key)); }
    void RecordFinished(const StatisticsKey& key, const FinishedGame& g) override {
        lines.push_back("finished " + KeyText(key) + ": " + std::to_string(g.seconds) + " s");
    }
};

using Lines = std::vector<std::string>;

constexpr int Open[] = {3, 27, 44, 58};

// A puzzle of type 4 whose start is the complete board with four cells open
// and one 777 cell.
Puzzle FourOpen() {
    TestPosition p = CompleteBoard(4);
    Lift(p, {Open[0], Open[1], Open[2], Open[3]});
    Puzzle puzzle;
    puzzle.identity = {4, Difficulty::Easy, 4242};
    puzzle.board = p.board;
    puzzle.stock = p.stock;
    // A reference into the board, so the chip's code must go back to the stock before the cell is
    // overwritten; after the write the code could no longer be read from here. The stock then
    // holds a chip that no open cell needs.
    std::int32_t& blocked = Cell(puzzle.board, CellX(12), CellY(12));
    puzzle.stock[ChipIndex(blocked)] = blocked;
    blocked = NeutralCell;
    return puzzle;
}

// The script that lays cell q's own chip, read from a freshly built complete board of the same
// type as FourOpen. The closing semicolon lets several scripts be joined into one.
std::string LayBack(int q) {
    const std::int32_t chip = Cell(CompleteBoard(4).board, CellX(q), CellY(q));
    return "move; take " + std::to_string(chip) + "; board " + std::to_string(CellX(q)) + " " +
           std::to_string(CellY(q)) + ";";
}

// A base listed ahead of Game, because bases are built in order: the clock and the log exist
// before Game's constructor gets the lambda that uses the clock, and they outlive the form that
// holds a pointer to the log.
struct Parts {
    TestClock clock;
    RecordLog log;
};

struct FairGame : Parts, Game {
    FairGame() : Game({}, [this](TForm1& form) { form.Game().Options().Clock = clock.Function(); }) {
        form.Game().AddListener(&log);
    }
    // Qualified, since plain Game in this struct means the test fixture it derives from.
    kvadrilon::Game& G() { return form.Game(); }
};

TEST(Restart, ThePuzzleStartsAgainFromItsStartWithTheClockAtNought) {
    FairGame game;
    EXPECT_FALSE(game.form.N41.Enabled) << "no puzzle in play";
    // With no puzzle in play the click must not even ask about saving, so the count of 1 further
    // down belongs to the real restart alone.
    game.form.N41Click();
    EXPECT_EQ(game.platform.Count("AskSaveChanges"), 0);

    const Puzzle puzzle = FourOpen();
    game.G().StartPuzzle(puzzle);
    EXPECT_TRUE(game.form.N41.Enabled);
    game.clock.Advance(30);
    // Two chips laid, a hint asked and 42 seconds in all give the restart something to clear.
    game.Play(LayBack(Open[0]) + LayBack(Open[1]) + "hint; board 0 0");
    game.clock.Advance(12);
    game.form.N41Click();

    EXPECT_EQ(game.platform.Count("AskSaveChanges"), 1) << "the position laid since the start is offered to be saved";
    EXPECT_EQ(game.G().Board(), puzzle.board);
    EXPECT_EQ(game.G().Stock(), puzzle.stock);
    EXPECT_EQ(game.G().PuzzleInPlay(), puzzle.identity);
    EXPECT_TRUE(game.G().FixedCell(12)) << "the 777 cell stays fixed";
    EXPECT_TRUE(game.G().FixedCell(0));
    EXPECT_FALSE(game.G().FixedCell(Open[0]));
    EXPECT_FALSE(game.G().CanUndo());
    EXPECT_EQ(game.G().Figures().Seconds, 0);
    EXPECT_EQ(game.G().Figures().Moves, 0);
    EXPECT_EQ(game.G().Figures().Hints, 0);
    // No "finished" line stands between the two: giving up an attempt is not reported as finishing
    // it.
    EXPECT_EQ(game.log.lines, (Lines{"started 4 easy", "started 4 easy"})) << "a new attempt";
    EXPECT_FALSE(game.G().Unsaved()) << "the start is what the puzzle gave";
}

TEST(Restart, AFinishedPuzzleStartsAgainAndCountsItsFinishAgain) {
    FairGame game;
    game.G().StartPuzzle(FourOpen());
    std::string all;
    for (const int q : Open) all += LayBack(q);
    // Time moves only through Advance, so the whole script plays at second 50. The second finish
    // must read 20, not 70, which shows that the restart zeroed the clock.
    game.clock.Advance(50);
    game.Play(all);
    ASSERT_TRUE(game.G().Filled());
    game.form.N41Click();
    EXPECT_FALSE(game.G().Filled());
    EXPECT_EQ(game.platform.Count("AskSaveChanges"), 1);
    game.clock.Advance(20);
    game.Play(all);
    EXPECT_EQ(game.log.lines, (Lines{"started 4 easy", "finished 4 easy: 50 s", "started 4 easy", "finished 4 easy: 20 s"}));
}

TEST(Restart, APuzzleBroughtBackFromTheLastRunStartsAgainFromItsGivens) {
    FairGame game;
    game.G().StartPuzzle(FourOpen());
    game.Play(LayBack(Open[2]));
    const std::optional<RememberedGame> kept = game.G().Remembered();
    ASSERT_TRUE(kept);

    FairGame next;
    ASSERT_TRUE(next.G().Resume(*kept));
    // One chip was already laid when the game was kept, so restarting from the resumed position
    // instead of the givens would leave cell 44 filled.
    next.form.N41Click();
    EXPECT_EQ(next.G().Board(), FourOpen().board);
    EXPECT_EQ(next.G().Stock(), FourOpen().stock);
}

// The first message box whose text begins with the greeting, or an empty string when none was
// shown, in which case the search for the time fails.
std::string Congratulation(const ScriptedPlatform& platform) {
    for (const auto& call : platform.log)
        if (call.name == "ShowMessage" && call.text.rfind("Поздравляем!", 0) == 0) return call.text;
    return {};
}

// The player's pause and the window out of sight each stop the clock, and
// the clock goes on only once neither holds.
TEST(Pause, TheClockStandsWhilePausedAndTheCongratulationShowsTheTimePlayed) {
    FairGame game;
    game.G().StartPuzzle(FourOpen());
    game.clock.Advance(40);
    game.form.N42Click();
    EXPECT_TRUE(game.form.N42.Checked);
    EXPECT_TRUE(game.form.Paused());
    game.clock.Advance(1000);
    EXPECT_EQ(game.G().Figures().Seconds, 40);
    // The two reasons to stop overlap here: the pause is lifted while the window is still away, so
    // the next 500 seconds must not count either.
    game.form.SetAway(true);
    game.form.N42Click();
    EXPECT_TRUE(game.form.Paused()) << "still out of sight";
    game.clock.Advance(500);
    game.form.SetAway(false);
    EXPECT_FALSE(game.form.Paused());
    game.clock.Advance(25);
    game.form.SetAway(true);
    game.clock.Advance(300);
    game.form.SetAway(false);
    // 40 seconds before the pause and 25 between the two absences; the 1000, 500 and 300 are left
    // out. The congratulation writes 65 as 1:05.
    EXPECT_EQ(game.G().Figures().Seconds, 65);
    for (const int q : Open) game.Play(LayBack(q));
    ASSERT_TRUE(game.G().Filled());
    EXPECT_NE(Congratulation(game.platform).find("Время: 1:05"), std::string::npos) << Congratulation(game.platform);
    EXPECT_EQ(game.log.lines.back(), "finished 4 easy: 65 s");
}

TEST(Pause, AGameKeptWhilePausedKeepsTheTimePlayed) {
    FairGame game;
    game.G().StartPuzzle(FourOpen());
    game.clock.Advance(70);
    game.form.N42Click();
    game.clock.Advance(900);
    // Taken with the pause still on: 70 seconds played, not the 970 that have passed.
    const std::optional<RememberedGame> kept = game.G().Remembered();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->figures.seconds, 70);
}

}  // namespace
}  // namespace kvadrilon::testing
