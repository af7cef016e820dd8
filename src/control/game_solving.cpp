// "Анализ": a completion of the position on the worker, its replay move by
// move, and the live check of whether the position can still be completed.
#include "control/game.h"
#include "model/move.h"
#include "model/rules.h"

namespace kvadrilon {

void Game::Solve() {
    if (Searching()) return;
    WithdrawReplay();
    ReadNeighbourhood();
    SetVerdict(GameMessage(MessageId::Solving));
    job_ = Job::Solve;
    const int type = neighbourhood_;
    const TBoard position = board_;
    const TStock chips = stock_;
    const double seconds = options_.SolveSeconds;
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->Start([this, type, position, chips, seconds](WorkerChannel& channel) {
        SolveLimits limits;
        limits.timeLimitSeconds = seconds;
        limits.stop = &channel.StopFlag();
        solveOut_ = SolvePosition(type, position, chips, limits);
    });
    Tell(&GameListener::WorkChanged);
    WaitUnlessBackground();
}

void Game::FinishSolve() {
    const SolveResult& result = solveOut_;
    bool offered = false;
    switch (result.status) {
        case SolveStatus::Solved:
            if (result.moves.empty()) {
                SetVerdict(GameMessage(MessageId::AlreadyComplete));
                break;
            }
            SetVerdict({MessageId::SolutionFound, {}, static_cast<std::int64_t>(result.moves.size())});
            solution_ = result.moves;
            solutionStep_ = 0;
            offered = true;
            break;
        case SolveStatus::Impossible: SetVerdict(GameMessage(MessageId::CannotBeCompleted)); break;
        case SolveStatus::Unknown:
            SetVerdict(GameMessage(worker_->StopRequested() ? MessageId::SolveStopped : MessageId::SolveOutOfTime));
            break;
    }
    if (options_.LiveChecks && liveCheck_ && result.status != SolveStatus::Unknown)
        SetSolvability(result.status == SolveStatus::Impossible ? Solvability::Dead : Solvability::Completable);
    if (offered) replay_ = ReplayKind::Solution;
    Redraw();
    if (!offered) return;
    // The first move: its cell framed on the board, and on the hint board the
    // chips that fit there with the solution's chip framed.
    const SolveMove& first = solution_.front();
    const int x = CellX(first.cell), y = CellY(first.cell);
    hintBoard_ = {CandidateChips(neighbourhood_, stock_, board_, x, y), false};
    Tell(&GameListener::HintBoardChanged);
    frame_ = {x, y, ChipIndex(first.chip)};
    Tell(&GameListener::ReplayOffered);
}

void Game::SolutionStep() {
    if (solutionStep_ >= solution_.size()) {
        WithdrawReplay();
        return;
    }
    // The move must fit under the type the menu shows now, as a chain step.
    ReadNeighbourhood();
    const SolveMove next = solution_[solutionStep_++];
    const bool stopped = !PlayStep({next.cell, next.chip}, ReplayKind::Solution);
    Redraw();
    if (stopped || solutionStep_ >= solution_.size()) WithdrawReplay();
}

void Game::SetSolvability(Solvability verdict) {
    solvability_ = verdict;
    Tell(&GameListener::SolvabilityChanged);
}

void Game::RetireChecker() {
    // The check of the last position is of no use now; it is joined once it
    // has noticed the stop, so that no click waits for it.
    if (!checker_) return;
    checker_->RequestStop();
    retired_.push_back(std::move(checker_));
}

void Game::SetLiveCheck(bool on) {
    if (on == liveCheck_) return;
    liveCheck_ = on;
    RetireChecker();
    SetSolvability(Solvability::Unknown);
    CheckSolvability();
}

void Game::CheckSolvability() {
    if (!options_.LiveChecks || !liveCheck_) return;
    checked_ = CurrentPosition();
    checkedType_ = neighbourhood_;
    RetireChecker();
    SetSolvability(Solvability::Unknown);
    auto out = std::make_shared<SolveResult>();
    checkOut_ = out;
    const int type = neighbourhood_;
    const TBoard position = board_;
    const TStock chips = stock_;
    const double seconds = options_.CheckSeconds;
    checker_ = std::make_unique<Worker>();
    checker_->Start([out, type, position, chips, seconds](WorkerChannel& channel) {
        SolveLimits limits;
        limits.timeLimitSeconds = seconds;
        limits.stop = &channel.StopFlag();
        *out = SolvePosition(type, position, chips, limits);
    });
}

void Game::PollCheck() {
    for (auto it = retired_.begin(); it != retired_.end();) {
        if ((*it)->Done()) {
            (*it)->Join();
            it = retired_.erase(it);
        } else {
            ++it;
        }
    }
    if (!checker_ || !checker_->Done()) return;
    checker_->Join();
    checker_.reset();
    switch (checkOut_->status) {
        case SolveStatus::Solved: SetSolvability(Solvability::Completable); break;
        case SolveStatus::Impossible: SetSolvability(Solvability::Dead); break;
        case SolveStatus::Unknown: SetSolvability(Solvability::Unknown); break;
    }
}

}  // namespace kvadrilon
