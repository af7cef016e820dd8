/*
 * Checks pixel by pixel how the canvas draws straight lines on its 240 by 240 raster, which starts
 * out white. Single lines come first: which pixels they cover, where they leave the pen and how
 * they are cut at the edges. Pens two pixels wide follow, first with fixed coordinates and then
 * against a thin line grown by hand. That last comparison takes the thin line as its reference, so
 * it means something only while the width-1 tests pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "toolkit/canvas.h"

namespace kvadrilon {
namespace {

// Any colour but white would do, since PaintedCount takes every pixel that is not white as
// painted.
constexpr TColor Ink = 0x123456;

// Counts pixels, not strokes: one painted twice still counts once.
int PaintedCount(const TCanvas& c) {
    int n = 0;
    for (TColor p : c.Pixels()) n += p != clWhite;
    return n;
}

TEST(Canvas, LineToLeavesItsEndPointAndMovesThePen) {
    struct Case {
        int x0, y0, x1, y1;
    };
    // Horizontal, vertical, both diagonals, steep and shallow, both directions.
    const Case cases[] = {{10, 10, 20, 10}, {20, 10, 10, 10}, {10, 10, 10, 30}, {10, 30, 10, 10},
                          {5, 5, 25, 25},   {25, 5, 5, 25},   {10, 7, 6, 15},   {5, 7, 6, 5}};
    for (const Case& k : cases) {
        TCanvas c;
        c.Pen.Color = Ink;
        c.MoveTo(k.x0, k.y0);
        c.LineTo(k.x1, k.y1);
        SCOPED_TRACE(::testing::Message() << k.x0 << "," << k.y0 << " -> " << k.x1 << "," << k.y1);
        EXPECT_EQ(c.Pixel(k.x0, k.y0), Ink);
        EXPECT_EQ(c.Pixel(k.x1, k.y1), clWhite);
        // A line has one pixel per step along its longer axis, without the end point. From 10,7 to
        // 6,15 the distances are 4 and 8, so 8 pixels are painted.
        EXPECT_EQ(PaintedCount(c), std::max(std::abs(k.x1 - k.x0), std::abs(k.y1 - k.y0)));
        EXPECT_EQ(c.PenX(), k.x1);
        EXPECT_EQ(c.PenY(), k.y1);
    }
}

TEST(Canvas, MoveToPaintsNothingAndAZeroLineNeither) {
    TCanvas c;
    c.Pen.Color = Ink;
    c.MoveTo(50, 50);
    c.LineTo(50, 50);
    EXPECT_EQ(PaintedCount(c), 0);
}

TEST(Canvas, PolylineCornersArePaintedOnce) {
    TCanvas c;
    c.Pen.Color = Ink;
    c.MoveTo(10, 10);
    c.LineTo(20, 10);
    c.LineTo(20, 20);
    EXPECT_EQ(c.Pixel(20, 10), Ink);  // painted by the second line's start
    EXPECT_EQ(c.Pixel(20, 20), clWhite);
    // Each side is 10 steps long and leaves out its own end, so the corner belongs to the second
    // line alone and 10 + 10 gives 20.
    EXPECT_EQ(PaintedCount(c), 20);
}

TEST(Canvas, LinesAreClippedToTheRaster) {
    TCanvas c;
    c.Pen.Color = Ink;
    // The last column is 239, so this line runs just beyond the raster.
    c.MoveTo(240, 0);
    c.LineTo(240, 240);  // wholly outside with a width-1 pen
    EXPECT_EQ(PaintedCount(c), 0);
    c.MoveTo(-20, 100);
    c.LineTo(300, 100);
    EXPECT_EQ(PaintedCount(c), 240);
    // Row 100 is already painted, so the diagonal is checked at the two corners it must reach and
    // not by a count.
    c.MoveTo(-10, -10);
    c.LineTo(250, 250);
    EXPECT_EQ(c.Pixel(0, 0), Ink);
    EXPECT_EQ(c.Pixel(239, 239), Ink);
}

TEST(Canvas, WidthTwoIsATwoPixelStrokeTowardTheTopLeft) {
    TCanvas c;
    c.Pen.Color = Ink;
    c.Pen.Width = 2;
    c.MoveTo(30, 0);
    c.LineTo(30, 240);
    EXPECT_EQ(c.Pixel(29, 100), Ink);
    EXPECT_EQ(c.Pixel(30, 100), Ink);
    EXPECT_EQ(c.Pixel(28, 100), clWhite);
    EXPECT_EQ(c.Pixel(31, 100), clWhite);
    EXPECT_EQ(c.Pixel(30, 239), Ink);

    // A fresh canvas, so that the count below covers this line alone: 40 columns, 0 to 39, in rows
    // 59 and 60 make 80.
    TCanvas h;
    h.Pen.Color = Ink;
    h.Pen.Width = 2;
    h.MoveTo(0, 60);
    h.LineTo(40, 60);
    EXPECT_EQ(h.Pixel(10, 59), Ink);
    EXPECT_EQ(h.Pixel(10, 60), Ink);
    EXPECT_EQ(h.Pixel(10, 61), clWhite);
    EXPECT_EQ(h.Pixel(39, 60), Ink);
    EXPECT_EQ(h.Pixel(40, 60), clWhite);
    EXPECT_EQ(PaintedCount(h), 80);

    // The outer lines keep their inner half.
    TCanvas edge;
    edge.Pen.Width = 2;
    edge.Pen.Color = Ink;
    edge.MoveTo(240, 0);
    edge.LineTo(240, 240);
    // The stroke covers columns 239 and 240; only the first lies on the raster, which leaves 240
    // pixels.
    EXPECT_EQ(PaintedCount(edge), 240);
    EXPECT_EQ(edge.Pixel(239, 0), Ink);
}

// A width-2 line is the width-1 line with every pixel grown to the square
// reaching one pixel to the left and up, whatever the direction.  Clipped
// lines are among the cases where the points outside grow only further out;
// a point on column or row 240 reaches back into 239 (WidthTwoIsATwoPixel...).
TEST(Canvas, WideLinesAreTheThinLineGrownToThePenSquare) {
    struct Case {
        int x0, y0, x1, y1;
    };
    const Case cases[] = {{10, 10, 40, 10},    {40, 10, 10, 10},   {10, 10, 10, 40},   {10, 40, 10, 10},
                          {0, 0, 30, 30},      {30, 30, 0, 0},     {0, 30, 30, 0},     {10, 7, 6, 15},
                          {-5, 100, 245, 100}, {239, 0, 239, 240}, {0, 239, 240, 239}, {-40, 230, 200, -10}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.x0 << "," << k.y0 << " -> " << k.x1 << "," << k.y1);
        TCanvas thin, wide;
        thin.Pen.Color = wide.Pen.Color = Ink;
        wide.Pen.Width = 2;
        thin.MoveTo(k.x0, k.y0);
        thin.LineTo(k.x1, k.y1);
        wide.MoveTo(k.x0, k.y0);
        wide.LineTo(k.x1, k.y1);
        // Row by row, true where the wide line must paint. A thin pixel at 10,10 marks columns 9
        // and 10 in rows 9 and 10; at the left or top edge the square is cut off at 0.
        std::array<bool, 240 * 240> expected{};
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 240; ++x)
                if (thin.Pixel(x, y) == Ink)
                    for (int py = std::max(y - 1, 0); py <= y; ++py)
                        for (int px = std::max(x - 1, 0); px <= x; ++px) expected[py * 240 + px] = true;
        // Both directions are compared, so a missing pixel and a surplus one both fail. ASSERT
        // ends the test at the first difference instead of reporting thousands.
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 240; ++x) ASSERT_EQ(wide.Pixel(x, y) == Ink, expected[y * 240 + x]) << x << "," << y;
    }
}

}  // namespace
}  // namespace kvadrilon
