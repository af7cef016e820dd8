// Random evaluation requests for comparing the engine with the plain form.
#pragma once

#include <random>
#include <sstream>
#include <string>

#include "engine/search.h"
#include "model/chips.h"
#include "model/rules.h"
#include "neighbourhood_types.h"
#include "test_positions.h"

namespace kvadrilon::testing {

// A request for the engine from the start cell (x, y), counted from 0.
inline SearchRequest RequestOf(const TestPosition& p, int type, int x, int y, int depth) {
    // Threads and ShareAfterCells keep their defaults; a test that wants several threads sets them
    // afterwards.
    SearchRequest request;
    request.Board = p.board;
    request.Stock = p.stock;
    request.Column = x;
    request.Row = y;
    request.Neighbourhood = TypeOfKeyOrFirst(type);
    request.Depth = depth;
    return request;
}

// The type is kept as the plain form's integer key, and RequestOf turns it into the engine's type.
// The cell counts from 0, while the proposals in the outputs count from 1.
struct SearchCase {
    TestPosition position;
    int type = 4;
    int x = 0, y = 0;
    int depth = 1;
    bool answer = true;  // the reply to the confirmation
    std::string kind;
};

// Random legal moves using only the chips of `allowed`.
inline TestPosition RandomPositionOf(std::mt19937_64& rng, int type, int moves, TChipSet allowed) {
    TestPosition p;
    for (int m = 0; m < moves; ++m) {
        int options[64], n = 0;
        for (int c = 0; c < 64; ++c)
            if (Cell(p.board, CellX(c), CellY(c)) == 0 &&
                (CandidateChips(TypeOfKeyOrFirst(type), p.stock, p.board, CellX(c), CellY(c)) & allowed) != 0)
                options[n++] = c;
        // No empty cell takes an allowed chip any more, so the position may hold fewer chips than
        // moves asks for. Past this point the chosen cell has at least one candidate, and the
        // remainder by ChipCount below never divides by zero.
        if (n == 0) break;
        const int cell = options[rng() % n];
        TChipSet cand = CandidateChips(TypeOfKeyOrFirst(type), p.stock, p.board, CellX(cell), CellY(cell)) & allowed;
        // Each step of the loop clears the lowest set bit, which leaves the picked chip lowest.
        // From bits 1, 2 and 4 with pick 1, bit 1 goes and chip 2 is placed.
        int pick = static_cast<int>(rng() % ChipCount(cand));
        while (pick-- > 0) cand &= cand - 1;
        PlaceChip(p.board, p.stock, CellX(cell), CellY(cell), ChipCode(LowestChip(cand)), p.board, p.stock);
    }
    return p;
}

// Chips whose first two digits agree: swapping those digits keeps every
// compatibility, so on a board of such chips a candidate and its mirror image
// leave the same open cells, and their scores tie or nearly tie.
inline TChipSet MirrorSymmetricChips() {
    // Compares the hundreds digit with the tens digit: 112 is kept (1 and 1), 121 is not (1 and
    // 2).
    TChipSet set = 0;
    for (int i = 0; i < 64; ++i)
        if (ChipCode(i) / 100 == (ChipCode(i) / 10) % 10) set |= TChipSet{1} << i;
    return set;
}

inline int RandomEmptyCell(std::mt19937_64& rng, const TBoard& board) {
    int cells[64], n = 0;
    for (int c = 0; c < 64; ++c)
        if (Cell(board, CellX(c), CellY(c)) == 0) cells[n++] = c;
    // With no empty cell left this returns any of the 64, so a caller that needs an empty one must
    // check the cell again.
    return n == 0 ? static_cast<int>(rng() % 64) : cells[rng() % n];
}

inline SearchCase RandomSearchCase(std::mt19937_64& rng) {
    // The order of the draws is part of the result: adding, removing or moving one changes every
    // later request from the same seed.
    SearchCase s;
    s.type = TypeKeys[rng() % TypeKeys.size()];
    const int roll = static_cast<int>(rng() % 100);
    if (roll < 70) {
        s.kind = "random";
        s.position = RandomPosition(rng, s.type, 1 + static_cast<int>(rng() % 60));
    } else if (roll < 90) {
        s.kind = "symmetric";
        s.position = RandomPositionOf(rng, s.type, 1 + static_cast<int>(rng() % 16), MirrorSymmetricChips());
    } else {
        s.kind = "complete";
        s.position = CompleteBoard(s.type);
        // An upper bound, since the same cell may be drawn twice.
        const int lifts = 1 + static_cast<int>(rng() % 9);
        for (int k = 0; k < lifts; ++k) {
            const int c = static_cast<int>(rng() % 64);
            LiftChip(s.position.board, s.position.stock, CellX(c), CellY(c), s.position.board, s.position.stock);
        }
    }
    if (rng() % 4 == 0) {
        s.kind += "+neutral";
        for (int k = 1 + static_cast<int>(rng() % 3); k > 0; --k) {
            // Drawn afresh each time, as the cell filled before no longer counts as empty. On a
            // full board the check below keeps a placed chip from being overwritten.
            const int c = RandomEmptyCell(rng, s.position.board);
            if (Cell(s.position.board, CellX(c), CellY(c)) == 0)
                Cell(s.position.board, CellX(c), CellY(c)) = NeutralCell;
        }
    }
    // One start in four is any cell at all, so occupied and neutral starts are tried too.
    const int start = rng() % 4 == 0 ? static_cast<int>(rng() % 64) : RandomEmptyCell(rng, s.position.board);
    s.x = CellX(start);
    s.y = CellY(start);
    const int d = static_cast<int>(rng() % 100);
    // Shallow depths are the common ones: 55 draws in 100 give 1 to 3, and the last 10 spread over
    // 7 to 20. A draw of 60, for example, gives depth 4.
    s.depth = d < 15   ? 1
              : d < 35 ? 2
              : d < 55 ? 3
              : d < 70 ? 4
              : d < 80 ? 5
              : d < 90 ? 6
                       : 7 + static_cast<int>(rng() % 14);
    s.answer = rng() % 2 == 0;
    return s;
}

inline std::string Describe(const SearchCase& s) {
    std::ostringstream text;
    text << s.kind << " type " << s.type << " cell " << s.x << ":" << s.y << " depth " << s.depth << " answer "
         << (s.answer ? "continue" : "cancel") << "\n";
    // One line of text for each y, so the board reads with x running to the right.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) text << ' ' << Cell(s.position.board, x, y);
        text << '\n';
    }
    return text.str();
}

}  // namespace kvadrilon::testing
