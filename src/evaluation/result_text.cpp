/*
 * Words a result by its sign, except that below -1, say -2, reads "Yes".
 */
#include "evaluation/result_text.h"

namespace kvadrilon {

std::string ResultText(std::int32_t result) {
    if (result > 0) return std::to_string(result);
    if (result == 0) return "No";
    if (result == -1) return "x";
    return "Yes";
}

}  // namespace kvadrilon
