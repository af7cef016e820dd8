// The complete-solution finder: completions of lifted complete boards and of
// positions with NeutralCells, each checked apart from the solver; dead
// positions proven impossible; the time limit, the stop flag, the same answer
// twice, and positions that break the rules.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "completion_checker.h"
#include "model/move.h"
#include "model/rules.h"
#include "neighbourhood_types.h"
#include "solver/complete_boards.h"
#include "solver/completion_check.h"
#include "solver/solve_position.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

// The position with every chip turned by a chip symmetry, and its stock to match.
TestPosition Turned(const TestPosition& p, int symmetry) {
    TestPosition t;
    for (int c = 0; c < 64; ++c) {
        const int v = Cell(p.board, CellX(c), CellY(c));
        if (IsChipCode(v)) LayMove(t.board, t.stock, TMove{c, ChipCode(TurnChip(symmetry, ChipIndex(v)))});
        else if (v != 0) LayMove(t.board, t.stock, TMove{c, v});
    }
    return t;
}

const char* Name(SolveStatus s) {
    return s == SolveStatus::Solved ? "Solved" : s == SolveStatus::Impossible ? "Impossible" : "Unknown";
}

struct LiftCase {
    NeighbourhoodType type;
    const char* pattern;
    bool knownBoards;
};

// The cells a pattern lifts, chosen by a fixed rule so that the chips left
// are spread over the board.
std::vector<int> LiftedCells(const std::string& pattern) {
    std::vector<int> cells;
    if (pattern == "one") return {27};
    if (pattern == "ten") return {0, 7, 9, 18, 27, 36, 45, 54, 56, 63};
    if (pattern == "forty")
        for (int c = 0; c < 64; ++c)
            if (c % 8 < 5) cells.push_back(c);
    if (pattern == "all-but-three")
        for (int c = 0; c < 64; ++c)
            if (c != 0 && c != 29 && c != 58) cells.push_back(c);
    return cells;
}

// Every type with each pattern from the kept boards, then every type with
// the two middle patterns searched.
std::vector<LiftCase> LiftCases() {
    std::vector<LiftCase> cases;
    for (const NeighbourhoodType type : Types)
        for (const char* pattern : {"one", "ten", "forty", "all-but-three"}) cases.push_back({type, pattern, true});
    for (const NeighbourhoodType type : Types)
        for (const char* pattern : {"ten", "forty"}) cases.push_back({type, pattern, false});
    return cases;
}

class LiftedCompleteBoard : public ::testing::TestWithParam<LiftCase> {};

TEST_P(LiftedCompleteBoard, IsCompleted) {
    const LiftCase& c = GetParam();
    // Turned by a chip symmetry, so that the search does not start from the very board.
    TestPosition p = c.knownBoards ? CompleteBoard(KeyOf(c.type)) : Turned(CompleteBoard(KeyOf(c.type)), 29);
    for (const int cell : LiftedCells(c.pattern)) LiftMove(p.board, p.stock, cell);
    SolveLimits limits;
    limits.knownBoards = c.knownBoards;
    const SolveResult r = SolvePosition(c.type, p.board, p.stock, limits);
    ASSERT_EQ(r.status, SolveStatus::Solved) << Name(r.status);
    EXPECT_EQ(CompletionProblem(c.type, p.board, p.stock, r), "");
}

INSTANTIATE_TEST_SUITE_P(Patterns, LiftedCompleteBoard, ::testing::ValuesIn(LiftCases()), [](const auto& info) {
    std::string name = "Type" + std::to_string(KeyOf(info.param.type)) + "_" + info.param.pattern +
                       (info.param.knownBoards ? "" : "_searched");
    for (char& ch : name)
        if (ch == '-') ch = '_';
    return name;
});

TEST(Solver, EmptyBoardIsCompletedForEveryType) {
    for (const NeighbourhoodType type : Types) {
        const TestPosition p;
        const SolveResult r = SolvePosition(type, p.board, p.stock);
        ASSERT_EQ(r.status, SolveStatus::Solved) << type;
        EXPECT_EQ(CompletionProblem(type, p.board, p.stock, r), "") << type;
        EXPECT_EQ(r.moves.size(), 64u);
    }
}

