#include <cmath>

#include "ui/drawing.h"

namespace kvadrilon {
namespace {

// Counts 1 and 2 share red, and 13..17 alternate dark and bright greens; the
// table is kept as the players know it, not smoothed.
constexpr TColor CountColours[27] = {
    0x0000FF, 0x0000FF, 0x0024FF, 0x0049FF, 0x006DFF, 0x009CFF, 0x00C8FF, 0x00FFFF, 0x00FFC0,
    0x00FF80, 0x00FF40, 0x00FF00, 0x037200, 0x05E800, 0x085E00, 0x0AD400, 0x0D4A00, 0xFF0000,
    0xFF1C1C, 0xFF3838, 0xFF5555, 0xFF7171, 0xFF8E8E, 0xFFAAAA, 0xFFC6C6, 0xFFE3E3, 0xFFFFFF,
};

}  // namespace

TColor CountColour(int count) {
    // The drawing asks only for 1..27; anything else is held to the ends of
    // the scale rather than read past the table.
    if (count < 1) count = 1;
    if (count > 27) count = 27;
    return CountColours[count - 1];
}

TColor ChipColour(std::int32_t code) {
    if (!IsChipCode(code)) return BlockedCellColour;
    const TColor h = static_cast<TColor>(code / 100), t = static_cast<TColor>((code / 10) % 10),
                 u = static_cast<TColor>(code % 10);
    // Red carries the hundreds digit, green the units, blue the tens.
    const TColor red = 15 + 80 * (h - 1), green = 15 + 80 * (u - 1), blue = 15 + 80 * (t - 1);
    return red | (green << 8) | (blue << 16);
}

namespace {

// The relative luminance of a colour, as contrast ratios are reckoned.
double Luminance(TColor colour) {
    const auto channel = [](TColor v) {
        const double s = static_cast<double>(v & 0xFF) / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour) + 0.7152 * channel(colour >> 8) + 0.0722 * channel(colour >> 16);
}

}  // namespace

// Whichever of the two gives the larger ratio gives at least 4.58 to 1 on
// any colour.
TColor DigitColour(TColor fill) {
    const double l = Luminance(fill);
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? clBlack : clWhite;
}

}  // namespace kvadrilon
