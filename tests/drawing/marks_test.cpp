#include <gtest/gtest.h>

#include "drawing_helpers.h"
#include "model/rules.h"
#include "ui/drawing.h"

namespace kvadrilon {
namespace {

using testing::At;
using testing::DiagonalOf;
using testing::FillOf;

TEST(Colours, ChipColourCarriesHundredsInRedUnitsInGreenTensInBlue) {
    EXPECT_EQ(ChipColour(423), 0x5FAFFFu);  // #FFAF5F
    EXPECT_EQ(ChipColour(111), 0x0F0F0Fu);
    EXPECT_EQ(ChipColour(444), 0xFFFFFFu);
    EXPECT_EQ(ChipColour(411), 0x0F0FFFu);  // #FF0F0F
    EXPECT_EQ(ChipColour(114), 0x0FFF0Fu);  // #0FFF0F
    EXPECT_EQ(ChipColour(141), 0xFF0F0Fu);  // #0F0FFF
    for (int i = 0; i < 64; ++i) {
        const int c = ChipCode(i), h = c / 100, t = (c / 10) % 10, u = c % 10;
        EXPECT_EQ(ChipColour(c), static_cast<TColor>(80 * h + 20480 * (u - 1) + 5242880 * (t - 1) + 986815)) << c;
    }
    EXPECT_EQ(ChipColour(NeutralCell), BlockedCellColour);
}

TEST(Colours, CountColourKeepsItsIrregularEntries) {
    EXPECT_EQ(CountColour(1), clRed);
    EXPECT_EQ(CountColour(2), clRed);
    EXPECT_EQ(CountColour(8), 0x00FFFFu);
    EXPECT_EQ(CountColour(12), 0x00FF00u);
    EXPECT_EQ(CountColour(13), 0x037200u);
    EXPECT_EQ(CountColour(14), 0x05E800u);
    EXPECT_EQ(CountColour(17), 0x0D4A00u);
    EXPECT_EQ(CountColour(18), 0xFF0000u);
    EXPECT_EQ(CountColour(27), clWhite);
}

TEST(Marks, ClearImageWhitensWithEitherWidthAndKeepsIt) {
    for (int width : {1, 2}) {
        TCanvas c;
        DrawGrid(c);
        FillCell(c, 7, 7, clRed);
        c.Pen.Width = width;
        ClearImage(c);
        for (TColor p : c.Pixels()) ASSERT_EQ(p, clWhite);
        EXPECT_EQ(c.Pen.Width, width);
    }
}

TEST(Marks, GridLinesAreTwoPixelsBetweenCellsAndOneAtTheEdges) {
    TCanvas c;
    DrawGrid(c);
    EXPECT_EQ(c.Pixel(0, 15), clBlack);
    EXPECT_EQ(c.Pixel(1, 15), clWhite);
    EXPECT_EQ(c.Pixel(29, 15), clBlack);
    EXPECT_EQ(c.Pixel(30, 15), clBlack);
    EXPECT_EQ(c.Pixel(31, 15), clWhite);
    EXPECT_EQ(c.Pixel(238, 15), clWhite);
    EXPECT_EQ(c.Pixel(239, 15), clBlack);
    EXPECT_EQ(c.Pixel(15, 239), clBlack);
    EXPECT_EQ(c.Pixel(15, 119), clBlack);
    EXPECT_EQ(c.Pixel(15, 121), clWhite);
    EXPECT_EQ(c.Pen.Width, 2);
}

TEST(Marks, FillCellPaintsExactlyTheInterior) {
    TCanvas c;
    FillCell(c, 2, 3, 0x00AA00);
    const int x = 60, y = 90;
    for (int py = y - 1; py <= y + 30; ++py)
        for (int px = x - 1; px <= x + 30; ++px) {
            const bool inside = px >= x + 1 && px <= x + 28 && py >= y + 1 && py <= y + 28;
            ASSERT_EQ(c.Pixel(px, py), inside ? 0x00AA00u : clWhite) << px << "," << py;
        }
    EXPECT_EQ(c.Pen.Width, 1);
}

TEST(Marks, CrossCellDrawsBothDiagonalsInItsPen) {
    TCanvas thin;
    CrossCell(thin, 1, 1, clRed, 1);
    EXPECT_EQ(At(thin, 1, 1, 0, 0), clRed);
    EXPECT_EQ(At(thin, 1, 1, 15, 15), clRed);
    EXPECT_EQ(At(thin, 1, 1, 29, 29), clRed);
    EXPECT_EQ(At(thin, 1, 1, 30, 30), clWhite);
    EXPECT_EQ(At(thin, 1, 1, 0, 30), clRed);
    EXPECT_EQ(At(thin, 1, 1, 30, 0), clWhite);
    EXPECT_EQ(At(thin, 1, 1, 14, 15), clWhite);

    TCanvas wide;
    CrossCell(wide, 1, 1, clBlack, 2);
    // Each point paints its 2 by 2 square up and to the left, so a row of a
    // diagonal holds three pixels: about two across the stroke.
    for (int dx : {4, 5, 6}) EXPECT_EQ(At(wide, 1, 1, dx, 5), clBlack) << dx;
    EXPECT_EQ(At(wide, 1, 1, 3, 5), clWhite);
    EXPECT_EQ(At(wide, 1, 1, 7, 5), clWhite);
    EXPECT_EQ(At(wide, 1, 1, -1, -1), clBlack);
    EXPECT_EQ(At(wide, 1, 1, 29, 29), clBlack);
    EXPECT_EQ(At(wide, 1, 1, 30, 30), clWhite);
}

TEST(Marks, FrameCellIsABlueSquareInsideTheCell) {
    TCanvas c;
    FillCell(c, 4, 4, clWhite);
    FrameCell(c, 4, 4);
    for (auto [dx, dy] : {std::pair{2, 2}, {1, 1}, {2, 15}, {15, 28}, {28, 28}, {28, 15}, {15, 2}, {1, 27}})
        EXPECT_EQ(At(c, 4, 4, dx, dy), FrameBlue) << dx << "," << dy;
    for (auto [dx, dy] : {std::pair{3, 3}, {15, 15}, {0, 0}, {29, 29}, {15, 26}})
        EXPECT_EQ(At(c, 4, 4, dx, dy), clWhite) << dx << "," << dy;
}

// The glyph pixels of one code drawn alone in cell (0, 0).
TCanvas Glyph(std::int32_t code) {
    TCanvas c;
    DrawGlyph(c, 0, 0, code);
    return c;
}

TEST(Glyphs, ShapesFollowTheirPointTables) {
    const TCanvas ones = Glyph(111);
    // The flag of the 1 and its stem, which stops short of its end point.
    EXPECT_EQ(ones.Pixel(5, 10), clBlack);
    EXPECT_EQ(ones.Pixel(10, 5), clBlack);
    EXPECT_EQ(ones.Pixel(10, 15), clBlack);
    EXPECT_EQ(ones.Pixel(10, 16), clWhite);
    EXPECT_EQ(ones.Pixel(24, 15), clBlack);

    // The fifth point of the 2: one pixel in from the edge in the left slot
    // only.
    const TCanvas twos = Glyph(222);
    EXPECT_EQ(twos.Pixel(6, 15), clBlack);
    EXPECT_EQ(twos.Pixel(5, 15), clWhite);
    EXPECT_EQ(twos.Pixel(12, 15), clBlack);
    EXPECT_EQ(twos.Pixel(19, 15), clBlack);
    EXPECT_EQ(twos.Pixel(10, 15), clWhite);  // the end of the base line

    const TCanvas threes = Glyph(333);
    EXPECT_EQ(threes.Pixel(7, 10), clBlack);
    EXPECT_EQ(threes.Pixel(5, 12), clWhite);
    EXPECT_EQ(threes.Pixel(22, 5), clBlack);

    const TCanvas fours = Glyph(444);
    EXPECT_EQ(fours.Pixel(10, 10), clBlack);
    EXPECT_EQ(fours.Pixel(6, 10), clBlack);
    EXPECT_EQ(fours.Pixel(8, 14), clBlack);
    EXPECT_EQ(fours.Pixel(8, 15), clWhite);

    // Every stroke stays within the three slots.
    for (std::int32_t code : {111, 222, 333, 444}) {
        const TCanvas g = Glyph(code);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (g.Pixel(x, y) != clWhite) {
                    EXPECT_TRUE(y >= 5 && y <= 16 &&
                                ((x >= 5 && x <= 10) || (x >= 12 && x <= 17) || (x >= 19 && x <= 24)))
                        << code << " at " << x << "," << y;
                }
    }
}

TEST(Glyphs, EachDigitGoesToItsSlotAndOtherDigitsLeaveItEmpty) {
    // 423 is 4 in the left slot, 2 in the middle, 3 on the right.
    const TCanvas mixed = Glyph(423), fours = Glyph(444), twos = Glyph(222), threes = Glyph(333);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const TCanvas& expected = x <= 10 ? fours : x <= 17 ? twos : threes;
            ASSERT_EQ(mixed.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
        }
    for (std::int32_t v : {NeutralCell, 0, 5, -111, 999, 50}) {
        const TCanvas g = Glyph(v);
        for (TColor p : g.Pixels()) ASSERT_EQ(p, clWhite) << v;
    }
    // Only the digits 1..4 are drawn: 705 has none, 401 has the 4 and the 1.
    const TCanvas partial = Glyph(401);
    EXPECT_EQ(partial.Pixel(10, 10), clBlack);
    EXPECT_EQ(partial.Pixel(24, 15), clBlack);
    for (int y = 0; y < 30; ++y)
        for (int x = 12; x <= 17; ++x) ASSERT_EQ(partial.Pixel(x, y), clWhite);
}

TEST(HintBoard, AProposedChipBringsTheGridAndItsStockColourWithRedForOne) {
    TCanvas hint;
    TStock stock = FullStock();
    DrawHintChip(hint, ChipIndex(111), stock);
    EXPECT_EQ(hint.Pixel(30, 100), clBlack);  // the grid came with it
    EXPECT_EQ(FillOf(hint, 0, 0), CountColour(8));
    EXPECT_EQ(At(hint, 0, 0, 10, 5), clBlack);  // its glyph

    // 111 alone among its partners: count 1 stays red here.
    for (std::int32_t partner : {112, 121, 122, 211, 212, 221, 222}) stock[ChipIndex(partner)] = UsedChip;
    ClearImage(hint);
    DrawHintChip(hint, ChipIndex(111), stock);
    EXPECT_EQ(FillOf(hint, 0, 0), clRed);
    EXPECT_EQ(FillOf(hint, 1, 0), clWhite);  // nothing else proposed

    // A chip index beyond the stock draws the grid and nothing more.
    TCanvas odd;
    DrawHintChip(odd, 64, stock);
    DrawHintChip(odd, -1, stock);
    EXPECT_EQ(FillOf(odd, 0, 0), clWhite);
}

}  // namespace
}  // namespace kvadrilon
