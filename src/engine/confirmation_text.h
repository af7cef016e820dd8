// What the confirmation asks the player before a long search goes on.
#pragma once

#include <string>

namespace kvadrilon::engine {

// atTarget: a chain of the full depth is known; variants: the branching
// product in thousands, as BranchProduct::ThousandsText gives it.
std::string ConfirmationText(bool atTarget, const std::string& variants);

}  // namespace kvadrilon::engine
