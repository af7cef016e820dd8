// The game kept across runs: what Remembered() keeps of a free game and of a
// puzzle, and a game brought back by Resume going on as it was left: its
// type, its fixed cells, its clock and its row of the records.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "messages/cell_text.h"
#include "model/move.h"
#include "neighbourhood_types.h"
#include "verdict_fixtures.h"

namespace kvadrilon::testing {
namespace {

// Plays scripted games, takes a snapshot with Remembered() and hands it to Resume on a second
// game, then compares board, stock, type, figures, record key and captions between the two. Some
// tests build the snapshot by hand instead, to reach states that clicks would not easily give.
// ClockedGame ties a form to a clock the test moves and to a log of record events, so elapsed
// seconds and counted finishes can be checked exactly. The cell helpers lay a chip by clicks, so
// such a move goes through the game's own handling rather than straight into the board.
struct RecordEvents : GameListener {
    std::vector<std::string> lines;
    void RecordStarted(const StatisticsKey& key) override {
        lines.push_back("started " + std::to_string(KeyOf(key.type)));
    }
    void RecordFinished(const StatisticsKey& key, const FinishedGame& g) override {
        lines.push_back("finished " + std::to_string(KeyOf(key.type)) + " after " +
                        std::to_string(g.figures.WholeSeconds()) + " s");
    }
};

// A game on a clock of its own, with its record events logged.
struct ClockParts {
    TestClock clock;
    RecordEvents events;
};

// The order of the bases matters: ClockParts is built before Game, whose constructor runs a
// callback that already uses the clock, and is destroyed after it, so the listener outlives the
// form that was given its address.
struct ClockedGame : ClockParts, Game {
    explicit ClockedGame(double start = 0)
        : Game({}, [this, start](TForm1& form) {
              *clock.now = start;
              // Function() shares the clock's value by pointer, so a later Advance is seen by the
              // game without setting the option again.
              ChangeOptions(form.Game(), [&](GameOptions& o) { o.Clock = clock.Function(); });
          }) {
        // The listener is added once the form is built, so the log holds nothing from the
        // construction itself.
        form.Game().AddListener(&events);
    }
    // The qualified name is needed because plain Game here means the test's wrapper around the
    // form.
    kvadrilon::Game& G() { return form.Game(); }
};

const Puzzle& HardSix() {
    static const Puzzle puzzle = MakePuzzle({NeighbourhoodType::Six, Difficulty::Hard, 12345});
    return puzzle;
}

std::string Click(int q) { return "board " + std::to_string(CellX(q)) + " " + std::to_string(CellY(q)); }

// Lays the first free chip that fits on cell q by the player's clicks; the chip.
std::int32_t LayAnyChip(ClockedGame& game, int q) {
    // Tries chips in stock order and returns after the first click sequence, without checking that
    // the chip landed; callers assert on the result or on Filled(). Returns 0 when no free chip
    // fits.
    for (int k = 0; k < 64; ++k) {
        const TMove move{q, ChipCode(k)};
        if (game.G().Stock()[k] == UsedChip ||
            CheckMove(game.G().Neighbourhood(), game.G().Board(), game.G().Stock(), move) != MoveCheck::Fits)
            continue;
        // The leading "move" leaves any other mode, such as hint or delete, before the chip is
        // taken.
        game.Play("move; take " + std::to_string(ChipCode(k)) + "; " + Click(q));
        return ChipCode(k);
    }
    return 0;
}

// A 777 cell is not 0, so it counts as occupied. Returns -1 on a full board.
int FirstEmptyCell(const kvadrilon::Game& game) {
    for (int q = 0; q < 64; ++q)
        if (game.CurrentPosition().Cells[q] == 0) return q;
    return -1;
}

TEST(RememberedPlay, AFreeGameComesBackWithItsTypeClockAndRecord) {
    ClockedGame left;
    // Three chips are laid and one is taken back: two remain on the board, while the figures still
    // count 3 moves and 1 undo. The snapshot is then taken with the hint mode on.
    left.Play("tip6; take 111; board 0 0; take 112; board 1 0; take 211; board 0 1; undo; hint; board 3 3");
    // The fraction shows that the kept time is cut, not rounded: 90.6 s is kept as 90, where
    // rounding would give 91.
    left.clock.Advance(90.6);
    const auto kept = left.G().Remembered();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->type, NeighbourhoodType::Six);
    EXPECT_FALSE(kept->puzzle);
    EXPECT_TRUE(kept->givenCells.empty());
    EXPECT_EQ(kept->board, left.G().Board());
    EXPECT_EQ(kept->stock, left.G().Stock());
    EXPECT_EQ(kept->figures, (GameFigures{90, 3, 1, 0, 0})) << "a look at the candidates is no aid";
    EXPECT_EQ(kept->record, (StatisticsKey{NeighbourhoodType::Six, std::nullopt}));
    EXPECT_FALSE(kept->recordFinishCounted);

