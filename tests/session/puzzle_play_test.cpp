// A numbered puzzle in play: its start, its fixed cells against removal and
// undo, its end by "Заново" or a load, and the counter of the chips laid.
#include "messages/cell_text.h"
#include "model/rules.h"
#include "scripted_game.h"
#include "verdict_fixtures.h"

namespace kvadrilon::testing {
namespace {

// One puzzle for the whole file: making one takes a fraction of a second.
const Puzzle& HardSix() {
    static const Puzzle puzzle = MakePuzzle({NeighbourhoodType::Six, Difficulty::Hard, 12345});
    return puzzle;
}

int FirstEmptyCell(const TForm1& form) {
    for (int q = 0; q < 64; ++q)
        if (form.Game().CurrentPosition().Cells[q] == 0) return q;
    return -1;
}

// A chip of the stock that fits on the cell under the puzzle's type, laid by a player's clicks.
bool LayAnyChip(Game& game, int cell) {
    const Puzzle& p = HardSix();
    for (int k = 0; k < 64; ++k) {
        const TMove move{cell, ChipCode(k)};
        if (game.form.Game().Stock()[k] == UsedChip ||
            CheckMove(p.identity.type, game.form.Game().Board(), game.form.Game().Stock(), move) != MoveCheck::Fits)
            continue;
        game.Play("move; take " + std::to_string(ChipCode(k)) + "; board " + std::to_string(CellX(cell)) + " " +
                  std::to_string(CellY(cell)));
        return true;
    }
    return false;
}

TEST(PuzzlePlay, TheStartIsThePuzzlesAndTheCounterNamesIt) {
    Game game;
    EXPECT_EQ(game.form.Label110.Caption, RussianText({MessageId::ChipsLaid, {"0", "64"}}));
    const Puzzle& p = HardSix();
    game.form.Game().StartPuzzle(p);
    EXPECT_EQ(game.form.Game().Board(), p.board);
    EXPECT_EQ(game.form.Game().Stock(), p.stock);
    EXPECT_EQ(game.form.Game().Neighbourhood(), NeighbourhoodType::Six);
    EXPECT_TRUE(game.form.tip6.Checked);
    EXPECT_FALSE(game.form.N11.Enabled);
    EXPECT_FALSE(game.form.PositionUnsaved());
    const std::string given = std::to_string(p.givenCells.size());
    const std::string cells = std::to_string(64 - p.neutralCells.size());
    EXPECT_EQ(game.form.Label110.Caption, RussianText({MessageId::HardPuzzleChipsLaid, {"6", "12345", given, cells}}));
}

TEST(PuzzlePlay, RemovalRefusesTheGivensAndUndoStopsAtTheStart) {
    Game game;
    game.Play("take 111; board 0 0");  // a step before the puzzle, which undo must not reach
    const Puzzle& p = HardSix();
    game.form.Game().StartPuzzle(p);
    const int cell = FirstEmptyCell(game.form);
    ASSERT_TRUE(LayAnyChip(game, cell));
    EXPECT_TRUE(game.form.N11.Enabled);

    for (int fixed : {p.givenCells.front(), p.givenCells.back()}) {
        game.Play("delete; board " + std::to_string(CellX(fixed)) + " " + std::to_string(CellY(fixed)));
        EXPECT_EQ(game.form.Game().Board(), [&] {
            TBoard b = p.board;
            Cell(b, CellX(cell), CellY(cell)) = game.form.Game().CurrentPosition().Cells[cell];
            return b;
        }());
        EXPECT_EQ(VerdictOf(game.form), GameMessage(MessageId::FixedCell, {CellText(CellX(fixed), CellY(fixed))}));
    }
    if (!p.neutralCells.empty()) {
        const int neutral = p.neutralCells.front();
        game.Play("board " + std::to_string(CellX(neutral)) + " " + std::to_string(CellY(neutral)));
        EXPECT_EQ(game.form.Game().CurrentPosition().Cells[neutral], NeutralCell);
    }
    // The chip the player laid comes off.
    game.Play("board " + std::to_string(CellX(cell)) + " " + std::to_string(CellY(cell)));
    EXPECT_EQ(game.form.Game().Board(), p.board);

    game.Play("undo; undo; undo; undo");
    EXPECT_EQ(game.form.Game().Board(), p.board) << "undo goes back to the puzzle's start and no further";
    EXPECT_FALSE(game.form.N11.Enabled);
    EXPECT_TRUE(game.form.Game().PuzzleInPlay().has_value());
}

TEST(PuzzlePlay, TheFiguresRunFromThePuzzlesStart) {
    TestClock clock;
    Game game({},
              [&](TForm1& form) { ChangeOptions(form.Game(), [&](GameOptions& o) { o.Clock = clock.Function(); }); });
    game.Play("take 111; board 0 0; take 112; board 1 0; undo; hint; board 3 3; move");
    clock.Advance(30);
    ASSERT_GT(GameProbe::Figures(game.form.Game()).Moves, 0);
    game.form.Game().StartPuzzle(HardSix());
    const GameFigures started = GameProbe::Figures(game.form.Game());
    EXPECT_EQ(started.Seconds, 0);
    EXPECT_EQ(started.Moves + started.Undos + started.Hints + started.Evaluations, 0);
    clock.Advance(12);
    ASSERT_TRUE(LayAnyChip(game, FirstEmptyCell(game.form)));
    EXPECT_EQ(GameProbe::Figures(game.form.Game()).Seconds, 12);
    EXPECT_EQ(GameProbe::Figures(game.form.Game()).Moves, 1);
}

TEST(PuzzlePlay, NewGameEndsThePuzzle) {
    Game game;
    game.form.Game().StartPuzzle(HardSix());
    game.Play("new");
    EXPECT_FALSE(game.form.Game().PuzzleInPlay().has_value());
    EXPECT_EQ(game.form.Label110.Caption, RussianText({MessageId::ChipsLaid, {"0", "64"}}));
    // Undone, the new game gives the puzzle's position back as a free game.
    game.Play("undo");
    EXPECT_EQ(game.form.Game().Board(), HardSix().board);
    const int fixed = HardSix().givenCells.front();
    game.Play("delete; board " + std::to_string(CellX(fixed)) + " " + std::to_string(CellY(fixed)));
    EXPECT_EQ(game.form.Game().CurrentPosition().Cells[fixed], 0);
}

TEST(PuzzlePlay, TheCounterLeaves777CellsOutOfTheTotal) {
    Game game;
    game.Play("put 0 0 777; put 7 7 777; put 3 3 111");
    game.form.Game().Load(std::nullopt);  // a redraw, as after a cancelled dialog
    EXPECT_EQ(game.form.Label110.Caption, RussianText({MessageId::ChipsLaid, {"1", "62"}}));
}

}  // namespace
}  // namespace kvadrilon::testing
