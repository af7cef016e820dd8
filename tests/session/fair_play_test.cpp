// Playing a puzzle fairly: a restart from its start, and a pause that stops
// the clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <filesystem>

#include "files/position_file.h"
#include "model/rules.h"
#include "verdict_fixtures.h"

namespace kvadrilon::testing {
namespace {

// Plays puzzles through the scripted form and checks what a restart, a pause or an aid leaves in
// the game, in the congratulation and in the records. FourOpen gives the puzzle, LayBack writes
// the script that fills one of its open cells, and FairGame runs them on a clock the tests advance
// by hand. Record events reach RecordLog, which writes them as lines such as "started 4 easy" and
// passes them on to a GameStatistics. In such a line the type's number comes first, then the
// difficulty, or "free" when the key has none.
std::string KeyText(const StatisticsKey& key) {
    return std::to_string(KeyOf(key.type)) + " " +
           (key.difficulty ? std::string(DifficultyName(*key.difficulty)) : "free");
}

// The record events as lines, and the records they make.
struct RecordLog : GameListener {
    std::vector<std::string> lines;
    std::vector<FinishedGame> finishes;
    // Fed by the same events as the lines, so a test can compare what was announced with the
    // record it adds up to.
    GameStatistics statistics;
    void RecordStarted(const StatisticsKey& key) override {
        lines.push_back("started " + KeyText(key));
        statistics.GameStarted(key);
    }
    void RecordFinished(const StatisticsKey& key, const FinishedGame& g) override {
        lines.push_back("finished " + KeyText(key) + ": " + std::to_string(g.figures.WholeSeconds()) + " s");
        finishes.push_back(g);
        statistics.GameFinished(key, g);
    }
};

using Lines = std::vector<std::string>;

// A cell's number is x * 8 + y: 3 is "board 0 3", 27 is "board 3 3", 44 is "board 5 4" and 58 is
// "board 7 2". The scripts in the Aids tests write the first two out by hand, so they must change
// together with these numbers.
constexpr int Open[] = {3, 27, 44, 58};

// A puzzle of type 4 whose start is the complete board with four cells open
// and one 777 cell.
Puzzle FourOpen() {
    TestPosition p = CompleteBoard(4);
    Lift(p, {Open[0], Open[1], Open[2], Open[3]});
    Puzzle puzzle;
    puzzle.identity = {NeighbourhoodType::Four, Difficulty::Easy, 4242};
    puzzle.board = p.board;
    puzzle.stock = p.stock;
    std::int32_t& blocked = Cell(puzzle.board, CellX(12), CellY(12));
    // The reference still reads the chip here, so this must come before the cell is overwritten
    // with NeutralCell. The stock then holds five chips for four open cells, and a finished puzzle
    // leaves this one over.
    puzzle.stock[ChipIndex(blocked)] = blocked;
    blocked = NeutralCell;
    return puzzle;
}

// The script for laying the chip of the complete board on cell q. It begins with "move" because
// the script before it may have left the game in the hint, delete or evaluate mode, and ends with
// a semicolon so that several can be joined into one script.
std::string LayBack(int q) {
    const std::int32_t chip = Cell(CompleteBoard(4).board, CellX(q), CellY(q));
    return "move; take " + std::to_string(chip) + "; board " + std::to_string(CellX(q)) + " " +
           std::to_string(CellY(q)) + ";";
}

// A base of its own, so that the clock and the log are built before the Game base, whose set-up
// already takes the clock's function, and outlive it, since the game holds a pointer to the log.
struct Parts {
    TestClock clock;
    RecordLog log;
};

// The order of the bases matters: C++ builds them as listed here and destroys them in reverse, so
// Parts has to stay in front of Game.
struct FairGame : Parts, Game {
    explicit FairGame(bool liveChecks = false)
        : Game({}, [this, liveChecks](TForm1& form) {
              ChangeOptions(form.Game(), [&](GameOptions& o) { o.Clock = clock.Function(); });
              ChangeOptions(form.Game(), [&](GameOptions& o) { o.LiveChecks = liveChecks; });
              ChangeOptions(form.Game(), [&](GameOptions& o) { o.Search = AgreesWithTheCompleteBoard; });
          }) {
        // Added after the form is set up, so the log begins with what the test itself does.
        form.Game().AddListener(&log);
    }
    // Inside this struct the plain name Game means the scripted test game it derives from, hence
    // the qualified name for the game under test.
    kvadrilon::Game& G() { return form.Game(); }
};

TEST(Restart, ThePuzzleStartsAgainFromItsStartWithTheClockAtNought) {
    FairGame game;
    EXPECT_FALSE(game.form.N41.Enabled) << "no puzzle in play";
    // Without a puzzle the click has nothing to restart, so it must not raise the question about
    // saving either.
    game.form.N41Click();
    EXPECT_EQ(game.platform.Count("AskSaveChanges"), 0);

    const Puzzle puzzle = FourOpen();
    game.G().StartPuzzle(puzzle);
    EXPECT_TRUE(game.form.N41.Enabled);
    game.clock.Advance(30);
    // Two chips laid and a look at the candidates give the restart something to clear: board,
    // stock, history, figures and a mode other than move.
    game.Play(LayBack(Open[0]) + LayBack(Open[1]) + "hint; board 0 0");
    game.clock.Advance(12);
    game.form.N41Click();

    EXPECT_EQ(game.platform.Count("AskSaveChanges"), 1) << "the position laid since the start is offered to be saved";
    EXPECT_EQ(game.G().Board(), puzzle.board);
    EXPECT_EQ(game.G().Stock(), puzzle.stock);
    EXPECT_EQ(game.G().PuzzleInPlay(), puzzle.identity);
    EXPECT_TRUE(GameProbe::FixedCell(game.G(), 12)) << "the 777 cell stays fixed";
    // Cell 0 holds a given chip and is fixed like the blocked cell 12, while the open cell, filled
    // before the restart, must be free to play again.
    EXPECT_TRUE(GameProbe::FixedCell(game.G(), 0));
    EXPECT_FALSE(GameProbe::FixedCell(game.G(), Open[0]));
    EXPECT_FALSE(game.G().CanUndo());
    // 42 seconds had passed before the restart, and none of them may be carried over.
    EXPECT_EQ(GameProbe::Figures(game.G()).Seconds, 0);
    EXPECT_EQ(GameProbe::Figures(game.G()).Moves, 0);
    EXPECT_EQ(GameProbe::Figures(game.G()).Hints, 0);
    // Each start is reported to the records, so the abandoned attempt still counts as a game
    // started.
    EXPECT_EQ(game.log.lines, (Lines{"started 4 easy", "started 4 easy"})) << "a new attempt";
    EXPECT_FALSE(game.G().Unsaved()) << "the start is what the puzzle gave";
}

TEST(Restart, AFinishedPuzzleStartsAgainAndCountsItsFinishAgain) {
    FairGame game;
    game.G().StartPuzzle(FourOpen());
    std::string all;
    for (const int q : Open) all += LayBack(q);
    game.clock.Advance(50);
    game.Play(all);
    ASSERT_TRUE(game.G().Filled());
    game.form.N41Click();
    EXPECT_FALSE(game.G().Filled());
    EXPECT_EQ(game.platform.Count("AskSaveChanges"), 0) << "a filled board is not offered to be saved";
    // The clock has run 70 seconds by the second finish, but only the 20 since the restart belong
    // to it.
    game.clock.Advance(20);
    game.Play(all);
    EXPECT_EQ(game.log.lines,
              (Lines{"started 4 easy", "finished 4 easy: 50 s", "started 4 easy", "finished 4 easy: 20 s"}));
}

TEST(Restart, APuzzleBroughtBackFromTheLastRunStartsAgainFromItsGivens) {
    FairGame game;
    game.G().StartPuzzle(FourOpen());
    game.Play(LayBack(Open[2]));
    const std::optional<RememberedGame> kept = game.G().Remembered();
    ASSERT_TRUE(kept);

    // A second game stands for the next run of the program. Its board after Resume already has the
    // chip of Open[2] laid, so a restart that merely kept the resumed position would fail the
    // comparisons below.
    FairGame next;
    ASSERT_TRUE(next.G().Resume(*kept));
    next.form.N41Click();
    EXPECT_EQ(next.G().Board(), FourOpen().board);
    EXPECT_EQ(next.G().Stock(), FourOpen().stock);
}

// The first congratulation, or an empty message when there was none, so that a missing one shows
// up as a failed comparison instead of a read from an empty vector.
GameMessage Congratulation(const ScriptedPlatform& platform) {
    const std::vector<GameMessage> said = CongratulationsOf(platform);
    return said.empty() ? GameMessage() : said.front();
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
    // These 1000 seconds fall into the player's pause and must not be counted.
    game.clock.Advance(1000);
    EXPECT_EQ(GameProbe::Figures(game.G()).Seconds, 40);
    game.form.SetAway(true);
    // Ends the player's pause while the window is still out of sight, so the next 500 seconds do
    // not count either.
    game.form.N42Click();
    EXPECT_TRUE(game.form.Paused()) << "still out of sight";
    game.clock.Advance(500);
    game.form.SetAway(false);
    EXPECT_FALSE(game.form.Paused());
    // Neither reason to stop holds now, so these 25 seconds are added to the first 40. The 300
    // that follow are spent out of sight again, which leaves 65.
    game.clock.Advance(25);
    game.form.SetAway(true);
    game.clock.Advance(300);
    game.form.SetAway(false);
    EXPECT_EQ(GameProbe::Figures(game.G()).Seconds, 65);
    for (const int q : Open) game.Play(LayBack(q));
    ASSERT_TRUE(game.G().Filled());
    const GameMessage congratulation = Congratulation(game.platform);
    ASSERT_FALSE(congratulation.Args.empty()) << ::testing::PrintToString(congratulation);
    // 65 seconds, written as minutes and seconds.
    EXPECT_EQ(congratulation.Args[0], "1:05") << ::testing::PrintToString(congratulation);
    EXPECT_EQ(game.log.lines.back(), "finished 4 easy: 65 s");
}

TEST(Pause, AGameKeptWhilePausedKeepsTheTimePlayed) {
    FairGame game;
    game.G().StartPuzzle(FourOpen());
    game.clock.Advance(70);
    game.form.N42Click();
    game.clock.Advance(900);
    // Taken 970 seconds after the start, 900 of them paused, so the kept figures must hold 70.
    const std::optional<RememberedGame> kept = game.G().Remembered();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->figures.Seconds, 70);
}

// What the congratulation says and the records are told, for games finished
// with and without aids.
TEST(Aids, EveryAidIsCountedAndAFinishWithNoneIsClean) {
    const std::string all = LayBack(Open[0]) + LayBack(Open[1]) + LayBack(Open[2]) + LayBack(Open[3]);
    const struct {
        const char* name;
        bool liveChecks;
        std::string script;
        // The arguments are the time, the moves, the undos, the hints and the evaluations. Taking
        // back a laid chip gives "5", "1" because that chip is laid a second time. Replaying the
        // whole chain gives "4" hints and "1" evaluation, one hint for each move replayed.
        GameMessage congratulation;
        // What the finish must report for the case. Hints and evaluations together are its aids,
        // and an undo is not one: the case with a chip taken back is still congratulated as clean.
        int hints, undos, evaluations;
    } cases[] = {
        {"clean, with looks at the candidates and a pencil mark", false,
         "hint; board 0 3; board 3 3; board 0 3; hintboard_right " + std::to_string(ChipIndex(OriginalChip(Open[0]))) +
             ";" + all,
         GameMessage(MessageId::CleanCongratulation, {"0:30", "4", "0", "0", "0"}), 0, 0, 0},
        {"an evaluation", false, "evaluate; depth 01; board 0 3;" + all,
         GameMessage(MessageId::Congratulation, {"0:30", "4", "0", "0", "1"}), 0, 0, 1},
        {"«Удаление» of a laid chip, and a given refused", false,
         LayBack(Open[0]) + "delete; board " + std::to_string(CellX(Open[0])) + " " + std::to_string(CellY(Open[0])) +
             "; board 0 0;" + all,
         GameMessage(MessageId::CleanCongratulation, {"0:30", "5", "1", "0", "0"}), 0, 1, 0},
        {"the live check in the puzzle", true, LayBack(Open[0]) + "|" + all.substr(LayBack(Open[0]).size()),
         GameMessage(MessageId::Congratulation, {"0:30", "4", "0", "1", "0"}), 1, 0, 0},
        {"the evaluated chain replayed", false, "evaluate; depth 04; board 0 3; replay; replay; replay; replay",
         GameMessage(MessageId::Congratulation, {"0:30", "4", "0", "4", "1"}), 4, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FairGame game(c.liveChecks);
        game.G().StartPuzzle(FourOpen());
        // A puzzle starts without the live check: the player turns it on.
        if (c.liveChecks) game.form.N15Click();
        // All the time passes before the first move, so every case finishes at exactly 30 seconds.
        game.clock.Advance(30);
        // The live check's verdict comes between the parts.
        for (std::size_t at = 0; at <= c.script.size();) {
            // Without a bar, find returns npos, the largest value, and the minimum becomes the
            // script's length: the part then runs to the end.
            const std::size_t bar = std::min(c.script.find('|', at), c.script.size());
            game.Play(c.script.substr(at, bar - at));
            Settle(game);
            // Steps over the bar. After the last part this is one past the length, which ends the
            // loop.
            at = bar + 1;
        }
        ASSERT_TRUE(game.G().Filled());
        EXPECT_EQ(Congratulation(game.platform), c.congratulation);
        ASSERT_EQ(game.log.finishes.size(), 1u);
        EXPECT_EQ(game.log.finishes[0].figures.Aids(), c.hints + c.evaluations);
        EXPECT_EQ(game.log.finishes[0].figures.Undos, c.undos);
        const int aids = c.hints + c.evaluations;
        const bool clean = aids == 0;
        // One game started, one finished, 30 seconds, then the aids, the undos, the number of
        // clean finishes and the best clean time. The last stays empty when an aid was used.
        EXPECT_EQ(game.log.statistics.Record({NeighbourhoodType::Four, Difficulty::Easy}),
                  (GameRecord{1, 1, 30, aids, c.undos, clean ? 1 : 0,
                              clean ? std::optional<std::int64_t>(30) : std::nullopt}));
        const PuzzleRecord* solved = game.log.statistics.Solved(FourOpen().identity);
        ASSERT_NE(solved, nullptr);
        EXPECT_EQ(solved->firstSeconds, 30);
        // Despite its name the field holds the evaluations too: the replayed chain gives 4 + 1 =
        // 5.
        EXPECT_EQ(solved->firstHints, aids);
    }
}

// Solved clean, started again and solved faster with an evaluation: the
// first finish stays the puzzle's and its level's; the restart is one more
// game started.
TEST(Aids, APuzzleFinishedTwiceKeepsItsFirstFinish) {
    const std::string all = LayBack(Open[0]) + LayBack(Open[1]) + LayBack(Open[2]) + LayBack(Open[3]);
    FairGame game;
    game.G().StartPuzzle(FourOpen());
    game.clock.Advance(50);
    game.Play(all);
    game.form.N41Click();
    game.clock.Advance(20);
    // Faster than the first time, 20 seconds against 50, but with an evaluation, so the records
    // have both a better time and a worse finish to ignore.
    game.Play("evaluate; depth 01; board 0 3;" + all);
    ASSERT_EQ(game.log.finishes.size(), 2u);
    // The helper returns the first message, so this is the congratulation of the clean finish.
    EXPECT_EQ(Congratulation(game.platform).Id, MessageId::CleanCongratulation);
    const GameStatistics& s = game.log.statistics;
    // Two games started but one finish counted, with the 50 seconds and no aids of the first.
    EXPECT_EQ(s.Record({NeighbourhoodType::Four, Difficulty::Easy}), (GameRecord{2, 1, 50, 0, 0, 1, 50}));
    ASSERT_EQ(s.SolvedPuzzles().size(), 1u);
    EXPECT_EQ(s.SolvedPuzzles()[0].firstSeconds, 50);
    EXPECT_EQ(s.SolvedPuzzles()[0].firstHints, 0);
    EXPECT_EQ(s.SolvedPuzzles()[0].bestCleanSeconds, 50) << "the second finish was not clean";
}

// A chip of a loaded position is none of the player's moves: taken back in
// a free game, it is no undo.
TEST(Aids, TakingBackALoadedChipIsNoUndo) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvadrilon-aids-test";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "four.pos").string();
    TestPosition p = CompleteBoard(4);
    Lift(p, {Open[0], Open[1], Open[2], Open[3]});
    ASSERT_EQ(SavePositionFile(file, p.board, p.stock).code, 0);
    FairGame game;
    // The answer the open dialog will give; it has to be queued before the click that asks for it.
    game.platform.openAnswers = {file};
    game.form.N4Click();
    // A cell outside Open, so it holds a chip that came with the file. No puzzle is in play, so
    // that chip is not fixed and can be taken back.
    const int q = 20;
    const std::string cell = std::to_string(CellX(q)) + " " + std::to_string(CellY(q));
    // The loaded chip is taken back and laid again, then a chip is laid on an open cell and taken
    // back. Only the second removal undoes a move of the player's, although by then both chips had
    // been laid by hand once.
    game.Play("delete; board " + cell + ";" + LayBack(q) + LayBack(Open[0]) + "delete; board " +
              std::to_string(CellX(Open[0])) + " " + std::to_string(CellY(Open[0])));
    EXPECT_EQ(GameProbe::Figures(game.G()).Undos, 1) << "the player's own chip taken back, not the loaded one";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kvadrilon::testing
