// Which games the player's records count: a free game from its first chip,
// a puzzle from its start, each finished once under the key it was started
// under; a loaded position never, nor a game brought back across a new game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/position_file.h"
#include "model/rules.h"
#include "temporary_folder.h"
#include "verdict_fixtures.h"

namespace kvadrilon::testing {
namespace {

std::string KeyText(const StatisticsKey& key) {
    return std::to_string(KeyOf(key.type)) + " " +
           (key.difficulty ? std::string(DifficultyName(*key.difficulty)) : "free");
}

// The record events as lines: "started 4 free", "finished 6 easy: 65 s, 1 hints, 2 undos".
struct RecordLog : GameListener {
    std::vector<std::string> lines;
    void RecordStarted(const StatisticsKey& key) override { lines.push_back("started " + KeyText(key)); }
    void RecordFinished(const StatisticsKey& key, const FinishedGame& g) override {
        lines.push_back("finished " + KeyText(key) + ": " + std::to_string(g.figures.WholeSeconds()) + " s, " +
                        std::to_string(g.figures.Aids()) + " hints, " + std::to_string(g.figures.Undos) + " undos");
    }
};

using Lines = std::vector<std::string>;

// Made before the game, whose set-up hands the clock on.
struct RecordParts {
    TestClock clock;
    RecordLog log;
};

struct RecordedGame : RecordParts, Game {
    RecordedGame()
        : Game({}, [this](TForm1& form) {
              ChangeOptions(form.Game(), [&](GameOptions& o) { o.Clock = clock.Function(); });
          }) {
        form.Game().AddListener(&log);
    }
    int Congratulations() const { return static_cast<int>(CongratulationsOf(platform).size()); }
};

constexpr int Lifted[] = {5, 21, 42, 60};

TestPosition FourLifted(int type) {
    TestPosition p = CompleteBoard(type);
    Lift(p, {Lifted[0], Lifted[1], Lifted[2], Lifted[3]});
    return p;
}

// Lays the chip the complete board of the type holds on cell q back on it.
std::string LayBack(int type, int q) {
    const std::int32_t chip = Cell(CompleteBoard(type).board, CellX(q), CellY(q));
    return "move; take " + std::to_string(chip) + "; board " + std::to_string(CellX(q)) + " " +
           std::to_string(CellY(q));
}

std::string LayAllBack(int type) {
    std::string script;
    for (const int q : Lifted) script += LayBack(type, q) + ";";
    return script;
}

TEST(Records, AFreeGameCountsFromItsFirstChipUnderTheTypeThenInForce) {
    RecordedGame game;
    game.Play("tip6");
    SetPosition(game, FourLifted(6));
    EXPECT_FALSE(GameProbe::RecordKey(game.form.Game())) << "nobody has played yet";
    game.clock.Advance(3);
    game.Play(LayBack(6, Lifted[0]));
    EXPECT_EQ(game.log.lines, Lines{"started 6 free"});
    ASSERT_TRUE(GameProbe::RecordKey(game.form.Game()));
    EXPECT_EQ(*GameProbe::RecordKey(game.form.Game()), (StatisticsKey{NeighbourhoodType::Six, std::nullopt}));
    // The type changes, the key does not: the complete board of type 6 fits
    // type 4 as well, so it is filled under type 4.
    game.Play("tip4; hint; board 0 0; move");
    game.Play(LayBack(6, Lifted[1]) + "; undo; " + LayBack(6, Lifted[1]));
    game.clock.Advance(62.7);
    game.Play(LayBack(6, Lifted[2]) + ";" + LayBack(6, Lifted[3]));
    ASSERT_TRUE(game.form.Game().Filled());
    // The look at the candidates of 0:0 is no aid.
    EXPECT_EQ(game.log.lines, (Lines{"started 6 free", "finished 6 free: 65 s, 0 hints, 1 undos"}));
    EXPECT_TRUE(GameProbe::RecordFinishCounted(game.form.Game()));
}

// A puzzle whose start is a complete board with four chips lifted, so that
// a few moves finish it.
Puzzle NearlyDonePuzzle() {
    Puzzle puzzle;
    puzzle.identity = {NeighbourhoodType::Four, Difficulty::Medium, 321};
    const TestPosition p = FourLifted(4);
    puzzle.board = p.board;
    puzzle.stock = p.stock;
    for (int q = 0; q < 64; ++q)
        if (Cell(p.board, CellX(q), CellY(q)) != 0) puzzle.givenCells.push_back(q);
    return puzzle;
}

TEST(Records, APuzzleCountsFromItsStartWithItsOwnFigures) {
    RecordedGame game;
    game.Play("take 111; board 0 0; hint; board 1 1; undo");  // figures of the game before it
    game.log.lines.clear();
    game.clock.Advance(500);
    game.form.Game().StartPuzzle(NearlyDonePuzzle());
    EXPECT_EQ(game.log.lines, Lines{"started 4 medium"});
    game.clock.Advance(41);
    game.Play(LayAllBack(4));
    EXPECT_EQ(game.log.lines, (Lines{"started 4 medium", "finished 4 medium: 41 s, 0 hints, 0 undos"}));
}

TEST(Records, APuzzleMadeByTheGeneratorFinishedByItsCompletion) {
    RecordedGame game;
    const Puzzle puzzle = MakePuzzle({NeighbourhoodType::Eight, Difficulty::Easy, 2026});
    game.form.Game().StartPuzzle(puzzle);
    for (int q = 0; q < 64; ++q)
        if (game.form.Game().CurrentPosition().Cells[q] == 0)
            game.Play("take " + std::to_string(puzzle.completion[q]) + "; board " + std::to_string(CellX(q)) + " " +
                      std::to_string(CellY(q)));
    ASSERT_TRUE(game.form.Game().Filled());
    EXPECT_EQ(game.log.lines, (Lines{"started 8 easy", "finished 8 easy: 0 s, 0 hints, 0 undos"}));
}

TEST(Records, ALoadedPositionCountsNeitherItsStartNorItsFinish) {
    const TemporaryFolder folder("records");
    const std::string path = (folder / "short.pos").string();
    const TestPosition p = FourLifted(4);
    ASSERT_EQ(SavePositionFile(path, p.board, p.stock).code, 0);
    RecordedGame game;
    game.Play(LayBack(4, Lifted[0]));  // a free game going on when the file comes
    game.log.lines.clear();
    game.form.OpenPosition(path);
    game.Play(LayAllBack(4));
    EXPECT_TRUE(game.form.Game().Filled());
    EXPECT_EQ(game.Congratulations(), 1);
    EXPECT_TRUE(game.log.lines.empty());
    EXPECT_FALSE(GameProbe::RecordKey(game.form.Game()));
}

TEST(Records, AnAbandonedGameCountsItsStartOnlyAndAnUntouchedBoardNothing) {
    RecordedGame game;
    game.Play("new; new");
    EXPECT_TRUE(game.log.lines.empty());
    game.Play("take 111; board 0 0; take 112; board 1 0; new; new");
    EXPECT_EQ(game.log.lines, Lines{"started 4 free"});
    game.form.Game().StartPuzzle(NearlyDonePuzzle());
    game.Play(LayBack(4, Lifted[0]) + "; new");
    EXPECT_EQ(game.log.lines, (Lines{"started 4 free", "started 4 medium"}));
    game.Play("take 111; board 0 0");
    EXPECT_EQ(game.log.lines.back(), "started 4 free") << "a new game after the abandoned puzzle";
}

TEST(Records, AFinishUndoneAndFilledAgainCongratulatesButCountsOnce) {
    for (const char* refill : {"redo", "lay"}) {
        SCOPED_TRACE(refill);
        RecordedGame game;
        game.form.Game().StartPuzzle(NearlyDonePuzzle());
        game.Play(LayAllBack(4));
        game.Play("undo");
        EXPECT_FALSE(game.form.Game().Filled());
        game.Play(std::string(refill) == "redo" ? "redo" : LayBack(4, Lifted[3]));
        EXPECT_TRUE(game.form.Game().Filled());
        EXPECT_EQ(game.Congratulations(), 2);
        EXPECT_EQ(game.log.lines, (Lines{"started 4 medium", "finished 4 medium: 0 s, 0 hints, 0 undos"}));
    }
}

TEST(Records, AGameBroughtBackAcrossANewGameOrALoadCountsNoMore) {
    const TemporaryFolder folder("records-back");
    const std::string path = (folder / "empty.pos").string();
    ASSERT_EQ(SavePositionFile(path, TBoard{}, FullStock()).code, 0);
    for (const bool load : {false, true}) {
        SCOPED_TRACE(load ? "load" : "new game");
        RecordedGame game;
        SetPosition(game, FourLifted(4));
        game.Play(LayBack(4, Lifted[0]) + ";" + LayBack(4, Lifted[1]) + ";" + LayBack(4, Lifted[2]));
        if (load) game.form.OpenPosition(path);
        else game.Play("new");
        // Back to the game one chip short, whose figures were left behind.
        game.Play("undo");
        EXPECT_FALSE(GameProbe::RecordKey(game.form.Game()));
        game.Play(LayBack(4, Lifted[3]));
        EXPECT_TRUE(game.form.Game().Filled());
        EXPECT_EQ(game.log.lines, Lines{"started 4 free"});
    }
    // Laid again, the new game's empty board is a new game once more.
    RecordedGame game;
    game.Play("take 111; board 0 0; new; undo; redo; take 112; board 0 0");
    EXPECT_EQ(game.log.lines, (Lines{"started 4 free", "started 4 free"}));
}

TEST(Records, TheWayBackToASolvablePositionAcrossANewGameCountsNoMore) {
    RecordedGame game;
    ChangeOptions(game.form.Game(), [&](GameOptions& o) { o.LiveChecks = true; });
    ChangeOptions(game.form.Game(), [&](GameOptions& o) { o.Search = AgreesWithTheCompleteBoard; });
    const TestPosition start = TwelveLifted();
    SetPosition(game, start);
    game.Play("take " + std::to_string(OriginalChip(1)) + "; board 0 1");
    Settle(game);
    const TBoard solvable = game.form.Game().Board();
    const TChipSet fits = CandidateChips(NeighbourhoodType::Four, game.form.Game().Stock(), solvable, 0, 0) &
                          ~ChipSetOf(ChipIndex(OriginalChip(0)));
    ASSERT_NE(fits, 0u);
    game.Play("take " + std::to_string(ChipCode(LowestChip(fits))) + "; board 0 0");
    Settle(game);
    // Unchecked, the new game's empty board is not proven, so the way back
    // passes over it, to the position before the wrong chip.
    game.form.N15Click();
    game.Play("new");
    game.form.N16Click();
    ASSERT_EQ(game.form.Game().Board(), solvable) << game.form.Label1.Caption;
    EXPECT_FALSE(GameProbe::RecordKey(game.form.Game()));
    for (int q = 0; q < 64; ++q)
        if (Cell(solvable, CellX(q), CellY(q)) == 0)
            game.Play("take " + std::to_string(OriginalChip(q)) + "; board " + std::to_string(CellX(q)) + " " +
                      std::to_string(CellY(q)));
    EXPECT_TRUE(game.form.Game().Filled());
    EXPECT_EQ(game.log.lines, Lines{"started 4 free"});
}

TEST(Records, AResumedGameGoesOnUnderItsKey) {
    const struct {
        std::optional<StatisticsKey> key;
        bool finishCounted;
        Lines lines;
    } cases[] = {
        {StatisticsKey{NeighbourhoodType::Four, Difficulty::Hard}, false, {"finished 4 hard: 0 s, 0 hints, 0 undos"}},
        {StatisticsKey{NeighbourhoodType::Four, Difficulty::Hard}, true, {}},
        {std::nullopt, false, {}},
    };
    for (const auto& c : cases) {
        RecordedGame game;
        SetPosition(game, FourLifted(4));
        GameProbe::ResumeRecord(game.form.Game(), c.key, c.finishCounted);
        EXPECT_EQ(GameProbe::RecordKey(game.form.Game()), c.key);
        game.Play(LayAllBack(4));
        EXPECT_TRUE(game.form.Game().Filled());
        EXPECT_EQ(game.log.lines, c.lines) << "no start is counted again";
    }
}

}  // namespace
}  // namespace kvadrilon::testing
