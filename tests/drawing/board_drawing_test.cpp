#include <gtest/gtest.h>

#include <random>

#include "drawing_helpers.h"
#include "literal_drawing.h"
#include "model/rules.h"
#include "neighbourhood_types.h"
#include "test_positions.h"
#include "ui/drawing.h"

namespace kvadrilon {
namespace {

using testing::AntiDiagonalOf;
using testing::At;
using testing::DiagonalOf;
using testing::FillOf;
using testing::TestPosition;

// A position built cell by cell: each laid chip's stock entry becomes 1.
struct Drawn {
    TestPosition p;
    TCanvas board, stock;

    Drawn& Lay(int x, int y, std::int32_t v) {
        Cell(p.board, x, y) = v;
        if (IsChipCode(v)) p.stock[ChipIndex(v)] = UsedChip;
        return *this;
    }
    Drawn& Draw(NeighbourhoodType type = NeighbourhoodType::Four) {
        DrawBoards(board, stock, type, p.board, p.stock);
        return *this;
    }
    // The stock cell of a chip code.
    TColor StockFill(std::int32_t code) const { return FillOf(stock, ChipIndex(code) / 8, ChipIndex(code) % 8); }
    TColor StockDiagonal(std::int32_t code) const {
        return DiagonalOf(stock, ChipIndex(code) / 8, ChipIndex(code) % 8);
    }
    TColor StockAntiDiagonal(std::int32_t code) const {
        return AntiDiagonalOf(stock, ChipIndex(code) / 8, ChipIndex(code) % 8);
    }
};

int DigitsOfTwoOrThree(std::int32_t code) {
    int n = 0;
    for (int d : {code / 100, (code / 10) % 10, code % 10}) n += d == 2 || d == 3;
    return n;
}

TEST(DrawBoards, StartPositionColoursTheStockByCompatibilityAlone) {
    Drawn d;
    d.Draw();
    // 0 middle digits: 8 compatible chips; 1: 12; 2: 18; 3: 27.
    const TColor expected[4] = {0x00FFFF, 0x00FF00, 0xFF0000, clWhite};
    int seen[4] = {};
    for (int i = 0; i < 64; ++i) {
        const int kind = DigitsOfTwoOrThree(ChipCode(i));
        ++seen[kind];
        EXPECT_EQ(FillOf(d.stock, i / 8, i % 8), expected[kind]) << ChipCode(i);
        // No cross of either kind on either diagonal.
        EXPECT_EQ(DiagonalOf(d.stock, i / 8, i % 8), expected[kind]) << ChipCode(i);
        EXPECT_EQ(AntiDiagonalOf(d.stock, i / 8, i % 8), expected[kind]) << ChipCode(i);
    }
    EXPECT_EQ(seen[0], 8);
    EXPECT_EQ(seen[1], 24);
    EXPECT_EQ(seen[2], 24);
    EXPECT_EQ(seen[3], 8);
    // The board shows the grid and nothing else.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x) {
            const bool grid = x % 30 == 0 || x % 30 == 29 || y % 30 == 0 || y % 30 == 29;
            ASSERT_EQ(d.board.Pixel(x, y), grid ? clBlack : clWhite) << x << "," << y;
        }
}

TEST(DrawBoards, LaidChipShowsItsColourAndGlyphAndIsCrossedOutInTheStock) {
    Drawn d;
    d.Lay(2, 5, 423).Draw();
    EXPECT_EQ(FillOf(d.board, 2, 5), 0x5FAFFFu);
    TCanvas glyph;
    DrawGlyph(glyph, 0, 0, 423);
    for (int dy = 1; dy <= 28; ++dy)
        for (int dx = 1; dx <= 28; ++dx)
            ASSERT_EQ(At(d.board, 2, 5, dx, dy), glyph.Pixel(dx, dy) == clBlack ? clBlack : 0x5FAFFFu)
                << dx << "," << dy;

    // Stock entry 54: white, black cross of width 2, glyph kept, no red.
    EXPECT_EQ(d.StockFill(423), clWhite);
    const int c = ChipIndex(423) / 8, r = ChipIndex(423) % 8;
    EXPECT_EQ(At(d.stock, c, r, 20, 20), clBlack);
    EXPECT_EQ(At(d.stock, c, r, 19, 20), clBlack);
    EXPECT_EQ(At(d.stock, c, r, 8, 22), clBlack);
    EXPECT_EQ(At(d.stock, c, r, 8, 12), clBlack);  // the stem of the 4
    for (int dy = 0; dy <= 30; ++dy)
        for (int dx = 0; dx <= 30; ++dx) ASSERT_NE(At(d.stock, c, r, dx, dy), clRed) << dx << "," << dy;
}

TEST(DrawBoards, WarningCrossWhenCountAndBestPlaceAddUpToLessThanFour) {
    // The partners of 111 are 112 121 122 211 212 221 222.
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::int32_t>> laid;  // cell index, code
        bool cross;
        TColor fill;
    };
    const Case cases[] = {
        // Every partner laid in a column: count 1, best place 1 chip.
        {"count 1, places with one chip",
         {{0, 112}, {1, 121}, {2, 122}, {3, 211}, {4, 212}, {5, 221}, {6, 222}},
         true,
         clWhite},
        // Three partners around the empty cell (1, 1): count 1 + 3.
        {"count 1, a place with three chips",
         {{CellIndex(0, 1), 112},
          {CellIndex(2, 1), 121},
          {CellIndex(1, 0), 122},
          {CellIndex(6, 6), 211},
          {CellIndex(4, 6), 212},
          {CellIndex(6, 4), 221},
          {CellIndex(4, 4), 222}},
         false,
         clWhite},
        // Partners three cells apart, so no empty cell touches two: best 1.
        {"count 2, best place one chip",
         {{CellIndex(0, 0), 112},
          {CellIndex(3, 0), 121},
          {CellIndex(6, 0), 122},
          {CellIndex(0, 3), 211},
          {CellIndex(3, 3), 212},
          {CellIndex(6, 3), 221}},
         true,
         clRed},
        {"count 3, best place one chip",
         {{CellIndex(0, 0), 112},
          {CellIndex(3, 0), 121},
          {CellIndex(6, 0), 122},
          {CellIndex(0, 3), 211},
          {CellIndex(3, 3), 212}},
         false,
         0x0024FF},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Drawn d;
        for (auto [cell, code] : k.laid) d.Lay(CellX(cell), CellY(cell), code);
        d.Draw();
        EXPECT_EQ(d.StockFill(111), k.fill);
        EXPECT_EQ(d.StockDiagonal(111), k.cross ? clRed : k.fill);
        EXPECT_EQ(d.StockAntiDiagonal(111), k.cross ? clRed : k.fill);
        EXPECT_EQ(d.StockDiagonal(444), CountColour(8));  // far from all of it
    }
}