    // The next run: another clock, already far on.
    ClockedGame resumed(5000);
    // The clock reads 5000 here, and only time after this point may be added to the kept 90 s: at
    // 5010 the game must show 100, not 5100.
    ASSERT_TRUE(resumed.G().Resume(*kept));
    EXPECT_EQ(resumed.G().Board(), left.G().Board());
    EXPECT_EQ(resumed.G().Neighbourhood(), NeighbourhoodType::Six);
    EXPECT_TRUE(resumed.form.tip6.Checked);
    EXPECT_FALSE(resumed.form.tip4.Checked);
    EXPECT_FALSE(resumed.G().CanUndo()) << "the history is not kept";
    EXPECT_FALSE(resumed.form.N11.Enabled);
    EXPECT_FALSE(resumed.form.PositionUnsaved());
    EXPECT_EQ(resumed.form.Label110.Caption, RussianText({MessageId::ChipsLaid, {"2", "64"}}));
    EXPECT_EQ(VerdictOf(resumed.form).Id, MessageId::GameResumed);
    EXPECT_EQ(resumed.form.Label3.Caption, Game().form.Label3.Caption) << "as at the start-up";
    EXPECT_EQ(GameProbe::RecordKey(resumed.G()), kept->record);
    EXPECT_TRUE(resumed.events.lines.empty()) << "its start was counted in the run that started it";
    resumed.clock.Advance(10);
    EXPECT_DOUBLE_EQ(GameProbe::Figures(resumed.G()).Seconds, 100);
    EXPECT_EQ(GameProbe::Figures(resumed.G()).Moves, 3);

    // Kept again, it is the same game ten seconds on.
    RememberedGame later = *kept;
    // Only the seconds are changed, so the comparison also proves that the moves, the undo, the
    // record key and the finish flag passed through unchanged.
    later.figures.Seconds = 100;
    EXPECT_EQ(resumed.G().Remembered(), later);
    // Played on, it counts on.
    resumed.Play("take 113; board 2 0");
    EXPECT_EQ(GameProbe::Figures(resumed.G()).Moves, 4);
    EXPECT_TRUE(resumed.form.PositionUnsaved());
    EXPECT_TRUE(resumed.form.N11.Enabled);
}

TEST(RememberedPlay, APuzzleComesBackWithItsGivensAnd777CellsFixed) {
    const Puzzle& p = HardSix();
    ClockedGame left;
    left.G().StartPuzzle(p);
    const int mine = FirstEmptyCell(left.G());
    // Without a chip of the player's here, the later check that this cell is not fixed would prove
    // nothing.
    ASSERT_NE(LayAnyChip(left, mine), 0);
    auto kept = left.G().Remembered();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->puzzle, p.identity);
    EXPECT_EQ(kept->givenCells, p.givenCells);
    EXPECT_EQ(kept->record, (StatisticsKey{NeighbourhoodType::Six, Difficulty::Hard}));
    // A 777 cell of the puzzle is in its position, not among its givens.
    const int blocked = FirstEmptyCell(left.G());
    // Edits the snapshot, not the game, and leaves givenCells alone, so Resume has to find this
    // fixed cell from the board itself.
    LayMove(kept->board, kept->stock, TMove{blocked, NeutralCell});

