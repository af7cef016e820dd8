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
    search_.kind = SearchState::Kind::Solve;
    // A dead position, or one that a completion found before still fits, is
    // answered without a search.
    if (const std::optional<KnownVerdict> known = analysis_.Verdicts().Known(neighbourhood_, board_, stock_);
        known && (known->Status == SolveStatus::Impossible || known->Completed)) {
        search_.solve = SolveResultOf(*known);
        FinishSolve(false);
        return;
    }
    SetVerdict(GameMessage(MessageId::Solving));
    // The solve answers for the live check too: one search of the position
    // at a time, not two sharing the cores.
    analysis_.Retire(live_.job);
    live_.position = CurrentPosition();
    live_.type = neighbourhood_;
    if (options_.LiveChecks && live_.on) {
        live_.started = tally_.Now();
        SetSolvability(Solvability::Checking);
    }
    search_.job = analysis_.Solve({neighbourhood_, board_, stock_}, search_.solve);
    Tell(&GameListener::WorkChanged);
    WaitUnlessBackground();
}

void Game::FinishSolve(bool failed) {
    const SolveResult& result = search_.solve;
    const bool stopped = search_.job && search_.job->StopRequested();
    bool offered = false;
    switch (result.status) {
        case SolveStatus::Solved:
            if (result.moves.empty()) {
                SetVerdict(GameMessage(MessageId::AlreadyComplete));
                break;
            }
            SetVerdict({MessageId::SolutionFound, {}, static_cast<std::int64_t>(result.moves.size())});
            offer_.solution = result.moves;
            offer_.solutionStep = 0;
            offered = true;
            break;
        case SolveStatus::Impossible: SetVerdict(GameMessage(MessageId::CannotBeCompleted)); break;
        case SolveStatus::Unknown:
            SetVerdict(GameMessage(failed    ? MessageId::SolveFailed
                                   : stopped ? MessageId::SolveStopped
                                             : MessageId::SolveOutOfTime));
            break;
    }
    if (options_.LiveChecks && live_.on && !filled_) {
        if (result.status != SolveStatus::Unknown) {
            ShowProven(result.status);
        } else {
            // The solve gave up, the check does not: it goes on, counting its
            // time from the solve's start.
            const double started = live_.started;
            CheckSolvability();
            if (live_.verdict == Solvability::Checking) live_.started = started;
        }
    }
    if (offered) offer_.kind = ReplayKind::Solution;
    Redraw();
    if (!offered) return;
    // The first move: its cell framed on the board, and on the hint board the
    // chips that fit there with the solution's chip framed.
    const SolveMove& first = offer_.solution.front();
    const int x = CellX(first.cell), y = CellY(first.cell);
    hintBoard_ = {CandidateChips(neighbourhood_, stock_, board_, x, y), false};
    hintCell_ = first.cell;
    Tell(&GameListener::HintBoardChanged);
    offer_.frame = {x, y, ChipIndex(first.chip)};
    Tell(&GameListener::ReplayOffered);
}

void Game::SolutionStep() {
    if (offer_.solutionStep >= offer_.solution.size()) {
        WithdrawReplay();
        return;
    }
    // The move must fit under the type the menu shows now, as a chain step.
    ReadNeighbourhood();
    const SolveMove next = offer_.solution[offer_.solutionStep++];
    const bool stopped = !PlayStep({next.cell, next.chip}, ReplayKind::Solution);
    Redraw();
    if (stopped || offer_.solutionStep >= offer_.solution.size()) WithdrawReplay();
}

}  // namespace kvadrilon
