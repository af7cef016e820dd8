// The complete-solution finder over a fixed set of positions whose answers
// are known: the empty board of each type, complete boards with chips lifted
// (answered from the kept boards, and turned so that the search has to find
// them), dead positions, living positions made by lifting chips at random
// from turned complete boards, and positions of a few chips from random games,
// alive and dead.  Each position is solved once per iteration;
// the first iteration prints every verdict and time, and the counters give
// the median and the worst.
//
// BM_Distribution (solver_distribution.h) decides random play of 1 to 30
// chips under each type and turned complete boards with chips lifted, checks
// every verdict apart from the solver, and prints the times per type and
// chip count, and those of the verdicts a game remembers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "model/move.h"
#include "neighbourhood_types.h"
#include "solver/complete_boards.h"
#include "solver/solve_position.h"
#include "solver_distribution.h"
#include "test_positions.h"

namespace kvadrilon {
namespace {

using testing::Laid;
using testing::TestPosition;

struct BenchPosition {
    std::string name;
    int type;
    TestPosition position;
    SolveStatus answer;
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

std::vector<BenchPosition> Positions() {
    std::vector<BenchPosition> set;
    std::mt19937_64 rng(8128);
    for (const int type : TypeKeys) {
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
            set.push_back(
                {t + " turned, lifted " + std::to_string(lifted) + ", searched", type, p, SolveStatus::Solved, false});
        }
        for (int k = 0; k < 4; ++k) {
            TestPosition p = Turned(full, static_cast<int>(rng() % ChipSymmetryCount));
            for (int lift = 0; lift < 48; ++lift) LiftMove(p.board, p.stock, static_cast<int>(rng() % 64));
            set.push_back({t + " random lift " + std::to_string(k), type, p, SolveStatus::Solved});
        }
    }
    // Few chips from random play: the hard case.  The answers were found by
    // this solver and its completions checked; a dead one stays dead.
    struct Game {
        int type;
        std::initializer_list<std::pair<int, int>> chips;
        SolveStatus answer;
    };
    const Game games[] = {
        {4, {{30, 144}, {40, 343}, {53, 223}}, SolveStatus::Solved},
        {4, {{40, 414}, {43, 213}, {54, 312}}, SolveStatus::Solved},
        {4, {{5, 342}, {11, 131}, {16, 244}}, SolveStatus::Solved},
        {4, {{8, 141}, {25, 341}, {40, 342}, {59, 233}}, SolveStatus::Solved},
        {4, {{18, 142}, {31, 323}, {32, 312}, {41, 122}}, SolveStatus::Solved},
        {4, {{1, 131}, {14, 231}, {33, 411}, {39, 123}, {48, 124}}, SolveStatus::Solved},
        {6, {{5, 423}, {18, 334}}, SolveStatus::Solved},
        {6, {{7, 331}, {28, 233}}, SolveStatus::Solved},
        {6, {{3, 431}, {4, 342}, {15, 334}, {36, 214}}, SolveStatus::Solved},
        {6, {{7, 122}, {24, 232}, {35, 121}}, SolveStatus::Impossible},
        {6, {{17, 244}, {21, 443}, {54, 411}}, SolveStatus::Impossible},
        {6, {{0, 433}, {15, 122}, {17, 114}, {53, 233}}, SolveStatus::Impossible},
        {6, {{14, 334}, {41, 333}, {47, 232}, {55, 121}, {60, 441}}, SolveStatus::Impossible},
        {6, {{29, 221}, {35, 222}, {40, 344}, {55, 434}, {57, 313}, {62, 334}}, SolveStatus::Impossible},
        {8, {{27, 211}, {40, 413}}, SolveStatus::Impossible},
        {8, {{0, 123}, {5, 323}, {59, 334}}, SolveStatus::Impossible},
        {8, {{37, 224}, {49, 331}, {58, 332}}, SolveStatus::Impossible},
    };
    for (const Game& g : games) {
        TestPosition p;
        std::string name = "type" + std::to_string(g.type) + " game";
        for (const auto& [cell, code] : g.chips) {
            LayMove(p.board, p.stock, TMove{cell, code});
            name += " " + std::to_string(cell) + "=" + std::to_string(code);
        }
        set.push_back({name, g.type, p, g.answer});
    }
    set.push_back({"dead: no chip for 1:1", 4,
                   Laid({{8, 111}, {1, 122}, {26, 112}, {42, 121}, {4, 211}, {20, 212}, {36, 221}, {52, 222}}),
                   SolveStatus::Impossible});
    set.push_back({"dead: 1:1 and 8:8 need 222", 4,
                   Laid({{8, 111},
                         {1, 122},
                         {55, 233},
                         {62, 322},
                         {26, 112},
                         {42, 121},
                         {4, 211},
                         {20, 212},
                         {36, 221},
                         {6, 223},
                         {22, 232},
                         {38, 323},
                         {24, 332},
                         {40, 333}}),
                   SolveStatus::Impossible});
    set.push_back({"dead: hidden, six chips", 4,
                   Laid({{16, 123}, {22, 114}, {39, 221}, {46, 243}, {49, 223}, {61, 211}}), SolveStatus::Impossible});
    set.push_back({"dead: ten chips", 4,
                   Laid({{0, 311},
                         {10, 422},
                         {17, 341},
                         {23, 314},
                         {27, 124},
                         {31, 324},
                         {40, 443},
                         {47, 323},
                         {52, 332},
                         {59, 211}}),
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
            const SolveResult r = SolvePosition(TypeOfKeyOrFirst(b.type), b.position.board, b.position.stock, limits);
            seconds.push_back(static_cast<double>(r.nanoseconds) / 1e9);
            const bool right = r.status == b.answer;
            if (!right) ++wrong;
            if (!printed)
                std::printf("%-48s %-10s %9.4f s%s\n", b.name.c_str(), Name(r.status), seconds.back(),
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

void BM_Distribution(benchmark::State& state) {
    for (auto _ : state) distribution::Run(60);
}
BENCHMARK(BM_Distribution)->Iterations(1)->Unit(benchmark::kSecond);

// The search alone from the empty board, without the kept boards: what the
// kept boards save.  Slow (tens of seconds), so only when asked for by name.
void BM_EmptyBoardSearched(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    const TestPosition p;
    for (auto _ : state) {
        SolveLimits limits;
        limits.knownBoards = false;
        limits.timeLimitSeconds = 300;
        const SolveResult r = SolvePosition(TypeOfKeyOrFirst(type), p.board, p.stock, limits);
        state.counters["solved"] = r.status == SolveStatus::Solved;
    }
}
BENCHMARK(BM_EmptyBoardSearched)
    ->Arg(4)
    ->Arg(6)
    ->Arg(8)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Name("DISABLED_EmptyBoardSearched");

}  // namespace
}  // namespace kvadrilon
