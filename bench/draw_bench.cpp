// DrawBoards runs after every click.  Measured on a busy position (half the
// board laid, many empty cells with candidates) for each neighbourhood type,
// against the word-for-word form that asks CandidateChips of every empty cell
// for every free chip.
#include <benchmark/benchmark.h>

#include <random>

#include "literal_drawing.h"
#include "test_positions.h"
#include "ui/drawing.h"

namespace {

using namespace kvadrilon;

testing::TestPosition BusyPosition(int type) {
    std::mt19937_64 rng(7);
    return testing::RandomPosition(rng, type, 32);
}

void BM_DrawBoards(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    const testing::TestPosition p = BusyPosition(type);
    TCanvas board, stock;
    for (auto _ : state) {
        DrawBoards(board, stock, TypeOfKeyOrFirst(type), p.board, p.stock);
        benchmark::DoNotOptimize(board.Pixels().data());
        benchmark::DoNotOptimize(stock.Pixels().data());
    }
}
BENCHMARK(BM_DrawBoards)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

// The same with «Чёткие цифры»: a digit colour chosen per chip, strokes two
// pixels wide, the open cells hatched.
void BM_DrawBoardsLegible(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    const testing::TestPosition p = BusyPosition(type);
    TCanvas board, stock;
    const DrawingStyle legible{true};
    for (auto _ : state) {
        DrawBoards(board, stock, TypeOfKeyOrFirst(type), p.board, p.stock, legible);
        benchmark::DoNotOptimize(board.Pixels().data());
        benchmark::DoNotOptimize(stock.Pixels().data());
    }
}
BENCHMARK(BM_DrawBoardsLegible)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_DrawBoardsLiteral(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    const testing::TestPosition p = BusyPosition(type);
    TCanvas board, stock;
    for (auto _ : state) {
        testing::LiteralDrawBoards(board, stock, type, p.board, p.stock);
        benchmark::DoNotOptimize(board.Pixels().data());
        benchmark::DoNotOptimize(stock.Pixels().data());
    }
}
BENCHMARK(BM_DrawBoardsLiteral)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

// The start position: the whole stock coloured, nothing on the board.
void BM_DrawBoardsStart(benchmark::State& state) {
    const testing::TestPosition p;
    TCanvas board, stock;
    for (auto _ : state) {
        DrawBoards(board, stock, NeighbourhoodType::Four, p.board, p.stock);
        benchmark::DoNotOptimize(stock.Pixels().data());
    }
}
BENCHMARK(BM_DrawBoardsStart)->Unit(benchmark::kMicrosecond);

}  // namespace
