/*
 * Converts typed text to a 32-bit integer in one pass from left to right: blanks, sign, $ marker,
 * then digits added up in a wider type. Whatever it rejects ends in the same PlatformError,
 * quoting the whole text.
 */
#include "toolkit/platform.h"

#include <cstdint>

namespace kvadrilon {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int StrToInt(const std::string& text) {
    const auto invalid = [&text]() { return PlatformError("'" + text + "' is not a valid integer value"); };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    bool hex = false;
    if (i < text.size() && text[i] == '$') {
        hex = true;
        ++i;
    }
    // Catches empty text, blanks alone, a lone sign and a lone $, which would skip the digit loop
    // and read as 0.
    if (i == text.size()) throw invalid();

    // Decimal values must fit the signed range; hexadecimal ones may use all
    // 32 bits, $FFFFFFFF being -1, as the toolkit reads them.
    const std::int64_t limit = hex ? 0xFFFFFFFFLL : (negative ? 2147483648LL : 2147483647LL);
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        // Blanks count only in front: "12 " is refused here.
        if (d < 0) throw invalid();
        value = value * (hex ? 16 : 10) + d;
        // Tested after each digit, so value stays below 2^36 and cannot overflow its 64 bits
        // however long the text is.
        if (value > limit) throw invalid();
    }
    if (negative) value = -value;
    // Keeps the low 32 bits: $FFFFFFFF is 4294967295 here and comes out as -1.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

}  // namespace kvadrilon
