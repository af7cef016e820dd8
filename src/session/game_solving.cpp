// "Найти решение": a completion of the position, at once when the game has
// proven one already, otherwise found by a job of the analysis; and its
// replay move by move.
#include "session/game.h"
#include "session/game_steps.h"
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
        SolveSteps::FinishSolve(*this, false);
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
        VerdictSteps::SetSolvability(*this, Solvability::Checking);
    }
    search_.job = analysis_.Solve({neighbourhood_, board_, stock_}, search_.solve);
    Tell(&GameListener::WorkChanged);
    EvaluationSteps::WaitUnlessBackground(*this);
}

void SolveSteps::FinishSolve(Game& game, bool failed) {
    const SolveResult& result = game.search_.solve;
    const bool stopped = game.search_.job && game.search_.job->StopRequested();
    bool offered = false;
    switch (result.status) {
        case SolveStatus::Solved:
            if (result.moves.empty()) {
                game.SetVerdict(GameMessage(MessageId::AlreadyComplete));
                break;
            }
            game.SetVerdict({MessageId::SolutionFound, {}, static_cast<std::int64_t>(result.moves.size())});
            game.offer_.solution = result.moves;
            game.offer_.solutionStep = 0;
            offered = true;
            break;
        case SolveStatus::Impossible: game.SetVerdict(GameMessage(MessageId::CannotBeCompleted)); break;
        case SolveStatus::Unknown:
            game.SetVerdict(GameMessage(failed    ? MessageId::SolveFailed
                                   : stopped ? MessageId::SolveStopped
                                             : MessageId::SolveOutOfTime));
            break;
    }
    if (game.options_.LiveChecks && game.live_.on && !game.filled_) {
        if (result.status != SolveStatus::Unknown) {
            VerdictSteps::ShowProven(game, result.status);
        } else {
            // The solve gave up, the check does not: it goes on, counting its
            // time from the solve's start.
            const double started = game.live_.started;
            game.CheckSolvability();
            if (game.live_.verdict == Solvability::Checking) game.live_.started = started;
        }
    }
    if (offered) game.offer_.kind = ReplayKind::Solution;
    game.Redraw();
    if (!offered) return;
    // The first move: its cell framed on the board, and on the hint board the
    // chips that fit there with the solution's chip framed.
    const SolveMove& first = game.offer_.solution.front();
    const int x = CellX(first.cell), y = CellY(first.cell);
    game.hintBoard_ = {CandidateChips(game.neighbourhood_, game.stock_, game.board_, x, y), false};
    game.hintCell_ = first.cell;
    game.Tell(&GameListener::HintBoardChanged);
    game.offer_.frame = {x, y, ChipIndex(first.chip)};
    game.Tell(&GameListener::ReplayOffered);
}

void SolveSteps::SolutionStep(Game& game) {
    if (game.offer_.solutionStep >= game.offer_.solution.size()) {
        game.WithdrawReplay();
        return;
    }
    // The move must fit under the type the menu shows now, as a chain step.
    game.ReadNeighbourhood();
    const SolveMove next = game.offer_.solution[game.offer_.solutionStep++];
    const bool stopped = !EvaluationSteps::PlayStep(game, {next.cell, next.chip}, ReplayKind::Solution);
    game.Redraw();
    if (stopped || game.offer_.solutionStep >= game.offer_.solution.size()) game.WithdrawReplay();
}

}  // namespace kvadrilon
