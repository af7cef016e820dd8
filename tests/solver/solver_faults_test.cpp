// The solver near the process's limits: without threads it answers the same
// on the calling thread, and out of memory it answers Unknown; neither ends
// the program.
#include <gtest/gtest.h>

#include <array>
#include <latch>
#include <thread>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "completion_checker.h"
#include "model/move.h"
#include "solver/complete_boards.h"
#include "solver/solve_position.h"
#include "solver/solver_threads.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

// Sets a seam for the length of a test and clears it however the test ends.
class Seam {
public:
    explicit Seam(void (*set)(bool)) : set_(set) { set_(true); }
    ~Seam() { set_(false); }
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

private:
    void (*set_)(bool);
};

// A turned complete board with half its chips lifted: the searchers have to find it.
TestPosition SearchedPosition() {
    const TestPosition full = CompleteBoard(6);
    TestPosition p;
    for (int c = 0; c < 64; ++c)
        if (c % 2 == 1)
            LayMove(p.board, p.stock,
                    TMove{c, ChipCode(TurnChip(13, ChipIndex(Cell(full.board, CellX(c), CellY(c)))))});
    return p;
}

TEST(SolverFaults, WithoutThreadsTheSearchGivesTheSameCompletion) {
    const TestPosition p = SearchedPosition();
    SolveLimits limits;
    limits.knownBoards = false;
    const SolveResult threaded = SolvePosition(NeighbourhoodType::Six, p.board, p.stock, limits);
    ASSERT_EQ(threaded.status, SolveStatus::Solved);
    const Seam seam(SetSolverThreadsFail);
    const SolveResult alone = SolvePosition(NeighbourhoodType::Six, p.board, p.stock, limits);
    ASSERT_EQ(alone.status, SolveStatus::Solved);
    EXPECT_EQ(CompletionProblem(NeighbourhoodType::Six, p.board, p.stock, alone), "");
    EXPECT_EQ(alone.board, threaded.board);
}

TEST(SolverFaults, WithoutThreadsRepairsAndProofsStillAnswer) {
    const Seam seam(SetSolverThreadsFail);
    // Few chips that no kept board holds as they lie: the repaired kept
    // boards, which run on threads of their own.
    TestPosition few;
    for (const auto& [cell, chip] : {std::pair{3, 431}, {4, 342}, {15, 334}, {36, 214}})
        LayMove(few.board, few.stock, TMove{cell, chip});
    const SolveResult repaired = SolvePosition(NeighbourhoodType::Six, few.board, few.stock);
    ASSERT_EQ(repaired.status, SolveStatus::Solved);
    EXPECT_EQ(CompletionProblem(NeighbourhoodType::Six, few.board, few.stock, repaired), "");
    // From a random game: no cell runs out of chips, the searchers prove it dead.
    TestPosition dead;
    for (const auto& [cell, chip] :
         {std::pair{0, 433}, {14, 231}, {24, 121}, {25, 222}, {35, 444}, {46, 123}, {59, 142}, {61, 221}})
        LayMove(dead.board, dead.stock, TMove{cell, chip});
    EXPECT_EQ(SolvePosition(NeighbourhoodType::Six, dead.board, dead.stock).status, SolveStatus::Impossible);
}

TEST(SolverFaults, OutOfMemoryAnswersUnknown) {
    const TestPosition p = SearchedPosition();
    SolveLimits limits;
    limits.knownBoards = false;
    const Seam seam(SetSolverMemoryFails);
    const SolveResult r = SolvePosition(NeighbourhoodType::Six, p.board, p.stock, limits);
    EXPECT_EQ(r.status, SolveStatus::Unknown);
    EXPECT_FALSE(r.fault);
}

#if defined(__linux__)
int OwnNice() { return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))); }

// A check in the background lowers its worker, and every searcher thread it
// starts runs as low: the window and an evaluation go first.
TEST(SolverThreads, ALoweredThreadStartsItsThreadsAsLow) {
    int before = 0, lowered = 0, started = 0;
    std::thread worker([&] {
        before = OwnNice();
        LowerThreadPriority();
        lowered = OwnNice();
        std::thread searcher([&] { started = OwnNice(); });
        searcher.join();
    });
    worker.join();
    EXPECT_TRUE(lowered > before || lowered == 19) << before << " to " << lowered;
    EXPECT_EQ(started, lowered);
    EXPECT_EQ(OwnNice(), before) << "the caller's other threads keep their priority";
}

// The searchers run on the program's pool: those of a lowered thread run as
// low as it, and those of any other thread as high as it.
TEST(SolverThreads, SearchersRunAsLowAsTheirCaller) {
    for (const bool lower : {true, false}) {
        constexpr int Count = 4;
        int caller = 0;
        std::array<int, Count> searchers{};
        std::thread worker([&] {
            if (lower) LowerThreadPriority();
            caller = OwnNice();
            RunSolverTasks(Count, [&](int k) { searchers[k] = OwnNice(); });
        });
        worker.join();
        for (int k = 0; k < Count; ++k) EXPECT_EQ(searchers[k], caller) << "lowered " << lower << ", searcher " << k;
    }
}
#endif

// Searchers that wait for each other, and for searchers they start in turn,
// all run at once: none waits for a thread that a waiting one holds.
TEST(SolverThreads, SearchersThatWaitForEachOtherAllRun) {
    constexpr int Outer = 3, Inner = 4;
    std::latch outer(Outer), inner(Outer * Inner);
    RunSolverTasks(Outer, [&](int) {
        outer.arrive_and_wait();
        RunSolverTasks(Inner, [&](int) { inner.arrive_and_wait(); });
    });
    EXPECT_TRUE(inner.try_wait());
}

}  // namespace
}  // namespace kvadrilon::testing