    ClockedGame resumed;
    ASSERT_TRUE(resumed.G().Resume(*kept));
    EXPECT_EQ(resumed.G().PuzzleInPlay(), p.identity);
    EXPECT_EQ(resumed.G().Neighbourhood(), NeighbourhoodType::Six);
    for (const int q : p.givenCells) EXPECT_TRUE(GameProbe::FixedCell(resumed.G(), q)) << q;
    EXPECT_TRUE(GameProbe::FixedCell(resumed.G(), blocked));
    EXPECT_FALSE(GameProbe::FixedCell(resumed.G(), mine));
    EXPECT_EQ(resumed.form.Label110.Caption, RussianText({MessageId::HardPuzzleChipsLaid,
                                                          {"6", "12345", std::to_string(resumed.G().LaidChips()),
                                                           std::to_string(resumed.G().ChipCells())}}));
    const TBoard before = resumed.G().Board();
    for (const int q : {p.givenCells.front(), p.givenCells.back(), blocked}) {
        resumed.Play("delete; " + Click(q));
        EXPECT_EQ(resumed.G().Board(), before) << q;
        EXPECT_EQ(VerdictOf(resumed.form), GameMessage(MessageId::FixedCell, {CellText(CellX(q), CellY(q))}));
    }
    // The player's own chip comes off, and undo stops at the resumed position.
    resumed.Play("delete; " + Click(mine));
    EXPECT_EQ(resumed.G().CurrentPosition().Cells[mine], 0);
    // Only the removal of the player's chip can be taken back; the further undos must leave the
    // resumed position as it is.
    resumed.Play("undo; undo; undo");
    EXPECT_EQ(resumed.G().Board(), before);
    // Kept again, the givens are the puzzle's and the 777 cell its position's.
    const auto again = resumed.G().Remembered();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->givenCells, p.givenCells);
    EXPECT_EQ(again->board, kept->board);
}

TEST(RememberedPlay, NothingIsKeptOfAnEmptyFreeBoardOrAFinishedOne) {
    ClockedGame game;
    EXPECT_FALSE(game.G().Remembered()) << "the start-up";
    game.Play("tip8; take 111; board 0 0");
    EXPECT_TRUE(game.G().Remembered());
    game.Play("new");
    EXPECT_FALSE(game.G().Remembered()) << "a new game";

    TestPosition last = CompleteBoard(4);
    // With one cell open, a single chip is left in the stock, and laying it finishes the board.
    Lift(last, {27});
    SetPosition(game, last);
    // The board is complete by the rule of type 4, while the game was last set to type 8.
    game.Play("tip4");
    game.form.Game().Load(std::nullopt);  // a redraw
    EXPECT_TRUE(game.G().Remembered());
    LayAnyChip(game, 27);
    ASSERT_TRUE(game.G().Filled());
    EXPECT_FALSE(game.G().Remembered()) << "a finished game";
    game.Play("undo");
    EXPECT_TRUE(game.G().Remembered()) << "taken back from its finish it is a game in progress again";
}

TEST(RememberedPlay, ResumeRefusesWhatWouldNotHaveBeenKept) {
    RememberedGame oneChip;
    // The valid base: most refused snapshots below are copies of it with one thing spoiled, and it
    // is resumed itself at the end to show that the spoiling caused the refusal.
    LayMove(oneChip.board, oneChip.stock, TMove{9, 213});
    TestPosition full = CompleteBoard(4);
    RememberedGame finished;
    finished.board = full.board;
    finished.stock = full.stock;
    RememberedGame freeWithGivens = oneChip;
    freeWithGivens.givenCells = {9};
    RememberedGame givenOnEmptyCell = oneChip;
    // A free game with givens is refused anyway, so a puzzle is set here to leave the given on
    // empty cell 10 as the fault; the chip lies on 9.
    givenOnEmptyCell.puzzle = PuzzleIdentity{NeighbourhoodType::Four, Difficulty::Easy, 7};
    givenOnEmptyCell.givenCells = {10};
    RememberedGame badType = oneChip;
    badType.type = NoType;
    RememberedGame brokenStock = oneChip;
    // Puts 213 back in the stock while it still lies on the board, so the chip exists twice.
    brokenStock.stock[ChipIndex(213)] = 213;
    for (const RememberedGame& bad :
         {RememberedGame{}, finished, freeWithGivens, givenOnEmptyCell, badType, brokenStock}) {
        ClockedGame game;
        // Gives the game a board and a history of its own, so that a refused Resume can be seen to
        // leave both untouched.
        game.Play("take 111; board 0 0");
        const TBoard before = game.G().Board();
        EXPECT_FALSE(game.G().Resume(bad));
        EXPECT_EQ(game.G().Board(), before);
        EXPECT_TRUE(game.G().CanUndo());
    }
    ClockedGame game;
    EXPECT_TRUE(game.G().Resume(oneChip));
}

