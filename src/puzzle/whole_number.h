// Whole numbers in the puzzles' small text formats (the remembered game,
// the statistics in the settings): decimal digits only, no sign, no blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kvadrilon {

// The number when text is 1 to 18 digits and it lies in from..to.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text, std::int64_t from, std::int64_t to);

}  // namespace kvadrilon
