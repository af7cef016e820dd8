/*
 * Judges a finished board in three passes whose order matters. The first compares it with the
 * given position and makes sure that each playable cell holds 777 or a well-formed, unrepeated
 * chip code, so the second can compare the digits of neighbours without meeting an empty cell. The
 * third replays the moves on copies and compares the outcome with the board. The first problem
 * found ends the check.
 */
#include "completion_checker.h"

#include <cstdlib>

#include "model/move.h"

namespace kvadrilon::testing {

namespace {

// Each of the three digits may differ by at most 1: 123 fits 234, but not 143, whose middle digit
// is 2 away.
bool Fit(int a, int b) {
    return std::abs(a / 100 - b / 100) <= 1 && std::abs(a / 10 % 10 - b / 10 % 10) <= 1 &&
           std::abs(a % 10 - b % 10) <= 1;
}

bool IsCode(int v) {
    const int h = v / 100, t = v / 10 % 10, u = v % 10;
    return v >= 111 && v <= 444 && h >= 1 && h <= 4 && t >= 1 && t <= 4 && u >= 1 && u <= 4;
}

std::string At(int x, int y) { return std::to_string(x + 1) + ":" + std::to_string(y + 1); }

}  // namespace

std::string CompletionProblem(NeighbourhoodType type, const TBoard& board, const TStock& stock,
                              const SolveResult& result) {
    if (result.status != SolveStatus::Solved) return "not solved";
    const TBoard& done = result.board;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            if ((a == 0 || a == 9 || b == 0 || b == 9) && done[a][b] != 0) return "border written";
    bool seen[445] = {};
    int emptyCells = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const int before = board[x + 1][y + 1], after = done[x + 1][y + 1];
            if (before == 0) ++emptyCells;
            if (before != 0 && before != after) return "cell " + At(x, y) + " changed";
            if (after == 777) continue;
            if (!IsCode(after)) return "cell " + At(x, y) + " holds " + std::to_string(after);
            if (seen[after]) return "chip " + std::to_string(after) + " twice";
            seen[after] = true;
            // Reads the digits, each less one, in base 4: 234 gives 16 + 8 + 3 = 27, 111 gives 0
            // and 444 gives 63. IsCode has already bounded the digits, so the index stays within
            // the 64 entries.
            const int index = 16 * (after / 100 - 1) + 4 * (after / 10 % 10 - 1) + after % 10 - 1;
            if (before == 0 && stock[index] != after) return "chip " + std::to_string(after) + " was not free";
        }
    // Right, below, above right, below right: each pair once.
    const int dx[] = {1, 0, 1, 1}, dy[] = {0, 1, -1, 1};
    // Only the first `steps` entries of the tables are used, so Six adds the above-right diagonal
    // and Eight both diagonals.
    const int steps = type == NeighbourhoodType::Eight ? 4 : type == NeighbourhoodType::Six ? 3 : 2;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            for (int s = 0; s < steps; ++s) {
                const int X = x + dx[s], Y = y + dy[s];
                if (X < 0 || X > 7 || Y < 0 || Y > 7) continue;
                const int a = done[x + 1][y + 1], b = done[X + 1][Y + 1];
                if (a != 777 && b != 777 && !Fit(a, b)) return At(x, y) + " and " + At(X, Y) + " do not fit";
            }
    if (static_cast<int>(result.moves.size()) != emptyCells) return "wrong number of moves";
    TBoard replay = board;
    TStock replayStock = stock;
    for (const SolveMove& m : result.moves) {
        if (m.cell < 0 || m.cell > 63) return "move off the board";
        // Tested against the position the earlier moves have left, so a right set of moves in an
        // unplayable order is still reported.
        if (CheckMove(type, replay, replayStock, TMove{m.cell, m.chip}) != MoveCheck::Fits)
            return "move " + At(m.cell / 8, m.cell % 8) + "=" + std::to_string(m.chip) + " does not fit";
        LayMove(replay, replayStock, TMove{m.cell, m.chip});
    }
    if (replay != done) return "the moves do not lay the board";
    return "";
}

}  // namespace kvadrilon::testing
