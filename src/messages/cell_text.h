// How the player sees a board cell: column and row counted from 1, "3:5".
#pragma once

#include <string>

namespace kvadrilon {

inline std::string CellText(int column, int row) { return std::to_string(column + 1) + ":" + std::to_string(row + 1); }

}  // namespace kvadrilon
