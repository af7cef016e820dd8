#include "solver/complete_boards.h"

namespace kvadrilon {

namespace {

constexpr int DigitOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

int ChipOfDigits(const int d[3]) { return (d[0] - 1) * 16 + (d[1] - 1) * 4 + (d[2] - 1); }

// Every chip under every chip symmetry, worked out once.
struct TurnedChips {
    std::int8_t chip[ChipSymmetryCount][64];
    TurnedChips() {
        for (int s = 0; s < ChipSymmetryCount; ++s)
            for (int k = 0; k < 64; ++k) {
                int d[3];
                for (int a = 0; a < 3; ++a) {
                    d[a] = ChipDigit(k, DigitOrders[s % 6][a]);
                    if ((s / 6) >> a & 1) d[a] = 5 - d[a];
                }
                chip[s][k] = static_cast<std::int8_t>(ChipOfDigits(d));
            }
    }
};

const TurnedChips& Turned() {
    static const TurnedChips turned;
    return turned;
}

// Visits every turned known board of the type; stops when visit returns true.
template <class Visit>
void ForEachTurnedBoard(int type, Visit&& visit) {
    ChipLayout layout;
    for (int k = 0; k < KnownBoardCount(type); ++k) {
        const auto& board = KnownBoard(type, k);
        for (int b = 0; b < BoardSymmetryCount(type); ++b)
            for (int s = 0; s < ChipSymmetryCount; ++s) {
                for (int c = 0; c < 64; ++c) layout[c] = Turned().chip[s][ChipIndex(board[TurnCell(type, b, c)])];
                if (visit(layout)) return;
            }
    }
}

}  // namespace

void ForEachKnownLayout(int type, const std::function<bool(const ChipLayout&)>& visit) {
    ForEachTurnedBoard(type, visit);
}

int TurnChip(int symmetry, int chip) { return Turned().chip[symmetry][chip]; }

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