TEST(DrawBoards, WarningCrossIgnoresPlacesWhereTheChipDoesNotFit) {
    // 111 has count 2 (112 free); the empty cell (1, 1) has three chips
    // around it, but 444 among them shuts 111 out; elsewhere 111 has only
    // places with a single neighbour.
    Drawn d;
    for (auto [x, y, code] :
         {std::tuple{0, 1, 121}, {2, 1, 122}, {1, 0, 444}, {5, 5, 211}, {5, 7, 212}, {7, 5, 221}, {7, 7, 222}})
        d.Lay(x, y, code);
    d.Draw();
    EXPECT_EQ(d.StockFill(111), clRed);
    EXPECT_EQ(d.StockDiagonal(111), clRed);
    // With a partner in place of 444 the crowded cell takes 111: no cross.
    d.Lay(1, 0, 0);
    d.p.stock[ChipIndex(444)] = 444;
    d.Lay(1, 0, 112).Draw();
    EXPECT_EQ(d.StockFill(111), clWhite);
    EXPECT_EQ(d.StockDiagonal(111), clWhite);
}

TEST(DrawBoards, OpenCellsShowTheirCandidateCount) {
    // Between 111 and 444 nothing fits; between 111 and 333 only 222.
    Drawn none;
    none.Lay(0, 0, 111).Lay(2, 0, 444).Draw();
    EXPECT_EQ(FillOf(none.board, 1, 0), clRed);
    EXPECT_EQ(DiagonalOf(none.board, 1, 0), clBlack);
    EXPECT_EQ(AntiDiagonalOf(none.board, 1, 0), clBlack);
    EXPECT_EQ(FillOf(none.board, 0, 1), CountColour(7));  // the free partners of 111
    EXPECT_EQ(FillOf(none.board, 3, 3), clWhite);

    Drawn one;
    one.Lay(0, 0, 111).Lay(2, 0, 333).Draw();
    EXPECT_EQ(FillOf(one.board, 1, 0), clRed);
    EXPECT_EQ(DiagonalOf(one.board, 1, 0), clRed);
    EXPECT_EQ(AntiDiagonalOf(one.board, 1, 0), clRed);
}

