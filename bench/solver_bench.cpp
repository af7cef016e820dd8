// The complete-solution finder over a fixed set of positions whose answers
// are known: the empty board of each type, complete boards with chips lifted
// (answered from the kept boards, and turned so that the search has to find
// them), dead positions, and living positions made by lifting chips at random
// from turned complete boards.  Each position is solved once per iteration;
// the first iteration prints every verdict and time, and the counters give
// the median and the worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "model/move.h"
#include "solver/complete_boards.h"
#include "solver/solve_position.h"
#include "test_positions.h"

namespace kvadrilon {
namespace {

using testing::TestPosition;

struct BenchPosition {
    std::string name;
    int type;
    TestPosition position;
    SolveStatus answer;  // Unknown: any proven verdict is right
    bool knownBoards = true;
};

TestPosition Turned(const TestPosition& p, int symmetry) {
    TestPosition t;
    for (int c = 0; c < 64; ++c) {
        const int v = Cell(p.board, CellX(c), CellY(c));
        if (IsChipCode(v)) LayMove(t.board, t.stock, TMove{c, ChipCode(TurnChip(symmetry, ChipIndex(v)))});
    }
    return t;
}

TestPosition Laid(std::initializer_list<std::pair<int, int>> chips) {
    TestPosition p;
    for (const auto& [cell, code] : chips) LayMove(p.board, p.stock, TMove{cell, code});
    return p;
}

std::vector<BenchPosition> Positions() {
    std::vector<BenchPosition> set;
    std::mt19937_64 rng(8128);
    for (const int type : {4, 6, 8}) {
        const std::string t = "type" + std::to_string(type);
        set.push_back({t + " empty", type, TestPosition{}, SolveStatus::Solved});
        const TestPosition full = testing::CompleteBoard(type);
        for (const int lifted : {1, 10, 40, 61}) {
            TestPosition p = full;
            for (int k = 0; k < lifted; ++k) LiftMove(p.board, p.stock, (k * 37 + 5) % 64);
            set.push_back({t + " lifted " + std::to_string(lifted), type, p, SolveStatus::Solved});
        }
        for (const int lifted : {10, 24, 40}) {
            TestPosition p = Turned(full, 11 + type);
            for (int k = 0; k < lifted; ++k) LiftMove(p.board, p.stock, (k * 37 + 5) % 64);
            set.push_back({t + " turned, lifted " + std::to_string(lifted) + ", searched", type, p,
                           SolveStatus::Solved, false});
        }
        for (int k = 0; k < 4; ++k) {
            TestPosition p = Turned(full, static_cast<int>(rng() % ChipSymmetryCount));
            for (int lift = 0; lift < 48; ++lift) LiftMove(p.board, p.stock, static_cast<int>(rng() % 64));
            set.push_back({t + " random lift " + std::to_string(k), type, p, SolveStatus::Solved});
        }
    }
    // Few chips from random play: the hard case, answered by the search alone
    // when no kept board agrees.
    for (const int type : {4, 6, 8})
        for (const int moves : {3, 6}) {
            const TestPosition p = testing::RandomPosition(rng, type, moves);
            set.push_back({"type" + std::to_string(type) + " random game, " + std::to_string(moves) + " moves", type, p,
                           SolveStatus::Unknown});
        }
    set.push_back({"dead: no chip for 1:1", 4,
                   Laid({{8, 111}, {1, 122}, {26, 112}, {42, 121}, {4, 211}, {20, 212}, {36, 221}, {52, 222}}),
                   SolveStatus::Impossible});
    set.push_back({"dead: 1:1 and 8:8 need 222", 4,
                   Laid({{8, 111}, {1, 122}, {55, 233}, {62, 322}, {26, 112}, {42, 121}, {4, 211}, {20, 212},
                         {36, 221}, {6, 223}, {22, 232}, {38, 323}, {24, 332}, {40, 333}}),
                   SolveStatus::Impossible});
    set.push_back({"dead: hidden, six chips", 4,
                   Laid({{16, 123}, {22, 114}, {39, 221}, {46, 243}, {49, 223}, {61, 211}}), SolveStatus::Impossible});
    set.push_back({"dead: ten chips", 4,
                   Laid({{0, 311}, {10, 422}, {17, 341}, {23, 314}, {27, 124}, {31, 324}, {40, 443}, {47, 323},
                         {52, 332}, {59, 211}}),
                   SolveStatus::Impossible});
    set.push_back({"dead: type 6, eight chips", 6,
                   Laid({{0, 433}, {14, 231}, {24, 121}, {25, 222}, {35, 444}, {46, 123}, {59, 142}, {61, 221}}),
                   SolveStatus::Impossible});
    return set;
}

const char* Name(SolveStatus s) {
    return s == SolveStatus::Solved ? "solved" : s == SolveStatus::Impossible ? "impossible" : "unknown";
}

void BM_SolvePositionSet(benchmark::State& state) {
    const std::vector<BenchPosition> set = Positions();
    bool printed = false;
    std::vector<double> seconds;
    int wrong = 0;
    for (auto _ : state) {
        seconds.clear();
        for (const BenchPosition& b : set) {
            SolveLimits limits;
            limits.knownBoards = b.knownBoards;
            limits.timeLimitSeconds = 30;
            const SolveResult r = SolvePosition(b.type, b.position.board, b.position.stock, limits);
            seconds.push_back(static_cast<double>(r.nanoseconds) / 1e9);
            const bool right = b.answer == SolveStatus::Unknown ? r.status != SolveStatus::Unknown : r.status == b.answer;
            if (!right) ++wrong;
            if (!printed)
                std::printf("%-40s %-10s %9.4f s%s\n", b.name.c_str(), Name(r.status), seconds.back(),
                            right ? "" : "  WRONG");
        }
        printed = true;
    }
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_s"] = sorted[sorted.size() / 2];
    state.counters["worst_s"] = sorted.back();
    state.counters["wrong"] = wrong;
    std::printf("positions %zu, median %.4f s, worst %.4f s, wrong verdicts %d\n", sorted.size(),
                sorted[sorted.size() / 2], sorted.back(), wrong);
}
BENCHMARK(BM_SolvePositionSet)->Iterations(1)->Unit(benchmark::kMillisecond);

// The search alone from the empty board, without the kept boards: what the
// kept boards save.  Slow (tens of seconds), so only when asked for by name.
void BM_EmptyBoardSearched(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    const TestPosition p;
    for (auto _ : state) {
        SolveLimits limits;
        limits.knownBoards = false;
        limits.timeLimitSeconds = 300;
        const SolveResult r = SolvePosition(type, p.board, p.stock, limits);
        state.counters["solved"] = r.status == SolveStatus::Solved;
    }
}
BENCHMARK(BM_EmptyBoardSearched)->Arg(4)->Arg(6)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->Name(
    "DISABLED_EmptyBoardSearched");

}  // namespace
}  // namespace kvadrilon
