// «Чёткие цифры»: every chip's digits in black or white with strokes two
// pixels wide, readable at 4.5 to 1 or more on every chip of the board, the
// stock and the hint board, measured on the drawn pixels; the open cells of
// the board a light hatched tint; and the plain drawing left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing_helpers.h"
#include "model/rules.h"
#include "test_positions.h"
#include "ui/drawing.h"

namespace kvadrilon::testing {
namespace {

constexpr DrawingStyle Legible{true};

double Luminance(TColor c) {
    const auto channel = [](TColor v) {
        const double s = static_cast<double>(v & 0xFF) / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c) + 0.7152 * channel(c >> 8) + 0.0722 * channel(c >> 16);
}

double Contrast(TColor a, TColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The glyph's pixels of a cell: those of the digits' area (x 4..24, y 4..16)
// that are neither the cell's fill nor the red warning cross.
struct Glyph {
    int pixels = 0;
    double worstContrast = 99;
    bool thin = false;  // a pixel in no 2 by 2 square of glyph pixels
};

Glyph GlyphOf(const TCanvas& image, int column, int row, TColor fill) {
    const auto inGlyph = [&](int x, int y) {
        if (x < 4 || x > 24 || y < 4 || y > 16) return false;
        const TColor c = At(image, column, row, x, y);
        return c != fill && c != clRed;
    };
    Glyph glyph;
    for (int y = 4; y <= 16; ++y)
        for (int x = 4; x <= 24; ++x) {
            if (!inGlyph(x, y)) continue;
            ++glyph.pixels;
            glyph.worstContrast = std::min(glyph.worstContrast, Contrast(At(image, column, row, x, y), fill));
            bool square = false;
            for (int dy = -1; dy <= 0; ++dy)
                for (int dx = -1; dx <= 0; ++dx)
                    square |= inGlyph(x + dx, y + dy) && inGlyph(x + dx + 1, y + dy) && inGlyph(x + dx, y + dy + 1) &&
                              inGlyph(x + dx + 1, y + dy + 1);
            glyph.thin |= !square;
        }
    return glyph;
}

void ExpectLegible(const TCanvas& image, int column, int row, int code) {
    const Glyph glyph = GlyphOf(image, column, row, FillOf(image, column, row));
    EXPECT_GT(glyph.pixels, 20) << code;
    EXPECT_GE(glyph.worstContrast, 4.5) << code;
    EXPECT_FALSE(glyph.thin) << code;
}

TEST(LegibleDigits, EveryChipOnTheBoardReadsAtFourAndAHalfToOneWithTwoPixelStrokes) {
    const TestPosition p = CompleteBoard(4);
    TCanvas board, stock;
    DrawBoards(board, stock, NeighbourhoodType::Four, p.board, p.stock, Legible);
    for (int q = 0; q < 64; ++q) ExpectLegible(board, CellX(q), CellY(q), Cell(p.board, CellX(q), CellY(q)));
    // The plain drawing misses both on the dark chips.
    TCanvas plainBoard, plainStock;
    DrawBoards(plainBoard, plainStock, NeighbourhoodType::Four, p.board, p.stock);
    const int dark = ChipIndex(111);
    int column = 0, row = 0;
    for (int q = 0; q < 64; ++q)
        if (Cell(p.board, CellX(q), CellY(q)) == ChipCode(dark)) column = CellX(q), row = CellY(q);
    const Glyph plain = GlyphOf(plainBoard, column, row, FillOf(plainBoard, column, row));
    EXPECT_LT(plain.worstContrast, 4.5);
    EXPECT_TRUE(plain.thin);
}

TEST(LegibleDigits, EveryChipOfTheStockAndTheHintBoardReadsAsWell) {
    // A stock of every colour the counts give: the start, and a game under way.
    TestPosition underWay = Laid({{CellIndex(3, 3), 222}, {CellIndex(3, 4), 233}, {CellIndex(4, 4), 344}});
    for (const TestPosition& p : {TestPosition{}, underWay}) {
        TCanvas board, stock, hints;
        DrawBoards(board, stock, NeighbourhoodType::Eight, p.board, p.stock, Legible);
        for (int chip = 0; chip < 64; ++chip) {
            // A used chip is crossed out in grey beneath its digits; the
            // cross's pixels are no glyph's.
            if (p.stock[chip] == UsedChip) {
                EXPECT_EQ(DiagonalOf(stock, chip / 8, chip % 8), TColor{0xA0A0A0}) << ChipCode(chip);
                TCanvas alone;
                DrawGlyph(alone, chip / 8, chip % 8, ChipCode(chip), clWhite, Legible);
                for (int y = 0; y < 30; ++y)
                    for (int x = 0; x < 30; ++x)
                        if (At(alone, chip / 8, chip % 8, x, y) == clBlack)
                            EXPECT_EQ(At(stock, chip / 8, chip % 8, x, y), clBlack) << "the digits over the cross";
            } else {
                ExpectLegible(stock, chip / 8, chip % 8, ChipCode(chip));
            }
            DrawHintChip(hints, chip, p.stock, Legible);
            ExpectLegible(hints, chip / 8, chip % 8, ChipCode(chip));
        }
    }
}

TEST(LegibleDigits, AnOpenCellIsALightHatchedTintOfItsCountColour) {
    const TestPosition p = Laid({{CellIndex(3, 3), 222}});
    TCanvas board, stock, plainBoard, plainStock;
    DrawBoards(board, stock, NeighbourhoodType::Four, p.board, p.stock, Legible);
    DrawBoards(plainBoard, plainStock, NeighbourhoodType::Four, p.board, p.stock);
    const TColor count = FillOf(plainBoard, 3, 2);
    ASSERT_NE(count, clWhite);
    int hatched = 0, tinted = 0;
    for (int y = 1; y <= 28; ++y)
        for (int x = 1; x <= 28; ++x) {
            const TColor c = At(board, 3, 2, x, y);
            if (c == count) ++hatched;
            else {
                ++tinted;
                EXPECT_GT(Luminance(c), 0.6) << x << "," << y;
            }
        }
    EXPECT_GT(hatched, 50);
    EXPECT_GT(tinted, hatched * 3);
    // An open cell with no candidate keeps its black cross over the tint.
    TBoard blocked{};
    TStock chips = FullStock();
    LayMove(blocked, chips, {CellIndex(0, 1), 111});
    LayMove(blocked, chips, {CellIndex(1, 0), 444});
    TCanvas b2, s2;
    DrawBoards(b2, s2, NeighbourhoodType::Four, blocked, chips, Legible);
    EXPECT_EQ(DiagonalOf(b2, 0, 0), clBlack);
}

TEST(LegibleDigits, BlackOrWhiteWhicheverContrastsMore) {
    for (const TColor fill : {clWhite, clBlack, ChipColour(111), ChipColour(141), ChipColour(444), CountColour(18),
                              CountColour(8), TColor{0x808080}}) {
        const TColor digit = DigitColour(fill);
        const TColor other = digit == clBlack ? clWhite : clBlack;
        EXPECT_GE(Contrast(digit, fill), Contrast(other, fill)) << std::hex << fill;
    }
}

}  // namespace
}  // namespace kvadrilon::testing
