// Positions for tests: the complete boards of tests/data (all 64 chips laid,
// every neighbour pair compatible) and random legal positions.
#pragma once

#include <fstream>
#include <initializer_list>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "chip_moves.h"
#include "model/chips.h"
#include "model/move.h"
#include "model/rules.h"

namespace kvadrilon::testing {

inline std::string TestDataPath(const std::string& name) { return std::string(KV_TEST_DATA) + "/" + name; }

struct TestPosition {
    TBoard board{};
    TStock stock = FullStock();
};

// The complete board for a neighbourhood type (4, 6 or 8); rows top to bottom.
inline TestPosition CompleteBoard(int type) {
    std::ifstream in(TestDataPath("complete-type" + std::to_string(type) + ".txt"));
    if (!in) throw std::runtime_error("missing complete board " + std::to_string(type));
    TestPosition p;
    std::string line;
    int row = 0;
    while (row < 8 && std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        for (int col = 0; col < 8; ++col) {
            int code = 0;
            cells >> code;
            Cell(p.board, col, row) = code;
            p.stock[ChipIndex(code)] = UsedChip;
        }
        ++row;
    }
    return p;
}

// The empty position with the chips laid on the cells given: {cell, code}.
inline TestPosition Laid(std::initializer_list<std::pair<int, int>> chips) {
    TestPosition p;
    for (const auto& [cell, code] : chips) LayMove(p.board, p.stock, TMove{cell, code});
    return p;
}

// Lifts the chips of the given cells back into the stock.
inline void Lift(TestPosition& p, std::initializer_list<int> cells) {
    for (int c : cells) LiftChip(p.board, p.stock, CellX(c), CellY(c), p.board, p.stock);
}

// The complete board of the type with `lifted` chips lifted, from the last
// cell back or scattered (the same cells every time for the same arguments):
// complete chains exist, so a search has a real tree to walk.
inline TestPosition LiftedCompleteBoard(int type, int lifted, bool scattered) {
    TestPosition p = CompleteBoard(type);
    std::mt19937_64 rng(static_cast<std::uint64_t>(lifted * 10 + type));
    for (int n = 0, c = 63; n < lifted;) {
        const int cell = scattered ? static_cast<int>(rng() % 64) : c--;
        if (Cell(p.board, CellX(cell), CellY(cell)) == 0) continue;
        LiftChip(p.board, p.stock, CellX(cell), CellY(cell), p.board, p.stock);
        ++n;
    }
    return p;
}

// A position reached by up to `moves` random legal moves from the start.
inline TestPosition RandomPosition(std::mt19937_64& rng, int type, int moves) {
    TestPosition p;
    for (int m = 0; m < moves; ++m) {
        int options[64], n = 0;
        for (int c = 0; c < 64; ++c)
            if (Cell(p.board, CellX(c), CellY(c)) == 0 &&
                CandidateChips(TypeOfKeyOrFirst(type), p.stock, p.board, CellX(c), CellY(c)) != 0)
                options[n++] = c;
        if (n == 0) break;
        const int cell = options[rng() % n];
        TChipSet cand = CandidateChips(TypeOfKeyOrFirst(type), p.stock, p.board, CellX(cell), CellY(cell));
        int pick = static_cast<int>(rng() % ChipCount(cand));
        while (pick-- > 0) cand &= cand - 1;
        const int chip = LowestChip(cand);
        PlaceChip(p.board, p.stock, CellX(cell), CellY(cell), ChipCode(chip), p.board, p.stock);
    }
    return p;
}

}  // namespace kvadrilon::testing
