// Making numbered puzzles: the time of one puzzle of each type and
// difficulty, and over a run of numbers the spread of each level's measured
// figures.  Every puzzle made here is solved again from its start position,
// and one the solver cannot complete counts as unsolvable.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "puzzle/puzzle.h"
#include "solver/solve_position.h"

namespace kvadrilon {
namespace {

// The numbers of the spread run: enough for the spread, few enough to run
// in a minute; KV_PUZZLE_NUMBERS asks for a longer run.
int SpreadNumbers() {
    const char* asked = std::getenv("KV_PUZZLE_NUMBERS");
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? std::min(n, LastPuzzleNumber) : 24;
}

struct Spread {
    std::vector<int> shares, givens, neutral, legal;
    std::vector<double> seconds;
    int unsolvable = 0;
    int outside = 0;  // puzzles whose share fell outside their level's band
};

template <typename T>
T At(std::vector<T> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

bool Solvable(const Puzzle& puzzle) {
    return SolvePosition(puzzle.identity.type, puzzle.board, puzzle.stock).status == SolveStatus::Solved;
}

void PrintSpread(int type, Difficulty difficulty, const Spread& s) {
    std::printf(
        "type %d %-6s share %3d..%3d (median %3d)  givens %2d..%2d  777 %d..%d  legal %3d..%3d  "
        "time median %.3f s worst %.3f s  outside %d  unsolvable %d\n",
        type, std::string(DifficultyName(difficulty)).c_str(), At(s.shares, 0), At(s.shares, 1), At(s.shares, 0.5),
        At(s.givens, 0), At(s.givens, 1), At(s.neutral, 0), At(s.neutral, 1), At(s.legal, 0), At(s.legal, 1),
        At(s.seconds, 0.5), At(s.seconds, 1), s.outside, s.unsolvable);
}

// Every type and difficulty over numbers 1..SpreadNumbers(), once, printed.
void BM_PuzzleSpread(benchmark::State& state) {
    int unsolvable = 0;
    double worst = 0;
    for (auto _ : state) {
        for (const int type : {4, 6, 8})
            for (const Difficulty difficulty : Difficulties) {
                Spread s;
                for (int number = 1; number <= SpreadNumbers(); ++number) {
                    const auto start = std::chrono::steady_clock::now();
                    const Puzzle puzzle = MakePuzzle({type, difficulty, number});
                    s.seconds.push_back(
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                    const DifficultyFigures& f = puzzle.figures;
                    s.shares.push_back(f.SafeShare());
                    s.givens.push_back(f.givens);
                    s.neutral.push_back(f.neutralCells);
                    s.legal.push_back(f.legalMoves);
                    s.outside += MeasuredDifficulty(f) != difficulty;
                    s.unsolvable += !Solvable(puzzle);
                }
                PrintSpread(type, difficulty, s);
                unsolvable += s.unsolvable;
                worst = std::max(worst, At(s.seconds, 1));
            }
    }
    state.counters["unsolvable"] = unsolvable;
    state.counters["worst_s"] = worst;
}
BENCHMARK(BM_PuzzleSpread)->Iterations(1)->Unit(benchmark::kMillisecond);

// One puzzle per iteration, numbers counting up from 1.
void BM_MakePuzzle(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    const Difficulty difficulty = Difficulties[state.range(1)];
    int number = 0, unsolvable = 0;
    for (auto _ : state) {
        const Puzzle puzzle = MakePuzzle({type, difficulty, ++number});
        state.PauseTiming();
        unsolvable += !Solvable(puzzle);
        state.ResumeTiming();
    }
    state.counters["unsolvable"] = unsolvable;
}
BENCHMARK(BM_MakePuzzle)
    ->ArgsProduct({{4, 6, 8}, {0, 1, 2}})
    ->ArgNames({"type", "difficulty"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace kvadrilon