TEST(Solver, KeptCompleteBoardsAreComplete) {
    for (const NeighbourhoodType type : Types)
        for (int k = 0; k < KnownBoardCount(type); ++k) {
            SolveResult r;
            r.status = SolveStatus::Solved;
            const TestPosition empty;
            TBoard board{};
            for (int c = 0; c < 64; ++c) Cell(board, CellX(c), CellY(c)) = KnownBoard(type, k)[c];
            r.board = board;
            // On a complete board every chip fits all its neighbours, so any order of moves does.
            for (int c = 0; c < 64; ++c) r.moves.push_back({c, KnownBoard(type, k)[c]});
            EXPECT_EQ(CompletionProblem(type, empty.board, empty.stock, r), "") << type << " " << k;
        }
}

TEST(Solver, NeutralCellsStayAndTheirChipsStayInTheStock) {
    for (const bool known : {true, false}) {
        TestPosition p = CompleteBoard(8);
        for (int c = 20; c < 60; ++c) LiftMove(p.board, p.stock, c);
        for (const int c : {21, 33, 47}) LayMove(p.board, p.stock, TMove{c, NeutralCell});
        SolveLimits limits;
        limits.knownBoards = known;
        const SolveResult r = SolvePosition(NeighbourhoodType::Eight, p.board, p.stock, limits);
        ASSERT_EQ(r.status, SolveStatus::Solved) << known;
        EXPECT_EQ(CompletionProblem(NeighbourhoodType::Eight, p.board, p.stock, r), "");
        EXPECT_EQ(r.moves.size(), 37u);
    }
}

TEST(Solver, CompleteBoardNeedsNoMove) {
    const TestPosition p = CompleteBoard(6);
    const SolveResult r = SolvePosition(NeighbourhoodType::Six, p.board, p.stock);
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_TRUE(r.moves.empty());
    EXPECT_EQ(r.board, p.board);
}

struct DeadCase {
    const char* why;
    NeighbourhoodType type;
    TestPosition position;
};

std::vector<DeadCase> DeadPositions() {
    // Spots that neighbour nothing else laid, where the used chips go.
    return {
        // 1:1 lies between 111 and 122; the six other chips that fit both are laid far away.
        {"no chip left for a cell", NeighbourhoodType::Four,
         Laid({{8, 111}, {1, 122}, {26, 112}, {42, 121}, {4, 211}, {20, 212}, {36, 221}, {52, 222}})},
        // 1:1 between 111 and 122 and 8:8 between 233 and 322 can each take only 222.
        {"two cells need the last chip", NeighbourhoodType::Four,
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
               {40, 333}})},
        // Found by the solver from a random game.  4:7 is a neighbour of 114
        // (on 3:7) and can take only 113, 124, 213, 214 or 224; its neighbour
        // 5:7 lies between 243 and 221 and can take only 132, 232 or 332; no
        // chip of the one fits a chip of the other, though every cell on its
        // own still has chips.
        {"hidden dead end", NeighbourhoodType::Four,
         Laid({{16, 123}, {22, 114}, {39, 221}, {46, 243}, {49, 223}, {61, 211}})},
        // From a random game: no cell runs out of chips by counting alone, and
        // the search itself has to prove it.
        {"dead end that takes the search", NeighbourhoodType::Six,
         Laid({{0, 433}, {14, 231}, {24, 121}, {25, 222}, {35, 444}, {46, 123}, {59, 142}, {61, 221}})},
        {"two laid chips that do not fit", NeighbourhoodType::Eight, Laid({{0, 111}, {9, 333}})},
        // Seven chips fit 111 besides itself, and a cell off the edge has eight neighbours.
        {"a chip with too few partners for its neighbours", NeighbourhoodType::Eight, Laid({{CellIndex(3, 3), 111}})},
        {"a diagonal that only type 6 sees", NeighbourhoodType::Six, Laid({{8, 111}, {1, 333}})},
    };
}

