// The live check of whether the position can still be completed, the
// verdicts the game has proven, the way back to a completable position, and
// the finished board with the game's figures.
#include <bit>
#include <chrono>

#include "messages/cell_text.h"
#include "messages/time_text.h"
#include "model/full_board.h"
#include "model/relations.h"
#include "session/game.h"
#include "session/game_steps.h"

namespace kvadrilon {

namespace {

GameMessage LiveText(Solvability verdict) {
    switch (verdict) {
        case Solvability::Unknown: break;
        case Solvability::Checking: return GameMessage(MessageId::LiveChecking);
        case Solvability::Completable: return GameMessage(MessageId::CanBeCompleted);
        case Solvability::Dead: return GameMessage(MessageId::CannotBeCompleted);
        case Solvability::Complete: return GameMessage(MessageId::PositionFinished);
        case Solvability::Undecided: return GameMessage(MessageId::SolvabilityUndecided);
    }
    return {};
}

}  // namespace

// A board of blocked cells alone is no finished game.
bool IsFilled(NeighbourhoodType type, const TBoard& board) {
    bool anyChip = false;
    for (int q = 0; q < 64; ++q) anyChip |= IsChipCode(Cell(board, CellX(q), CellY(q)));
    return anyChip && IsFullAndFitting(type, board);
}

void Game::SetLiveCheck(bool on) {
    if (on == live_.on) return;
    live_.on = on;
    analysis_.Retire(live_.job);
    if (!on) HintMarkSteps::StopHintMarks(*this);
    live_.text = {};
    CheckSolvability();
}

void Game::CheckSolvability() {
    live_.position = CurrentPosition();
    live_.type = neighbourhood_;
    analysis_.Retire(live_.job);
    live_.lookingBack = 0;
    if (filled_) {
        VerdictSteps::SetSolvability(*this, Solvability::Complete);
        return;
    }
    if (!options_.LiveChecks || !live_.on) {
        VerdictSteps::SetSolvability(*this, Solvability::Unknown);
        return;
    }
    if (const std::optional<SolveStatus> known = VerdictSteps::ProvenVerdict(*this, board_, stock_)) {
        VerdictSteps::ShowProven(*this, *known);
        return;
    }
    live_.started = tally_.Now();
    VerdictSteps::SetSolvability(*this, Solvability::Checking);
    VerdictSteps::StartChecker(*this, board_, stock_);
}

// --- the way back ---------------------------------------------------------

std::size_t Game::StepsBackToSolvable() const {
    if (live_.verdict == Solvability::Completable || live_.verdict == Solvability::Complete ||
        !analysis_.Verdicts().AnySolved())
        return 0;
    const auto proven = [this](const TPosition& position) {
        const std::optional<SolveStatus> status = analysis_.Verdicts().Lookup(neighbourhood_, position.Cells);
        return status == SolveStatus::Solved;
    };
    if (proven(CurrentPosition())) return 0;
    const std::size_t done = history_.Done();
    for (std::size_t k = 1; k <= done; ++k)
        if (proven(history_.StepAt(done - k).Before)) return k;
    return 0;
}

void Game::ReturnToSolvable() {
    if (Searching()) return;
    const std::size_t steps = StepsBackToSolvable();
    if (steps == 0) return;
    int moves = 0;
    for (std::size_t k = 1; k < steps; ++k) {
        const HistoryStep* step = history_.Undo();
        // As an undo past a new game or a load does (WalkHistory).
        if (step->Kind == StepKind::NewGame || step->Kind == StepKind::Load) tally_.LeaveRecord();
        MarkSteps::WalkMarks(*this, *step, true);
        moves += step->Kind != StepKind::Mark ? 1 : 0;
    }
    const HistoryStep* first = history_.Undo();
    tally_.CountUndos(moves + (first->Kind != StepKind::Mark ? 1 : 0));
    WalkHistory(first, true);
    // The first step undone is the one that left the completable position.
    if (first->Kind == StepKind::Lay) {
        const std::string chip = std::to_string(first->Move.Chip);
        const std::string cell = CellText(CellX(first->Move.Cell), CellY(first->Move.Cell));
        SetVerdict({MessageId::ReturnedBeforeMove, {chip, cell}, static_cast<std::int64_t>(steps)});
    } else {
        SetVerdict({MessageId::ReturnedToSolvable, {}, static_cast<std::int64_t>(steps)});
    }
}

// --- the finished board ---------------------------------------------------

// Named below the board and framed on it, since the live label alone says
// that the game is lost but not by which move.
void VerdictSteps::NoteLosingMove(Game& game) {
    if (game.live_.losingMove || game.history_.Done() == 0) return;
    const HistoryStep& last = game.history_.StepAt(game.history_.Done() - 1);
    const TPosition now = game.CurrentPosition();
    if (last.Kind != StepKind::Lay || !(last.After == now)) return;
    if (game.analysis_.Verdicts().Lookup(game.neighbourhood_, last.Before.Cells) != SolveStatus::Solved) return;
    game.live_.losingMove = last.Move;
    game.live_.lostPosition = now;
    game.live_.lostType = game.neighbourhood_;
    game.SetVerdict({MessageId::LosingMove,
                     {std::to_string(last.Move.Chip), CellText(CellX(last.Move.Cell), CellY(last.Move.Cell))}});
    game.Tell(&GameListener::LosingMoveChanged);
}

void VerdictSteps::ShowCheckingTime(Game& game) {
    // Whole seconds, so that the label changes once a second at most.
    const double spent = game.tally_.Now() - game.live_.started;
    GameMessage text = game.live_.text;
    if (spent >= game.options_.CountedSeconds)
        text = GameMessage(MessageId::LiveCheckingSeconds, {std::to_string(static_cast<std::int64_t>(spent))});
    else if (spent >= game.options_.ThinkingSeconds) text = LiveText(Solvability::Checking);
    if (text == game.live_.text) return;
    game.live_.text = text;
    game.Tell(&GameListener::SolvabilityChanged);
}

std::optional<SolveStatus> VerdictSteps::ProvenVerdict(Game& game, const TBoard& board, const TStock& stock) {
    VerdictMemory& verdicts = game.analysis_.Verdicts();
    const std::optional<KnownVerdict> known = verdicts.Known(game.neighbourhood_, board, stock);
    if (!known) return std::nullopt;
    // Kept as proven for this very position, for the way back.
    if (known->Completed) verdicts.Remember(game.neighbourhood_, board, stock, SolveResultOf(*known));
    return known->Status;
}

void VerdictSteps::StartChecker(Game& game, const TBoard& board, const TStock& stock) {
    game.live_.out = std::make_shared<SolveResult>();
    // A job that cannot start has failed, which PollCheck reads as undecided.
    game.live_.job = game.analysis_.Check({game.neighbourhood_, board, stock}, game.live_.out);
}

void VerdictSteps::LookBack(Game& game, std::size_t steps) {
    const std::size_t done = game.history_.Done();
    for (std::size_t k = steps; k <= done; ++k) {
        const TPosition& position = game.history_.StepAt(done - k).Before;
        const std::optional<SolveStatus> proven = game.analysis_.Verdicts().Lookup(game.neighbourhood_, position.Cells);
        if (proven == SolveStatus::Solved) return;
        if (proven == SolveStatus::Impossible) continue;
        TBoard board{};
        TStock stock{};
        RestorePosition(position, board, stock);
        if (const std::optional<SolveStatus> known = ProvenVerdict(game, board, stock)) {
            if (*known == SolveStatus::Impossible) continue;
            game.Tell(&GameListener::HistoryChanged);
            return;
        }
        StartChecker(game, board, stock);
        game.live_.lookingBack = k;
        return;
    }
}

void VerdictSteps::SetSolvability(Game& game, Solvability verdict) {
    game.live_.verdict = verdict;
    // A new check keeps the last verdict shown until it has thought for a
    // moment (PollCheck); with nothing shown yet it says so at once.
    if (verdict != Solvability::Checking || game.live_.text.Id == MessageId::None) game.live_.text = LiveText(verdict);
    game.Tell(&GameListener::SolvabilityChanged);
    if (verdict == Solvability::Dead) VerdictSteps::NoteLosingMove(game);
}

void VerdictSteps::ShowProven(Game& game, SolveStatus status) {
    VerdictSteps::SetSolvability(game, SolvabilityOf(status));
    if (status == SolveStatus::Impossible) VerdictSteps::LookBack(game, 1);
}

void VerdictSteps::PollCheck(Game& game) {
    game.analysis_.JoinRetired();
    // The check, or a solve that answers for it, has thought for a moment.
    if (game.live_.verdict == Solvability::Checking) VerdictSteps::ShowCheckingTime(game);
    if (!game.live_.job || !game.live_.job->Done()) return;
    game.live_.job->Join();
    // A check that broke off (no memory, no thread) has decided nothing.
    if (game.live_.job->Failed()) game.live_.out->status = SolveStatus::Unknown;
    game.live_.job.reset();
    if (game.live_.lookingBack > 0) {
        // A position behind the current one: the way back now knows it.
        const std::size_t steps = game.live_.lookingBack;
        game.live_.lookingBack = 0;
        if (game.live_.out->status == SolveStatus::Solved) {
            game.Tell(&GameListener::HistoryChanged);
            // The position before the last move may be the one just proven:
            // then that move is the one that lost the game.
            if (game.live_.verdict == Solvability::Dead) VerdictSteps::NoteLosingMove(game);
        } else if (game.live_.out->status == SolveStatus::Impossible) VerdictSteps::LookBack(game, steps + 1);
        return;
    }
    VerdictSteps::ShowProven(game, game.live_.out->status);
}

void VerdictSteps::NoteFilled(Game& game) {
    const bool filled = IsFilled(game.neighbourhood_, game.board_);
    if (filled == game.filled_) return;
    game.filled_ = filled;
    if (!filled) {
        // Another type of neighbourhood may find the full board unfinished:
        // the label would say otherwise than the live check.
        if (game.verdict_.Id == MessageId::BoardFilled) game.SetVerdict({});
        return;
    }
    game.tally_.Finish(game.puzzle_, game.daily_);
    // A finished board is a completed position: the history can come back to it.
    SolveResult done;
    done.status = SolveStatus::Solved;
    done.board = game.board_;
    game.analysis_.Verdicts().Remember(game.neighbourhood_, game.board_, game.stock_, done);
    game.WithdrawReplay();
    game.SetVerdict(GameMessage(MessageId::BoardFilled));
    game.congratulate_ = true;
}

void VerdictSteps::Congratulate(Game& game) {
    if (!game.congratulate_) return;
    game.congratulate_ = false;
    const GameFigures f = game.tally_.Figures(game.filled_);
    const MessageId id = f.Aids() == 0 ? MessageId::CleanCongratulation : MessageId::Congratulation;
    game.Tell(&GameListener::Message,
              GameMessage(id, {TimeText(f.Seconds), std::to_string(f.Moves), std::to_string(f.Undos),
                               std::to_string(f.Hints), std::to_string(f.Evaluations)}));
}

}  // namespace kvadrilon
