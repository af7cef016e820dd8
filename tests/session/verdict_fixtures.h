// What the verdict tests share: a search that answers only when the test
// lets it, a clock the test moves, and positions with known verdicts.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "scripted_game.h"
#include "solver/solve_position.h"
#include "solver/verdict_memory.h"
#include "test_positions.h"

namespace kvadrilon::testing {

inline SolveResult AgreesWithTheCompleteBoard(NeighbourhoodType, const TBoard& board, const TStock&,
                                              const SolveLimits&);

// The search behind the game's checks, held until the test releases it; a
// released search answers as the solver does, as AgreesWithTheCompleteBoard
// does, or Unknown as a search whose time ran out.  A stop ends a held
// search with Unknown.  The limits of the latest call are kept.
class HeldSearch {
public:
    enum class Answer { Hold, Solver, Agrees, OutOfTime };

    PositionSearch Function() {
        return [state = state_](NeighbourhoodType type, const TBoard& board, const TStock& stock,
                                const SolveLimits& limits) {
            ++state->calls;
            std::unique_lock lock(state->mutex);
            state->timeLimit = limits.timeLimitSeconds;
            while (state->answer == Answer::Hold && !(limits.stop && limits.stop->load()))
                state->changed.wait_for(lock, std::chrono::milliseconds(2));
            const Answer answer = state->answer;
            lock.unlock();
            if (limits.stop && limits.stop->load()) return SolveResult{};
            if (answer == Answer::Agrees) return AgreesWithTheCompleteBoard(type, board, stock, limits);
            if (answer != Answer::Solver) return SolveResult{};
            return SolvePosition(type, board, stock, limits);
        };
    }
    void Set(Answer answer) {
        {
            std::lock_guard lock(state_->mutex);
            state_->answer = answer;
        }
        state_->changed.notify_all();
    }
    int Calls() const { return state_->calls.load(); }
    double TimeLimit() const {
        std::lock_guard lock(state_->mutex);
        return state_->timeLimit;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        Answer answer = Answer::Hold;
        std::atomic<int> calls{0};
        double timeLimit = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A clock in seconds that moves only when the test says.
struct TestClock {
    std::shared_ptr<double> now = std::make_shared<double>(0);
    std::function<double()> Function() const {
        return [now = now] { return *now; };
    }
    void Advance(double seconds) { *now += seconds; }
};

// Polls until nothing runs any more.
inline void Settle(Game& game) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (game.form.Polling() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.form.Poll();
    }
    ASSERT_FALSE(game.form.Polling());
}

inline void SetPosition(Game& game, const TestPosition& p) {
    game.Board() = p.board;
    game.Stock() = p.stock;
}

// Twelve chips of the complete board of type 4 lifted: completable.
inline TestPosition TwelveLifted() {
    TestPosition p = CompleteBoard(4);
    Lift(p, {0, 1, 2, 9, 10, 17, 30, 31, 38, 45, 62, 63});
    return p;
}

// Every chip compatible with 111 lies away from it, so the cells next to 111
// can never be filled.
inline TestPosition DeadPosition() {
    TestPosition p;
    const struct {
        int x, y, code;
    } chips[] = {{0, 0, 111}, {7, 7, 112}, {7, 5, 121}, {7, 3, 122},
                 {5, 7, 211}, {3, 7, 212}, {5, 5, 221}, {5, 3, 222}};
    for (const auto& c : chips) PlaceChip(p.board, p.stock, c.x, c.y, c.code, p.board, p.stock);
    return p;
}

// The chip the complete board of type 4 holds on cell q.
inline std::int32_t OriginalChip(int q) { return Cell(CompleteBoard(4).board, CellX(q), CellY(q)); }

// A search that knows one completion: a position that agrees with the
// complete board of type 4 is completable, any other dead.  A 777 cell holds
// no chip and disagrees with nothing.
inline SolveResult AgreesWithTheCompleteBoard(NeighbourhoodType, const TBoard& board, const TStock&,
                                              const SolveLimits&) {
    const TestPosition complete = CompleteBoard(4);
    SolveResult result;
    result.status = SolveStatus::Solved;
    result.board = complete.board;
    for (int q = 0; q < 64; ++q) {
        const std::int32_t chip = Cell(board, CellX(q), CellY(q));
        if (chip != 0 && chip != NeutralCell && chip != Cell(complete.board, CellX(q), CellY(q))) {
            result.status = SolveStatus::Impossible;
            break;
        }
    }
    return result;
}

}  // namespace kvadrilon::testing
