// How the result grid shows a chip's result, in the window and in
// kvadrilon-cli evaluate alike.
#pragma once

#include <cstdint>
#include <string>

namespace kvadrilon {

// A chip's result in the grid (SearchOutput::ChipResults): a score as its
// number; "No" for a chip that fits the cell but begins no complete chain,
// "x" for one that does not fit (or a cancelled search), "Yes" for one
// whose chain the depth covers to the last free chip.
std::string ResultText(std::int32_t result);

}  // namespace kvadrilon