TEST(RememberedPlay, AResumedGameCountsItsFinishOnceAndNeverItsStart) {
    for (const bool counted : {false, true}) {
        SCOPED_TRACE(counted);
        TestPosition last = CompleteBoard(8);
        Lift(last, {40});
        RememberedGame kept;
        kept.type = NeighbourhoodType::Eight;
        kept.board = last.board;
        kept.stock = last.stock;
        // With the 5 s added below, the finish must be logged at 605 s.
        kept.figures = {600, 62, 0, 0, 0};
        kept.record = StatisticsKey{NeighbourhoodType::Eight, std::nullopt};
        kept.recordFinishCounted = counted;
        ClockedGame game;
        ASSERT_TRUE(game.G().Resume(kept));
        game.clock.Advance(5);
        LayAnyChip(game, 40);
        ASSERT_TRUE(game.G().Filled());
        // The whole log is compared, so a "started" line would fail the test too.
        EXPECT_EQ(game.events.lines,
                  counted ? std::vector<std::string>{} : std::vector<std::string>{"finished 8 after 605 s"});
    }
}

// A game kept before the puzzles were graded by reasoning: its puzzle's
// number now makes another puzzle, but the kept givens are what it was
// started with, and they come back as they were.
TEST(RememberedPlay, APuzzleOfTheOldKindResumesWithItsOwnGivens) {
    RememberedGame kept;
    kept.type = NeighbourhoodType::Eight;
    kept.puzzle = PuzzleIdentity{NeighbourhoodType::Eight, Difficulty::Hard, 999999};
    for (const auto& [cell, chip] : std::vector<std::pair<int, int>>{
             {5, 421},  {6, 412},  {8, 344},  {9, 443},  {10, 342}, {13, 321}, {16, 434}, {17, 433},
             {18, 432}, {22, 211}, {25, 423}, {26, 422}, {27, 322}, {29, 122}, {32, 414}, {36, 223},
             {38, 222}, {48, 214}, {49, 213}, {54, 242}, {56, 113}, {57, 114}, {62, 142}}) {
        LayMove(kept.board, kept.stock, TMove{cell, chip});
        kept.givenCells.push_back(cell);
    }
    // Laid but not added to givenCells, so cell 50 can come back fixed only through its 777.
    LayMove(kept.board, kept.stock, TMove{50, NeutralCell});
    kept.record = StatisticsKey{NeighbourhoodType::Eight, Difficulty::Hard};
    kept.figures.Hints = 2;
    // Goes through the encoded form and back, so the checks below cover what is stored as well as
    // Resume.
    const RememberedGameRead read = DecodeRememberedGame(EncodeRememberedGame(kept));
    ASSERT_TRUE(std::holds_alternative<RememberedGame>(read));
    ClockedGame game;
    ASSERT_TRUE(game.G().Resume(std::get<RememberedGame>(read)));
    EXPECT_EQ(game.G().Board(), kept.board);
    EXPECT_EQ(game.G().PuzzleInPlay(), kept.puzzle);
    // One cell of each kind: 5 is a given, 50 holds 777 and 0 is empty.
    EXPECT_TRUE(GameProbe::FixedCell(game.G(), 5));
    EXPECT_TRUE(GameProbe::FixedCell(game.G(), 50));
    EXPECT_FALSE(GameProbe::FixedCell(game.G(), 0));
    EXPECT_EQ(GameProbe::RecordKey(game.G()), kept.record);
    EXPECT_EQ(GameProbe::Figures(game.G()).Hints, 2);
}

}  // namespace
}  // namespace kvadrilon::testing
