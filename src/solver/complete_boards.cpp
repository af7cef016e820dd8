/*
 * Turns the kept boards by every board symmetry and every chip symmetry and hands each result to a
 * visitor. ForEachTurnedBoard is the one loop behind both ForEachKnownLayout and KnownCompletion;
 * the chip turns come from a table built on first use.
 */
#include "solver/complete_boards.h"

namespace kvadrilon {

namespace {

// Every chip under every chip symmetry, worked out once.
struct TurnedChips {
    std::int8_t chip[ChipSymmetryCount][64];
    TurnedChips() {
        // Numbers the symmetries with s % 6 running fastest: s = 8 gives 2 * 8 + 1 = 17 as the
        // model's number.
        for (int s = 0; s < ChipSymmetryCount; ++s)
            for (int k = 0; k < 64; ++k)
                chip[s][k] = static_cast<std::int8_t>(ChipIndex(TurnChipCode((s % 6) * 8 + s / 6, ChipCode(k))));
    }
};

const TurnedChips& Turned() {
    static const TurnedChips turned;
    return turned;
}

// Visits every turned known board of the type; stops when visit returns true.
template <class Visit>
void ForEachTurnedBoard(NeighbourhoodType type, Visit&& visit) {
    ChipLayout layout;
    for (int k = 0; k < KnownBoardCount(type); ++k) {
        const auto& board = KnownBoard(type, k);
        for (int b = 0; b < BoardSymmetryCount(type); ++b) {
            // The cells are turned once per board symmetry; the inner loop then only looks chips
            // up in the table.
            int turned[64];
            for (int c = 0; c < 64; ++c) turned[c] = ChipIndex(board[TurnCell(type, b, c)]);
            for (int s = 0; s < ChipSymmetryCount; ++s) {
                for (int c = 0; c < 64; ++c) layout[c] = Turned().chip[s][turned[c]];
                if (visit(layout)) return;
            }
        }
    }
}

}  // namespace

void ForEachKnownLayout(NeighbourhoodType type, const std::function<bool(const ChipLayout&)>& visit) {
    ForEachTurnedBoard(type, visit);
}

int TurnChip(int symmetry, int chip) { return Turned().chip[symmetry][chip]; }

// Stops at the first turned board that agrees with all laid chips. With none laid the first board
// visited is taken; on false, layout is left as it was.
bool KnownCompletion(const CompletionTask& task, ChipLayout& layout) {
    int laidCells[64], laidChips[64], n = 0;
    for (int c = 0; c < 64; ++c) {
        const std::int32_t v = Cell(task.board, CellX(c), CellY(c));
        if (IsChipCode(v)) laidCells[n] = c, laidChips[n++] = ChipIndex(v);
    }
    bool found = false;
    ForEachTurnedBoard(task.type, [&](const ChipLayout& turned) {
        for (int i = 0; i < n; ++i)
            if (turned[laidCells[i]] != laidChips[i]) return false;
        layout = turned;
        found = true;
        return true;
    });
    return found;
}

}  // namespace kvadrilon
