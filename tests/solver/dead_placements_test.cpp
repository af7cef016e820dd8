// The table of chips that no complete board holds on a cell: it agrees with
// the symmetries it was worked out by and with every kept board, its
// entries that the rule alone explains are there, a sample of its answers
// agrees with the solver asked afresh, and it answers positions that lay such
// a chip, except where NeutralCells free the board from holding every chip.
#include <gtest/gtest.h>

#include <random>

#include "completion_checker.h"
#include "model/move.h"
#include "neighbourhood_types.h"
#include "solver/complete_boards.h"
#include "solver/completion_task.h"
#include "solver/dead_placements.h"
#include "solver/solve_position.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

bool Dead(NeighbourhoodType type, int cell, int chip) { return Contains(DeadPlacements(type)[cell], chip); }

TEST(DeadPlacements, EveryTurnOfAnEntryIsAnEntry) {
    for (const NeighbourhoodType type : Types)
        for (int c = 0; c < 64; ++c)
            for (int k = 0; k < 64; ++k)
                for (int b = 0; b < BoardSymmetryCount(type); ++b)
                    for (int s = 0; s < ChipSymmetryCount; ++s)
                        ASSERT_EQ(Dead(type, c, k), Dead(type, TurnCell(type, b, c), TurnChip(s, k)))
                            << type << " " << c << " " << k << " " << b << " " << s;
}

TEST(DeadPlacements, NoKeptBoardLaysAChipWhereTheTableSaysNoneCan) {
    for (const NeighbourhoodType type : Types)
        ForEachKnownLayout(type, [&](const ChipLayout& layout) {
            for (int c = 0; c < 64; ++c) EXPECT_FALSE(Dead(type, c, layout[c])) << type << " " << c;
            return false;
        });
}

// With the kept boards the table answers every position of one chip at once:
// a kept board, turned, holds the chip there, or the table says none can.
TEST(DeadPlacements, EveryChipOnEveryCellIsKeptOrDead) {
    for (const NeighbourhoodType type : Types) {
        std::array<TChipSet, 64> kept{};
        ForEachKnownLayout(type, [&](const ChipLayout& layout) {
            for (int c = 0; c < 64; ++c) kept[c] |= ChipSetOf(layout[c]);
            return false;
        });
        for (int c = 0; c < 64; ++c) EXPECT_EQ(kept[c] | DeadPlacements(type)[c], ~TChipSet{0}) << type << " " << c;
    }
}

TEST(DeadPlacements, WhatTheTablesHold) {
    int counts[9] = {};
    for (const NeighbourhoodType type : Types)
        for (const TChipSet dead : DeadPlacements(type)) counts[KeyOf(type)] += ChipCount(dead);
    // Under types 4 and 6 every chip lies on every cell of some complete board.
    EXPECT_EQ(counts[4], 0);
    EXPECT_EQ(counts[6], 0);
    EXPECT_EQ(counts[8], 1472);
    // 111 fits seven chips besides itself; a cell off the edge has eight neighbours under type 8.
    for (int x = 1; x < 7; ++x)
        for (int y = 1; y < 7; ++y)
            EXPECT_TRUE(Dead(NeighbourhoodType::Eight, CellIndex(x, y), ChipIndex(111))) << x << " " << y;
    // In a corner it has three neighbours, and a kept board puts it there.
    EXPECT_FALSE(Dead(NeighbourhoodType::Eight, CellIndex(0, 0), ChipIndex(111)));
    // The four middle cells under type 8 take only the eight chips whose digits are all 2 or 3.
    for (int k = 0; k < 64; ++k) {
        bool middle = true;
        for (int a = 0; a < 3; ++a) middle &= ChipDigit(k, a) == 2 || ChipDigit(k, a) == 3;
        EXPECT_EQ(Dead(NeighbourhoodType::Eight, CellIndex(3, 3), k), !middle) << ChipCode(k);
    }
}

// A sample of single chips asked of the solver with the tables off: a chip
// the table allows is completed, and the entries whose proof is quick are
// proven again (the others take minutes each: scripts/generate-verdict-tables).
TEST(DeadPlacements, ASampleAgreesWithTheSolverAskedAfresh) {
    std::mt19937_64 rng(64);
    SolveLimits limits;
    limits.verdictTables = false;
    limits.timeLimitSeconds = 60;
    for (int round = 0; round < 12; ++round) {
        const NeighbourhoodType type = NeighbourhoodType::Eight;
        const int cell = static_cast<int>(rng() % 64), chip = static_cast<int>(rng() % 64);
        TestPosition p;
        LayMove(p.board, p.stock, TMove{cell, ChipCode(chip)});
        if (Dead(type, cell, chip)) {
            if (MakeCompletionTask(type, p.board, p.stock).Dead()) {
                EXPECT_EQ(SolvePosition(type, p.board, p.stock, limits).status, SolveStatus::Impossible);
            }
            continue;
        }
        const SolveResult r = SolvePosition(type, p.board, p.stock, limits);
        ASSERT_EQ(r.status, SolveStatus::Solved) << cell << " " << ChipCode(chip);
        EXPECT_EQ(CompletionProblem(type, p.board, p.stock, r), "");
    }
    // The search proves 112 on 3:3 dead in a few seconds: it fits eleven chips,
    // yet every complete board needs the middle cells for the eight middle chips.
    TestPosition p;
    LayMove(p.board, p.stock, TMove{CellIndex(2, 2), 112});
    ASSERT_TRUE(Dead(NeighbourhoodType::Eight, CellIndex(2, 2), ChipIndex(112)));
    const SolveStatus status = SolvePosition(NeighbourhoodType::Eight, p.board, p.stock, limits).status;
    EXPECT_NE(status, SolveStatus::Solved);
#ifndef KV_SANITIZED
    EXPECT_EQ(status, SolveStatus::Impossible);
#endif
}

TEST(DeadPlacements, APositionThatLaysOneIsDeadAtOnceUnlessANeutralCellLies) {
    // 222 on a corner under type 8, with chips around that fit it.
    TestPosition p;
    for (const auto& [cell, code] : {std::pair{0, 222}, {1, 221}, {8, 212}, {9, 211}, {40, 333}})
        LayMove(p.board, p.stock, TMove{cell, code});
    ASSERT_TRUE(Dead(NeighbourhoodType::Eight, 0, ChipIndex(222)));
    const CompletionTask task =
        MakeCompletionTask(NeighbourhoodType::Eight, p.board, p.stock, &DeadPlacements(NeighbourhoodType::Eight));
    EXPECT_TRUE(task.deadPlacement);
    const SolveResult r = SolvePosition(NeighbourhoodType::Eight, p.board, p.stock);
    EXPECT_EQ(r.status, SolveStatus::Impossible);
    // With a NeutralCell a chip stays in the stock: the table says nothing.
    LayMove(p.board, p.stock, TMove{63, NeutralCell});
    const CompletionTask neutral =
        MakeCompletionTask(NeighbourhoodType::Eight, p.board, p.stock, &DeadPlacements(NeighbourhoodType::Eight));
    EXPECT_FALSE(neutral.deadPlacement);
    EXPECT_EQ(neutral.deadPlacements, nullptr);
}

}  // namespace
}  // namespace kvadrilon::testing
