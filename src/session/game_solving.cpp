// "Найти решение": a completion of the position, at once when the game has
// proven one already, otherwise found by a job of the analysis; and its
// replay move by move.
#include "session/game.h"
#include "model/move.h"
#include "model/rules.h"

namespace kvadrilon {

void Game::Solve() {
    if (Searching()) return;
    WithdrawReplay();
    ReadNeighbourhood();
    CountAid(Aid::Solve);
    job_ = Job::Solve;
    // A dead position, or one that a completion found before still fits, is
    // answered without a search.
    if (const std::optional<KnownVerdict> known = analysis_.Verdicts().Known(neighbourhood_, board_, stock_);
        known && (known->Status == SolveStatus::Impossible || known->Completed)) {
        solveOut_ = SolveResultOf(*known);
        FinishSolve(false);
        return;
    }
    SetVerdict(GameMessage(MessageId::Solving));
    // The solve answers for the live check too: one search of the position
    // at a time, not two sharing the cores.
    analysis_.Retire(checker_);
    checked_ = CurrentPosition();
    checkedType_ = neighbourhood_;
    if (options_.LiveChecks && liveCheck_) {
        checkStarted_ = Now();
        SetSolvability(Solvability::Checking);
    }
    worker_ = analysis_.Solve({neighbourhood_, board_, stock_}, solveOut_);
    Tell(&GameListener::WorkChanged);
    WaitUnlessBackground();
}

void Game::FinishSolve(bool failed) {
    const SolveResult& result = solveOut_;
    const bool stopped = worker_ && worker_->StopRequested();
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
            SetVerdict(GameMessage(failed    ? MessageId::SolveFailed
                                   : stopped ? MessageId::SolveStopped
                                             : MessageId::SolveOutOfTime));
            break;
    }
    if (options_.LiveChecks && liveCheck_ && !filled_) {
        if (result.status != SolveStatus::Unknown) {
            ShowProven(result.status);
        } else {
            // The solve gave up, the check does not: it goes on, counting its
            // time from the solve's start.
            const double started = checkStarted_;
            CheckSolvability();
            if (solvability_ == Solvability::Checking) checkStarted_ = started;
        }
    }
    if (offered) replay_ = ReplayKind::Solution;
    Redraw();
    if (!offered) return;
    // The first move: its cell framed on the board, and on the hint board the
    // chips that fit there with the solution's chip framed.
    const SolveMove& first = solution_.front();
    const int x = CellX(first.cell), y = CellY(first.cell);
    hintBoard_ = {CandidateChips(neighbourhood_, stock_, board_, x, y), false};
    hintCell_ = first.cell;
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

}  // namespace kvadrilon
