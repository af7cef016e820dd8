#include "ui/cell_size.h"
#include "ui/drawing.h"

namespace kvadrilon {
namespace {

struct GlyphPoint {
    int x, y;
};

struct GlyphShape {
    int count;
    GlyphPoint points[7];
};

// Shapes[digit - 1][slot], points relative to the cell's corner; slot 0 is
// the hundreds digit.  The three slots are written out rather than derived by
// a shift: the fifth point of the 2 sits one pixel in from the slot's edge in
// the left slot only, and the stem of the 1 reaches one pixel lower than the
// other shapes.  Both are how the glyphs have always looked.
constexpr GlyphShape Shapes[4][3] = {
    {
        {3, {{5, 10}, {10, 5}, {10, 16}}},
        {3, {{12, 10}, {17, 5}, {17, 16}}},
        {3, {{19, 10}, {24, 5}, {24, 16}}},
    },
    {
        {6, {{5, 7}, {6, 5}, {10, 5}, {10, 7}, {6, 15}, {10, 15}}},
        {6, {{12, 7}, {13, 5}, {17, 5}, {17, 7}, {12, 15}, {17, 15}}},
        {6, {{19, 7}, {20, 5}, {24, 5}, {24, 7}, {19, 15}, {24, 15}}},
    },
    {
        {7, {{5, 8}, {8, 5}, {10, 7}, {7, 10}, {10, 13}, {8, 15}, {5, 12}}},
        {7, {{12, 8}, {15, 5}, {17, 7}, {14, 10}, {17, 13}, {15, 15}, {12, 12}}},
        {7, {{19, 8}, {22, 5}, {24, 7}, {21, 10}, {24, 13}, {22, 15}, {19, 12}}},
    },
    {
        {4, {{10, 10}, {5, 10}, {8, 5}, {8, 15}}},
        {4, {{17, 10}, {12, 10}, {15, 5}, {15, 15}}},
        {4, {{24, 10}, {19, 10}, {22, 5}, {22, 15}}},
    },
};

}  // namespace

void DrawGlyph(TCanvas& image, int column, int row, std::int32_t code) {
    DrawGlyph(image, column, row, code, clWhite, DrawingStyle{});
}

void DrawGlyph(TCanvas& image, int column, int row, std::int32_t code, TColor fill, const DrawingStyle& style) {
    const int x = CellSize * column, y = CellSize * row;
    image.Pen.Color = style.LegibleDigits ? DigitColour(fill) : clBlack;
    // A pen two wide paints each point's square up and to the left, so the
    // legible shapes stay within a pixel of the plain ones.
    image.Pen.Width = style.LegibleDigits ? 2 : 1;
    const std::int32_t digits[3] = {code / 100, (code / 10) % 10, code % 10};
    for (int slot = 0; slot < 3; ++slot) {
        // Anything but 1..4 (777, a stray number) leaves its slot empty.
        if (digits[slot] < 1 || digits[slot] > 4) continue;
        const GlyphShape& shape = Shapes[digits[slot] - 1][slot];
        image.MoveTo(x + shape.points[0].x, y + shape.points[0].y);
        for (int p = 1; p < shape.count; ++p) image.LineTo(x + shape.points[p].x, y + shape.points[p].y);
        // LineTo leaves the end point unpainted; a two-pixel stroke ends
        // square on it instead of a pixel short.
        if (style.LegibleDigits) {
            const GlyphPoint& end = shape.points[shape.count - 1];
            image.LineTo(x + end.x + 1, y + end.y);
        }
    }
}

}  // namespace kvadrilon
