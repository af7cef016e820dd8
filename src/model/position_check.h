// The four position invariants: the border ring is 0; every playable cell
// holds 0, a chip code or NeutralCell; stock entry i holds ChipCode(i) or 1;
// a used chip lies on exactly one cell and a free chip on none.
#pragma once

#include "model/chips.h"

namespace kvadrilon {

struct PositionFault {
    enum class Kind {
        None,
        BorderNotEmpty,   // entry [a][b] of the ring, value
        BadCellValue,     // cell, value
        BadStockEntry,    // chip, value
        ChipOnTwoCells,   // chip, cell, otherCell (the first cell it lies on)
        FreeChipOnBoard,  // chip, cell
        UsedChipNowhere,  // chip
    };
    Kind kind = Kind::None;
    std::int32_t cell = -1;       // cell index
    std::int32_t otherCell = -1;  // cell index
    std::int32_t chip = -1;       // chip index
    std::int32_t value = 0;

    explicit operator bool() const { return kind != Kind::None; }
};

// The first broken invariant, in the order above and in cell or chip order
// within each; Kind::None when the position is sound.
PositionFault CheckPosition(const TBoard& board, const TStock& stock);

}  // namespace kvadrilon
