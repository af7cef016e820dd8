// A 240 by 240 raster that stands in for an image control's drawing surface:
// pixels are COLORREF values (0x00BBGGRR, low byte red), drawn only through a
// pen (colour, width) with MoveTo and LineTo.
#pragma once

#include <array>
#include <cstdint>

namespace kvadrilon {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;

class TCanvas {
public:
    static constexpr int Width = 240;
    static constexpr int Height = 240;

    struct TPen {
        TColor Color = clBlack;
        int Width = 1;
    };
    TPen Pen;

    TCanvas() { pixels_.fill(clWhite); }

    void MoveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
    }
    // Draws from the pen position to (x, y), leaving (x, y) itself unpainted,
    // clipped to the raster; the pen position becomes (x, y).
    void LineTo(int x, int y);

    int PenX() const { return penX_; }
    int PenY() const { return penY_; }
    TColor Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * Width + x]; }
    const std::array<TColor, Width * Height>& Pixels() const { return pixels_; }
    // Grows with every line drawn, so that a view knows when to show the
    // raster anew.
    std::uint64_t Version() const { return version_; }

private:
    void Plot(int x, int y);

    int penX_ = 0;
    int penY_ = 0;
    std::uint64_t version_ = 0;
    std::array<TColor, Width * Height> pixels_;
};

}  // namespace kvadrilon