TEST(Solver, DeadPositionsAreImpossible) {
    for (const DeadCase& c : DeadPositions()) {
        const SolveResult r = SolvePosition(c.type, c.position.board, c.position.stock);
        EXPECT_EQ(r.status, SolveStatus::Impossible) << c.why << ": " << Name(r.status);
        EXPECT_FALSE(r.fault) << c.why;
    }
}

// Positions of a few chips from random games, alive; most are held by no
// turned kept board as they lie.
TEST(Solver, FewChipsFromRandomGamesAreCompleted) {
    struct Case {
        NeighbourhoodType type;
        TestPosition position;
    };
    const Case cases[] = {
        {NeighbourhoodType::Four, Laid({{5, 342}, {11, 131}, {16, 244}})},
        {NeighbourhoodType::Four, Laid({{40, 414}, {43, 213}, {54, 312}})},
        {NeighbourhoodType::Six, Laid({{5, 423}, {18, 334}})},
        {NeighbourhoodType::Six, Laid({{3, 431}, {4, 342}, {15, 334}, {36, 214}})},
    };
    for (const Case& c : cases) {
        const SolveResult r = SolvePosition(c.type, c.position.board, c.position.stock);
        ASSERT_EQ(r.status, SolveStatus::Solved) << c.type;
        EXPECT_EQ(CompletionProblem(c.type, c.position.board, c.position.stock, r), "");
    }
}

TEST(Solver, RandomPositionsAreDecidedAndEveryCompletionHolds) {
    std::mt19937_64 rng(20261222);
    int impossible = 0;
    for (int round = 0; round < 12; ++round) {
        const NeighbourhoodType type = Types[round % 3];
        SolveLimits limits;
        limits.knownBoards = false;
        // Random play dies soon; a turned complete board with chips lifted at
        // random stays alive.
        TestPosition p;
        const bool game = round % 2 == 0;
        if (game) {
            p = RandomPosition(rng, KeyOf(type), 10 + static_cast<int>(rng() % 12));
        } else {
            p = Turned(CompleteBoard(KeyOf(type)), static_cast<int>(rng() % ChipSymmetryCount));
            for (int lift = 0; lift < 36; ++lift) LiftMove(p.board, p.stock, static_cast<int>(rng() % 64));
        }
        const SolveResult r = SolvePosition(type, p.board, p.stock, limits);
        ASSERT_NE(r.status, SolveStatus::Unknown) << round;
        if (!game) {
            EXPECT_EQ(r.status, SolveStatus::Solved) << round;
        }
        if (r.status == SolveStatus::Solved) {
            EXPECT_EQ(CompletionProblem(type, p.board, p.stock, r), "") << round;
        } else {
            ++impossible;
        }
    }
    EXPECT_GT(impossible, 0);
}

// The empty board without the kept boards takes the search many seconds.
TestPosition HardPosition() { return TestPosition{}; }

TEST(Solver, ZeroTimeLimitAnswersUnknownAtOnce) {
    const TestPosition p;
    SolveLimits limits;
    limits.timeLimitSeconds = 0;
    EXPECT_EQ(SolvePosition(NeighbourhoodType::Four, p.board, p.stock, limits).status, SolveStatus::Unknown);
}

// Clocks for the time limit that the solver's own reading drives, so that
// a test's outcome does not depend on the machine's speed.  Each reading of
// the moving clock is a millisecond later than the last; the still clock
// counts its readings and stays put.
std::atomic<std::int64_t> movingClockReadings{0};
std::chrono::steady_clock::time_point MovingClock() {
    return std::chrono::steady_clock::time_point{} + std::chrono::milliseconds(++movingClockReadings);
}
std::atomic<std::int64_t> stillClockReadings{0};
std::chrono::steady_clock::time_point StillClock() {
    ++stillClockReadings;
    return std::chrono::steady_clock::time_point{};
}

