/*
 * Decides by SAT solving whether the empty cells of a position can all be filled with the free
 * chips. ReferenceDecide lists the free chips, turns the rules into clauses, and lets CaDiCaL
 * search until Clock says the time is up. Code and Fit express chips and their compatibility in
 * the board's three-digit form.
 */
#include "reference_verdict.h"

#include <cadical.hpp>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace kvadrilon::testing {

namespace {

// Maps index 0..63 to three digits from 1 to 4: 27 gives 111 + 3 + 20 + 100 = 234.
int Code(int chip) { return 111 + chip % 4 + 10 * (chip / 4 % 4) + 100 * (chip / 16); }

// Two chips fit when no digit differs by more than 1: 111 fits 222 but not 131.
bool Fit(int a, int b) {
    return std::abs(a / 100 - b / 100) <= 1 && std::abs(a / 10 % 10 - b / 10 % 10) <= 1 &&
           std::abs(a % 10 - b % 10) <= 1;
}

// The deadline is fixed at construction, so time spent building clauses before that does not count
// against the limit.
class Clock : public CaDiCaL::Terminator {
public:
    explicit Clock(double seconds)
        : end_(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(seconds))) {}
    bool terminate() override { return std::chrono::steady_clock::now() >= end_; }

private:
    std::chrono::steady_clock::time_point end_;
};

}  // namespace

ReferenceVerdict ReferenceDecide(int type, const TBoard& board, const TStock& stock, double seconds) {
    // Cells 0..63 as x * 8 + y; the value of a cell is its board entry.
    auto at = [&](int c) { return board[c / 8 + 1][c % 8 + 1]; };
    bool onBoard[64] = {};
    for (int c = 0; c < 64; ++c)
        if (at(c) >= 111 && at(c) <= 444)
            onBoard[16 * (at(c) / 100 - 1) + 4 * (at(c) / 10 % 10 - 1) + at(c) % 10 - 1] = true;
    std::vector<int> free;
    for (int k = 0; k < 64; ++k)
        if (stock[k] != 1 && !onBoard[k]) free.push_back(k);
    CaDiCaL::Solver solver;
    solver.set("quiet", 1);
    // Cell and chip variables take 1..4096, since 0 ends a clause; the helper variables follow
    // from 4097.
    auto var = [](int c, int k) { return 1 + 64 * c + k; };
    int next = 64 * 64 + 1;
    // Every empty cell takes a free chip.
    for (int c = 0; c < 64; ++c) {
        if (at(c) != 0) continue;
        // With no free chips this is an empty clause, which makes the formula unsatisfiable.
        // Nothing forbids two chips on one cell, as dropping the extra one breaks no other clause.
        for (const int k : free) solver.add(var(c, k));
        solver.add(0);
    }
    // No chip on two cells: "some cell before this one has it" as a chain.
    for (const int k : free) {
        int before = 0;
        for (int c = 0; c < 64; ++c) {
            if (at(c) != 0) continue;
            if (before) {
                solver.add(-before), solver.add(-var(c, k)), solver.add(0);
            }
            const int upTo = next++;
            // upTo must hold once the chip lies on this cell or an earlier one, which bars it from
            // later cells.
            solver.add(-var(c, k)), solver.add(upTo), solver.add(0);
            if (before) solver.add(-before), solver.add(upTo), solver.add(0);
            before = upTo;
        }
    }
    // Neighbours by the steps of the type, each pair once.
    const int dx[] = {1, 0, 1, 1}, dy[] = {0, 1, -1, 1};
    // Only forward steps are listed, so a pair is not met again from its other side; type 6 adds
    // one diagonal, type 8 both.
    const int steps = type == 8 ? 4 : type == 6 ? 3 : 2;
    bool broken = false;
    for (int c = 0; c < 64; ++c)
        for (int s = 0; s < steps; ++s) {
            const int x = c / 8 + dx[s], y = c % 8 + dy[s];
            if (x < 0 || x > 7 || y < 0 || y > 7) continue;
            const int d = 8 * x + y, a = at(c), b = at(d);
            if (a == 777 || b == 777) continue;
            if (a != 0 && b != 0) {
                broken |= !Fit(a, b);
            } else if (a != 0 || b != 0) {
                const int laid = a != 0 ? a : b, open = a != 0 ? d : c;
                for (const int k : free)
                    if (!Fit(laid, Code(k))) solver.add(-var(open, k)), solver.add(0);
            } else {
                for (const int k : free)
                    for (const int j : free)
                        if (j != k && !Fit(Code(k), Code(j)))
                            solver.add(-var(c, k)), solver.add(-var(d, j)), solver.add(0);
            }
        }
    // Two laid chips that clash cannot be mended by filling cells, so no search is needed.
    if (broken) return ReferenceVerdict::Dead;
    Clock clock(seconds);
    solver.connect_terminator(&clock);
    const int answer = solver.solve();
    // Detached before clock goes out of scope, so the solver keeps no pointer to it.
    solver.disconnect_terminator();
    // CaDiCaL answers 10 for satisfiable and 20 for unsatisfiable; a search stopped by the clock
    // gives neither.
    return answer == 10   ? ReferenceVerdict::Completable
           : answer == 20 ? ReferenceVerdict::Dead
                          : ReferenceVerdict::Undecided;
}

}  // namespace kvadrilon::testing
