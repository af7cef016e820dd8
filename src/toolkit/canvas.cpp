#include "toolkit/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace kvadrilon {

// The pen's footprint.  A width-1 pen paints the one pixel of each point of
// the line.  A width-2 pen paints, for each such point (x, y), the 2 by 2
// square (x-1..x, y-1..y): a stroke two pixels wide whose centre lies on the
// line, the extra pixel going to the left and upward.  So the grid line at
// x = 30 covers columns 29 and 30, meeting the 28-pixel cell interiors
// (31..58) without a white seam, and the outer grid lines at 0 and 240 show
// one pixel each (column 0 and column 239) inside the raster.  The square
// footprint also closes the corners of a polyline.  Wider pens grow the square
// the same way: width w covers x-(w/2)..x+(w-1)/2.  The end point is never
// a point of the line, but on a wide line drawn leftward or upward its pixel
// lies within the square of the point before it.
void TCanvas::Plot(int x, int y) {
    if (Pen.Width <= 1) {
        if (x >= 0 && x < Width && y >= 0 && y < Height) pixels_[static_cast<std::size_t>(y) * Width + x] = Pen.Color;
        return;
    }
    const int w = Pen.Width;
    const int x0 = std::max(x - w / 2, 0), x1 = std::min(x + (w - 1) / 2, Width - 1);
    const int y0 = std::max(y - w / 2, 0), y1 = std::min(y + (w - 1) / 2, Height - 1);
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) pixels_[static_cast<std::size_t>(py) * Width + px] = Pen.Color;
}

// The end point stays unpainted, so that a polyline paints each of its
// corners once and a line from (x, 0) to (x, 240) covers rows 0..239 exactly.
void TCanvas::LineTo(int x, int y) {
    const int fromX = penX_, fromY = penY_;
    penX_ = x;
    penY_ = y;
    ++version_;
    const int dx = x - fromX, dy = y - fromY;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return;

    // Straight runs are what the fills and the grid are made of: paint them
    // as one rectangle of the pen's footprint.
    if (dx == 0 || dy == 0) {
        const int w = Pen.Width < 1 ? 1 : Pen.Width;
        const int lastX = dx > 0 ? x - 1 : dx < 0 ? x + 1 : x;
        const int lastY = dy > 0 ? y - 1 : dy < 0 ? y + 1 : y;
        const int left = std::max(std::min(fromX, lastX) - w / 2, 0);
        const int right = std::min(std::max(fromX, lastX) + (w - 1) / 2, Width - 1);
        const int top = std::max(std::min(fromY, lastY) - w / 2, 0);
        const int bottom = std::min(std::max(fromY, lastY) + (w - 1) / 2, Height - 1);
        if (left > right || top > bottom) return;
        const TColor colour = Pen.Color;
        TColor* line = pixels_.data() + static_cast<std::size_t>(top) * Width + left;
        if (left == right) {
            for (int py = top; py <= bottom; ++py, line += Width) *line = colour;
        } else {
            for (int py = top; py <= bottom; ++py, line += Width) std::fill(line, line + (right - left + 1), colour);
        }
        return;
    }

    // Bresenham: one point per step of the longer axis; the shorter axis
    // advances when the accumulated error passes half a pixel.
    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    const int ax = std::abs(dx), ay = std::abs(dy);
    int px = fromX, py = fromY;
    if (ax >= ay) {
        int error = 2 * ay - ax;
        for (int i = 0; i < steps; ++i) {
            Plot(px, py);
            if (error > 0) {
                py += sy;
                error -= 2 * ax;
            }
            error += 2 * ay;
            px += sx;
        }
    } else {
        int error = 2 * ax - ay;
        for (int i = 0; i < steps; ++i) {
            Plot(px, py);
            if (error > 0) {
                px += sx;
                error -= 2 * ay;
            }
            error += 2 * ax;
            py += sy;
        }
    }
}

}  // namespace kvadrilon