TEST(Solver, ShortTimeLimitAnswersUnknown) {
    const TestPosition p = HardPosition();
    SolveLimits limits;
    limits.timeLimitSeconds = 0.2;  // 200 readings of the moving clock
    limits.clock = &MovingClock;
    limits.knownBoards = false;
    EXPECT_EQ(SolvePosition(NeighbourhoodType::Six, p.board, p.stock, limits).status, SolveStatus::Unknown);
}

TEST(Solver, StopFlagFromAnotherThreadStopsTheSearch) {
    const TestPosition p = HardPosition();
    std::atomic<bool> stop{false}, returned{false};
    SolveLimits limits;
    limits.stop = &stop;
    limits.knownBoards = false;
    // A limit that never passes, so that the searchers read the clock and
    // show they are at work.
    limits.timeLimitSeconds = 1e9;
    limits.clock = &StillClock;
    stillClockReadings = 0;
    std::thread stopper([&] {
        while (stillClockReadings < 100 && !returned) std::this_thread::yield();
        stop = true;
    });
    const SolveResult r = SolvePosition(NeighbourhoodType::Six, p.board, p.stock, limits);
    returned = true;
    stopper.join();
    EXPECT_GE(stillClockReadings, 100) << "the search ended before the stop";
    EXPECT_EQ(r.status, SolveStatus::Unknown);
    // A stop that was set before the call answers at once too.
    EXPECT_EQ(SolvePosition(NeighbourhoodType::Six, p.board, p.stock, limits).status, SolveStatus::Unknown);
}

TEST(Solver, SamePositionGivesTheSameCompletion) {
    TestPosition p = Turned(CompleteBoard(4), 17);
    for (int c = 0; c < 64; c += 2) LiftMove(p.board, p.stock, c);
    SolveLimits limits;
    limits.knownBoards = false;
    const SolveResult first = SolvePosition(NeighbourhoodType::Four, p.board, p.stock, limits);
    ASSERT_EQ(first.status, SolveStatus::Solved);
    for (int run = 0; run < 3; ++run) {
        const SolveResult again = SolvePosition(NeighbourhoodType::Four, p.board, p.stock, limits);
        EXPECT_EQ(again.board, first.board);
        ASSERT_EQ(again.moves.size(), first.moves.size());
        for (std::size_t m = 0; m < first.moves.size(); ++m) {
            EXPECT_EQ(again.moves[m].cell, first.moves[m].cell);
            EXPECT_EQ(again.moves[m].chip, first.moves[m].chip);
        }
    }
}

TEST(Solver, PositionsThatBreakTheRulesAreRefused) {
    TestPosition twice = Laid({{0, 111}});
    Cell(twice.board, 5, 5) = 111;
    TestPosition border;
    border.board[0][3] = 222;
    TestPosition stock;
    stock.stock[7] = UsedChip;
    for (TestPosition* p : {&twice, &border, &stock}) {
        const SolveResult r = SolvePosition(NeighbourhoodType::Four, p->board, p->stock);
        EXPECT_EQ(r.status, SolveStatus::Unknown);
        EXPECT_TRUE(r.fault);
    }
}

TEST(Solver, OwnCheckRejectsBrokenCompletions) {
    const TestPosition full = CompleteBoard(4);
    TestPosition p = full;
    for (int c = 0; c < 10; ++c) LiftMove(p.board, p.stock, c);
    EXPECT_TRUE(IsCompletion(NeighbourhoodType::Four, p.board, p.stock, full.board));
    TBoard swapped = full.board;
    std::swap(Cell(swapped, 0, 0), Cell(swapped, 0, 5));
    EXPECT_FALSE(IsCompletion(NeighbourhoodType::Four, p.board, p.stock, swapped));
    TBoard changed = full.board;
    std::swap(Cell(changed, 7, 7), Cell(changed, 7, 6));
    EXPECT_FALSE(IsCompletion(NeighbourhoodType::Four, p.board, p.stock, changed));
}

}  // namespace
}  // namespace kvadrilon::testing