TEST(DrawBoards, NeighbourhoodTypeDecidesWhichDiagonalCellsAreColoured) {
    struct Case {
        NeighbourhoodType type;
        bool upRightDownLeft, upLeftDownRight;
    };
    for (const Case k : {Case{NeighbourhoodType::Four, false, false}, Case{NeighbourhoodType::Six, true, false},
                         Case{NeighbourhoodType::Eight, true, true}}) {
        SCOPED_TRACE(KeyOf(k.type));
        Drawn d;
        d.Lay(3, 3, 222).Draw(k.type);
        const TColor coloured = CountColour(26);  // every chip but 222 fits
        EXPECT_EQ(FillOf(d.board, 2, 3), coloured);
        EXPECT_EQ(FillOf(d.board, 3, 4), coloured);
        EXPECT_EQ(FillOf(d.board, 4, 2), k.upRightDownLeft ? coloured : clWhite);
        EXPECT_EQ(FillOf(d.board, 2, 4), k.upRightDownLeft ? coloured : clWhite);
        EXPECT_EQ(FillOf(d.board, 2, 2), k.upLeftDownRight ? coloured : clWhite);
        EXPECT_EQ(FillOf(d.board, 4, 4), k.upLeftDownRight ? coloured : clWhite);
        EXPECT_EQ(FillOf(d.board, 5, 3), clWhite);
    }
}

TEST(DrawBoards, NeutralCellIsBlockedWithoutGlyphAndColoursNothingAround) {
    Drawn d;
    d.Lay(3, 3, NeutralCell).Draw(NeighbourhoodType::Eight);
    for (int dy = 1; dy <= 28; ++dy)
        for (int dx = 1; dx <= 28; ++dx) ASSERT_EQ(At(d.board, 3, 3, dx, dy), BlockedCellColour) << dx << "," << dy;
    for (auto [x, y] : {std::pair{2, 3}, {4, 3}, {3, 2}, {3, 4}, {2, 2}, {4, 4}})
        EXPECT_EQ(FillOf(d.board, x, y), clWhite) << x << "," << y;
    // The stock does not count it: still the start colours.
    EXPECT_EQ(d.StockFill(111), CountColour(8));
    EXPECT_EQ(d.StockDiagonal(111), CountColour(8));

    // Next to a chip as well, the cell is coloured by the chip alone.
    d.Lay(3, 5, 111).Draw(NeighbourhoodType::Four);
    EXPECT_EQ(FillOf(d.board, 3, 4), CountColour(7));
}

TEST(DrawBoards, RepaintsEverythingFromTheGivenPosition) {
    Drawn d;
    d.Lay(0, 0, 111).Lay(2, 0, 444).Draw();
    FrameCell(d.board, 5, 5);
    d.Lay(0, 0, 0).Lay(2, 0, 0);
    d.p.stock = FullStock();
    d.Draw();
    Drawn fresh;
    fresh.Draw();
    EXPECT_EQ(d.board.Pixels(), fresh.board.Pixels());
    EXPECT_EQ(d.stock.Pixels(), fresh.stock.Pixels());
}

// The bit-set form against the word-for-word rules, on random games of every
// neighbourhood type, some with blocked cells, down to the full board.
TEST(DrawBoards, PaintsExactlyWhatTheLiteralRulesPaint) {
    std::mt19937_64 rng(20261222);
#ifdef KV_SANITIZED
    const int rounds = 6;
#else
    const int rounds = 30;
#endif
    for (int type : TypeKeys) {
        for (int round = 0; round < rounds; ++round) {
            TestPosition p = testing::RandomPosition(rng, type, static_cast<int>(rng() % 64));
            if (round % 3 == 0)
                for (int c = 0; c < 64; ++c)
                    if (Cell(p.board, CellX(c), CellY(c)) == 0 && rng() % 6 == 0)
                        Cell(p.board, CellX(c), CellY(c)) = NeutralCell;
            TCanvas board, stock, literalBoard, literalStock;
            DrawBoards(board, stock, TypeOfKeyOrFirst(type), p.board, p.stock);
            testing::LiteralDrawBoards(literalBoard, literalStock, type, p.board, p.stock);
            ASSERT_EQ(board.Pixels(), literalBoard.Pixels()) << "type " << type << " round " << round;
            ASSERT_EQ(stock.Pixels(), literalStock.Pixels()) << "type " << type << " round " << round;
        }
        TestPosition full = testing::CompleteBoard(type);
        testing::Lift(full, {0, 9, 18, 27, 36, 45, 63});
        TCanvas board, stock, literalBoard, literalStock;
        DrawBoards(board, stock, TypeOfKeyOrFirst(type), full.board, full.stock);
        testing::LiteralDrawBoards(literalBoard, literalStock, type, full.board, full.stock);
        ASSERT_EQ(board.Pixels(), literalBoard.Pixels());
        ASSERT_EQ(stock.Pixels(), literalStock.Pixels());
    }
}

}  // namespace
}  // namespace kvadrilon
