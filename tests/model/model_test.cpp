/*
 * Checks the game's model from the bottom up: chip codes and 64-bit chip sets, then which chips
 * fit a cell and how they are laid and lifted, and last the check of a whole position. A position
 * is a board and a stock that must agree: a chip on the board has the entry 1 in the stock, and a
 * free one normally has its own code. PlaceChip and LiftChip change both together, while tests
 * that need an odd state write cells or entries directly. Several calls pass the same board and
 * stock as input and output, which the functions must allow.
 */
#include <gtest/gtest.h>

#include <random>

#include "chip_moves.h"
#include "model/chips.h"
#include "model/position_check.h"
#include "model/rules.h"
#include "neighbourhood_types.h"
#include "test_positions.h"

namespace kvadrilon {
namespace {

// Takes chip codes, not indices: SetOf({111, 213}) sets bits 0 and 18. A repeated code changes
// nothing.
TChipSet SetOf(std::initializer_list<int> codes) {
    TChipSet s = 0;
    for (int c : codes) s |= ChipSetOf(ChipIndex(c));
    return s;
}

// Each digit of a code, less one, is a digit in base 4, so 213 gives 1*16 + 0*4 + 2 = 18. A cell's
// index is 8*x + y, so (7, 0) is 56 and 9 is (1, 1).
TEST(Chips, CodesIndicesAndCellsConvert) {
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(ChipIndex(ChipCode(i)), i);
        EXPECT_TRUE(IsChipCode(ChipCode(i)));
        EXPECT_EQ(CellIndex(CellX(i), CellY(i)), i);
    }
    EXPECT_EQ(ChipCode(0), 111);
    EXPECT_EQ(ChipCode(3), 114);
    EXPECT_EQ(ChipCode(4), 121);
    EXPECT_EQ(ChipCode(21), 222);
    EXPECT_EQ(ChipCode(63), 444);
    EXPECT_EQ(ChipIndex(213), 18);
    EXPECT_EQ(CellIndex(7, 0), 56);
    EXPECT_EQ(CellX(9), 1);
    EXPECT_EQ(CellY(9), 1);
    // Truncation toward zero for numbers that are not chip codes.
    EXPECT_EQ(ChipIndex(0), -(1 * 16 + 1 * 4 + 1));
    // The conversion does not check its input: 777 gives 126, far past the last chip. Code that
    // may meet such values has to ask IsChipCode before using the index.
    EXPECT_EQ(ChipIndex(777), 6 * 16 + 6 * 4 + 6);
    EXPECT_FALSE(IsChipCode(150));
    EXPECT_FALSE(IsChipCode(777));
}

TEST(Chips, SetsCountAndFindTheLowest) {
    // An empty set has no lowest chip and gives -1, which ChipSetOf in turn maps to the empty set.
    EXPECT_EQ(LowestChip(0), -1);
    EXPECT_EQ(LowestChip(ChipSetOf(5) | ChipSetOf(9)), 5);
    EXPECT_EQ(ChipCount(~TChipSet{0}), 64);
    // An index outside the range must give no bit at all. A plain shift by 64 or by -1 would be
    // undefined.
    EXPECT_EQ(ChipSetOf(64), 0u);
    EXPECT_EQ(ChipSetOf(-1), 0u);
    EXPECT_EQ(Positive(5), 1);
    EXPECT_EQ(Positive(0), 0);
    EXPECT_EQ(Positive(-3), 0);
}

// Only the entry 1 marks a chip as used. Here 0 and -7 still count as free, so 64 - 1 = 63 chips
// remain.
TEST(Chips, AnyEntryButOneIsFree) {
    TStock stock = FullStock();
    stock[3] = 1;
    stock[4] = 0;
    stock[5] = -7;
    EXPECT_EQ(FreeChipCount(stock), 63);
    EXPECT_FALSE(FreeChips(stock) & ChipSetOf(3));
    EXPECT_TRUE(FreeChips(stock) & ChipSetOf(4));
}

TEST(Chips, SearchBoardKeepsOnlyChipsAndIgnoresTheGameStock) {
    TBoard board{};
    Cell(board, 1, 1) = NeutralCell;
    Cell(board, 2, 4) = 213;
    TBoard searchBoard;
    TStock searchStock;
    PrepareSearchBoard(board, searchBoard, searchStock);
    EXPECT_EQ(Cell(searchBoard, 1, 1), 0);
    EXPECT_EQ(Cell(searchBoard, 2, 4), 213);
    // The search stock is built from the board alone: 213 lies on it, so entry 18 is 1, and the
    // other entries hold their own codes.
    for (int i = 0; i < 64; ++i) EXPECT_EQ(searchStock[i], i == 18 ? 1 : ChipCode(i));
    // The board may be its own output.
    PrepareSearchBoard(board, board, searchStock);
    EXPECT_EQ(Cell(board, 1, 1), 0);
}

TEST(Chips, ResetGivesTheStartPosition) {
    // Starts from a full board, so any cell or entry that the reset missed would show.
    auto p = testing::CompleteBoard(4);
    ResetPosition(p.board, p.stock);
    EXPECT_EQ(p.board, TBoard{});
    EXPECT_EQ(FreeChipCount(p.stock), 64);
    EXPECT_EQ(p.stock, FullStock());
}

TEST(Rules, CompatibleChipsWithTheFullStock) {
    const TStock stock = FullStock();
    // Two chips are compatible when no digit differs by more than 1. For 111 each digit may be 1
    // or 2, which makes 2*2*2 = 8 chips, itself included.
    EXPECT_EQ(CompatibleChips(stock, 111), SetOf({111, 112, 121, 122, 211, 212, 221, 222}));
    struct Case {
        int code, count;
    } cases[] = {{111, 8}, {144, 8}, {414, 8}, {112, 12}, {122, 18}, {222, 27}, {233, 27}, {323, 27}};
    // A digit 1 or 4 has two possible partners, a digit 2 or 3 has three. So 112 has 2*2*3 = 12,
    // 122 has 2*3*3 = 18 and 222 has 27.
    for (auto c : cases) EXPECT_EQ(ChipCount(CompatibleChips(stock, c.code)), c.count) << c.code;
    EXPECT_EQ(CompatibleChips(stock, NeutralCell), ~TChipSet{0});
    // Counts over all 64 chips: 8 with 8 members, 24 with 12, 24 with 18, 8 with 27.
    int histogram[28] = {};
    for (int i = 0; i < 64; ++i) ++histogram[ChipCount(CompatibleChips(stock, ChipCode(i)))];
    EXPECT_EQ(histogram[8], 8);
    EXPECT_EQ(histogram[12], 24);
    EXPECT_EQ(histogram[18], 24);
    EXPECT_EQ(histogram[27], 8);
}

TEST(Rules, CompatibleChipsCountsAUsedChipItselfOnly) {
    TStock stock = FullStock();
    // Uses up every chip compatible with 111. The set still holds 111 itself but not the seven
    // other used ones, so a caller who wants free chips only must take the chip itself out.
    for (int c : {111, 112, 121, 122, 211, 212, 221, 222}) stock[ChipIndex(c)] = UsedChip;
    EXPECT_EQ(CompatibleChips(stock, 111), ChipSetOf(0));
    // 777 is the set of free chips.
    EXPECT_EQ(CompatibleChips(stock, NeutralCell), FreeChips(stock));
}

TEST(Rules, CompatibleChipsTakesDigitsFromTheStockEntry) {
    TStock stock = FullStock();
    stock[63] = 111;  // chip 444's entry claims the digits of 111
    EXPECT_TRUE(CompatibleChips(stock, 112) & ChipSetOf(63));
    // The digits compared are those of the entry, now 111, although the bit is still that of chip
    // 444.
    EXPECT_FALSE(CompatibleChips(stock, 443) & ChipSetOf(63));
    stock[62] = 0;  // free, digits 0 0 0: within 1 of 111 in every digit
    EXPECT_TRUE(CompatibleChips(stock, 111) & ChipSetOf(62));
    EXPECT_FALSE(CompatibleChips(stock, 222) & ChipSetOf(62));
}

// Cell (3, 3) has a chip at two of its corners, which separates the types: Four sees neither, Six
// sees only the one at (4, 2), and Eight sees both.
TEST(Rules, CandidatesUnderTheThreeTypes) {
    const TStock full = FullStock();
    const TBoard empty{};
    for (int type : TypeKeys) {
        EXPECT_EQ(CandidateChips(TypeOfKeyOrFirst(type), full, empty, 0, 0), ~TChipSet{0});
        EXPECT_EQ(CandidateChips(TypeOfKeyOrFirst(type), full, empty, 4, 4), ~TChipSet{0});
    }
    TBoard board{};
    TStock stock = full;
    PlaceChip(board, stock, 4, 2, 444, board, stock);
    PlaceChip(board, stock, 2, 2, 111, board, stock);
    EXPECT_EQ(CandidateChips(NeighbourhoodType::Four, stock, board, 3, 3), FreeChips(stock));
    EXPECT_EQ(CandidateChips(NeighbourhoodType::Six, stock, board, 3, 3), CompatibleChips(stock, 444) & ~ChipSetOf(63));
    // No chip fits both neighbours: next to 444 each digit must be 3 or 4, next to 111 it must be
    // 1 or 2.
    EXPECT_EQ(CandidateChips(NeighbourhoodType::Eight, stock, board, 3, 3), 0u);
    // Occupied cells have no candidates, whatever lies around them.
    EXPECT_EQ(CandidateChips(NeighbourhoodType::Four, stock, board, 4, 2), 0u);
    // Written directly to the board; the stock has no entry to go with a neutral cell.
    Cell(board, 0, 7) = NeutralCell;
    EXPECT_EQ(CandidateChips(NeighbourhoodType::Eight, stock, board, 0, 7), 0u);
    // A NeutralCell neighbour narrows nothing and is no neighbour chip.
    EXPECT_EQ(CandidateChips(NeighbourhoodType::Eight, stock, board, 0, 6), FreeChips(stock));
    EXPECT_EQ(NeighbourChips(NeighbourhoodType::Eight, 0, 6, board), 0u);
    EXPECT_EQ(NeighbourChips(NeighbourhoodType::Six, 3, 3, board), ChipSetOf(63));
    EXPECT_EQ(NeighbourChips(NeighbourhoodType::Eight, 3, 3, board), ChipSetOf(63) | ChipSetOf(0));
    EXPECT_EQ(NeighbourChips(NeighbourhoodType::Four, 3, 3, board), 0u);
}

TEST(Rules, PlaceChipRefusesSilently) {
    TBoard board{};
    TStock stock = FullStock();
    Cell(board, 1, 1) = NeutralCell;
    PlaceChip(board, stock, 2, 2, 213, board, stock);
    const TBoard b0 = board;
    const TStock s0 = stock;
    struct Case {
        // In turn: a cell that holds a chip, a neutral cell, and a chip already lying at (2, 2).
        int x, y, code;
    } refused[] = {{2, 2, 214}, {1, 1, 214}, {3, 3, 213}};
    for (auto c : refused) {
        // Left without values on purpose of the check: a refusal must still fill both outputs with
        // the unchanged position.
        TBoard b;
        TStock s;
        PlaceChip(board, stock, c.x, c.y, c.code, b, s);
        EXPECT_EQ(b, b0);
        EXPECT_EQ(s, s0);
    }
}

TEST(Rules, PlaceThenLiftRestoresThePosition) {
    // A fixed seed gives the same positions on every run, so a failure can be repeated.
    std::mt19937_64 rng(7);
    for (int type : TypeKeys) {
        auto p = testing::RandomPosition(rng, type, 20);
        const auto before = p;
        for (int c = 0; c < 64; ++c) {
            const TChipSet cand = CandidateChips(TypeOfKeyOrFirst(type), p.stock, p.board, CellX(c), CellY(c));
            // Occupied cells have no candidates either, so this also skips the chips already on
            // the board.
            if (!cand) continue;
            PlaceChip(p.board, p.stock, CellX(c), CellY(c), ChipCode(LowestChip(cand)), p.board, p.stock);
            EXPECT_NE(p.board, before.board);
            // Lifting has to give the chip's entry its code back as well as empty the cell; the
            // comparison of the stock below depends on it.
            LiftChip(p.board, p.stock, CellX(c), CellY(c), p.board, p.stock);
            EXPECT_EQ(p.board, before.board);
            EXPECT_EQ(p.stock, before.stock);
        }
        TBoard b;
        TStock s;
        const int emptyCell = [&] {
            for (int c = 0; c < 64; ++c)
                if (!Cell(p.board, CellX(c), CellY(c))) return c;
            return 0;
        }();
        // Lifting from an empty cell changes nothing, yet the outputs must be filled: s has no
        // value before the call.
        LiftChip(p.board, p.stock, CellX(emptyCell), CellY(emptyCell), b = p.board, s);
        EXPECT_EQ(b, p.board);
        EXPECT_EQ(s, p.stock);
    }
}

TEST(Rules, CompleteBoardsKeepTheRule) {
    for (int type : TypeKeys) {
        auto p = testing::CompleteBoard(type);
        EXPECT_FALSE(CheckPosition(p.board, p.stock)) << type;
        EXPECT_EQ(FreeChipCount(p.stock), 0);
        for (int c = 0; c < 64; ++c) {
            const int code = Cell(p.board, CellX(c), CellY(c));
            TBoard b = p.board;
            TStock s = p.stock;
            // After the lift exactly one chip is free, so the candidates can only be that chip or
            // none. Getting it back proves that it agrees with its neighbours under this type.
            LiftChip(b, s, CellX(c), CellY(c), b, s);
            EXPECT_EQ(CandidateChips(TypeOfKeyOrFirst(type), s, b, CellX(c), CellY(c)), ChipSetOf(ChipIndex(code)))
                << type << " " << c;
        }
    }
}

TEST(PositionCheck, NamesTheFirstBrokenInvariant) {
    using K = PositionFault::Kind;
    auto start = [] { return testing::TestPosition{}; };
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only on the position passed in.
        void (*spoil)(testing::TestPosition&);
        K kind;
    } cases[] = {
        {"sound", [](testing::TestPosition&) {}, K::None},
        {"ring", [](testing::TestPosition& p) { p.board[0][3] = 5; }, K::BorderNotEmpty},
        {"cell", [](testing::TestPosition& p) { Cell(p.board, 2, 4) = 150; }, K::BadCellValue},
        {"stock", [](testing::TestPosition& p) { p.stock[7] = 0; }, K::BadStockEntry},
        {"free chip laid", [](testing::TestPosition& p) { Cell(p.board, 2, 4) = 213; }, K::FreeChipOnBoard},
        {"two cells",
         [](testing::TestPosition& p) {
             // The chip's entry is also set to used; otherwise the position would have a second
             // fault, a free chip lying on the board.
             Cell(p.board, 0, 0) = 213;
             Cell(p.board, 1, 0) = 213;
             p.stock[18] = 1;
         },
         K::ChipOnTwoCells},
        {"nowhere", [](testing::TestPosition& p) { p.stock[18] = 1; }, K::UsedChipNowhere},
        {"neutral", [](testing::TestPosition& p) { Cell(p.board, 5, 5) = NeutralCell; }, K::None},
    };
    for (auto& c : cases) {
        // Each row spoils a new start position, so faults do not add up from row to row.
        auto p = start();
        c.spoil(p);
        EXPECT_EQ(CheckPosition(p.board, p.stock).kind, c.kind) << c.what;
    }
}

}  // namespace
}  // namespace kvadrilon
