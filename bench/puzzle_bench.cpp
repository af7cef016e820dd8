// Making numbered puzzles and reasoning on them: the time of one puzzle of
// each type and level, over a run of numbers the spread of givens, grades,
// boards drawn and times, and the time of the next step of reasoning from
// positions met while a puzzle is played through.  Every puzzle made in the
// spread is counted again by the completion search; one with other than one
// completion, or graded outside its level, is reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "neighbourhood_types.h"
#include "puzzle/completion_count.h"
#include "puzzle/puzzle.h"
#include "puzzle/reasoning.h"

namespace kvadrilon {
namespace {

// The numbers of the spread run; KV_PUZZLE_NUMBERS asks for a longer run.
int SpreadNumbers() {
    const char* asked = std::getenv("KV_PUZZLE_NUMBERS");
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? std::min(n, LastPuzzleNumber) : 24;
}

template <typename T>
T At(std::vector<T> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Every type and level over numbers 1..SpreadNumbers(), once, printed.
void BM_PuzzleSpread(benchmark::State& state) {
    int faults = 0;
    double worst = 0;
    for (auto _ : state) {
        for (const NeighbourhoodType type : Types)
            for (const Difficulty difficulty : Difficulties) {
                if (!HasDifficulty(type, difficulty)) continue;
                std::vector<int> givens, neutral, boards;
                std::vector<double> seconds;
                int grades[6] = {}, wrong = 0;
                for (int number = 1; number <= SpreadNumbers(); ++number) {
                    const auto start = std::chrono::steady_clock::now();
                    const Puzzle p = MakePuzzle({type, difficulty, number});
                    seconds.push_back(Seconds(start));
                    givens.push_back(p.figures.givens);
                    neutral.push_back(p.figures.neutralCells);
                    boards.push_back(p.figures.boardsTried);
                    ++grades[static_cast<int>(p.figures.grade)];
                    const CompletionCount count = CountCompletions(type, p.board, 2);
                    wrong += DifficultyOf(p.figures.grade) != difficulty || count.count != 1 || !count.exact;
                }
                std::printf(
                    "type %d %-6s givens %2d..%2d (median %2d)  777 %d..%d  grades 1:%d 2:%d 3:%d 4:%d 5:%d  "
                    "boards ..%d  time median %.4f s worst %.4f s  wrong %d\n",
                    type, std::string(DifficultyName(difficulty)).c_str(), At(givens, 0), At(givens, 1),
                    At(givens, 0.5), At(neutral, 0), At(neutral, 1), grades[1], grades[2], grades[3], grades[4],
                    grades[5], At(boards, 1), At(seconds, 0.5), At(seconds, 1), wrong);
                std::fflush(stdout);
                faults += wrong;
                worst = std::max(worst, At(seconds, 1));
            }
    }
    state.counters["wrong"] = faults;
    state.counters["worst_s"] = worst;
}
BENCHMARK(BM_PuzzleSpread)->Iterations(1)->Unit(benchmark::kMillisecond);

// One puzzle per iteration, numbers counting up from 1.
void BM_MakePuzzle(benchmark::State& state) {
    const NeighbourhoodType type = TypeOfKeyOrFirst(state.range(0));
    const Difficulty difficulty = Difficulties[state.range(1)];
    if (!HasDifficulty(type, difficulty)) {
        state.SkipWithError("the type has no such level");
        return;
    }
    int number = 0;
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(MakePuzzle({type, difficulty, ++number}));
        worst = std::max(worst, Seconds(start));
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(BM_MakePuzzle)
    ->ArgsProduct({{TypeKeys.begin(), TypeKeys.end()}, {0, 1, 2, 3}})
    ->ArgNames({"type", "difficulty"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The next step from every position a puzzle passes through while the
// steps are followed from its start to its finished board, for a few
// puzzles of the type and level; the worst is the figure that counts.
void BM_NextStep(benchmark::State& state) {
    const NeighbourhoodType type = TypeOfKeyOrFirst(state.range(0));
    const Difficulty difficulty = Difficulties[state.range(1)];
    if (!HasDifficulty(type, difficulty)) {
        state.SkipWithError("the type has no such level");
        return;
    }
    std::vector<ReasoningBoard> positions;
    for (int number = 1; number <= 5; ++number) {
        ReasoningBoard board(type, MakePuzzle({type, difficulty, number}).board);
        for (;;) {
            positions.push_back(board);
            const NextStepAnswer next = NextStep(board);
            if (next.kind != NextStepAnswer::Kind::Step) break;
            ApplyStep(board, *next.step);
        }
    }
    std::size_t k = 0;
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(NextStep(positions[k]));
        worst = std::max(worst, Seconds(start));
        k = (k + 1) % positions.size();
    }
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(BM_NextStep)
    ->ArgsProduct({{TypeKeys.begin(), TypeKeys.end()}, {0, 1, 2, 3}})
    ->ArgNames({"type", "difficulty"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvadrilon
