#include "puzzle/whole_number.h"

namespace kvadrilon {

std::optional<std::int64_t> ParseWholeNumber(std::string_view text, std::int64_t from, std::int64_t to) {
    // 18 digits stay below 2^63, so the sum below never overflows.
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < from || value > to) return std::nullopt;
    return value;
}

}  // namespace kvadrilon
