// The live check of whether the position can still be completed, the
// verdicts the game has proven, the way back to a completable position, and
// the finished board with the game's figures.
#include <bit>
#include <chrono>

#include "messages/cell_text.h"
#include "session/game.h"
#include "messages/time_text.h"
#include "model/full_board.h"
#include "model/relations.h"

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
bool IsFilled(int type, const TBoard& board) {
    bool anyChip = false;
    for (int q = 0; q < 64; ++q) anyChip |= IsChipCode(Cell(board, CellX(q), CellY(q)));
    return anyChip && IsFullAndFitting(type, board);
}

void Game::SetSolvability(Solvability verdict) {
    live_.verdict = verdict;
    // A new check keeps the last verdict shown until it has thought for a
    // moment (PollCheck); with nothing shown yet it says so at once.
    if (verdict != Solvability::Checking || live_.text.Id == MessageId::None) live_.text = LiveText(verdict);
    Tell(&GameListener::SolvabilityChanged);
    if (verdict == Solvability::Dead) NoteLosingMove();
}

// Named below the board and framed on it, since the live label alone says
// that the game is lost but not by which move.
void Game::NoteLosingMove() {
    if (live_.losingMove || history_.Done() == 0) return;
    const HistoryStep& last = history_.StepAt(history_.Done() - 1);
    const TPosition now = CurrentPosition();
    if (last.Kind != StepKind::Lay || !(last.After == now)) return;
    if (analysis_.Verdicts().Lookup(neighbourhood_, last.Before.Cells) != SolveStatus::Solved) return;
    live_.losingMove = last.Move;
    live_.lostPosition = now;
    live_.lostType = neighbourhood_;
    SetVerdict({MessageId::LosingMove,
                {std::to_string(last.Move.Chip), CellText(CellX(last.Move.Cell), CellY(last.Move.Cell))}});
    Tell(&GameListener::LosingMoveChanged);
}

void Game::SetLiveCheck(bool on) {
    if (on == live_.on) return;
    live_.on = on;
    analysis_.Retire(live_.job);
    if (!on) StopHintMarks();
    live_.text = {};
    CheckSolvability();
}

void Game::CheckSolvability() {
    live_.position = CurrentPosition();
    live_.type = neighbourhood_;
    analysis_.Retire(live_.job);
    live_.lookingBack = 0;
    if (filled_) {
        SetSolvability(Solvability::Complete);
        return;
    }
    if (!options_.LiveChecks || !live_.on) {
        SetSolvability(Solvability::Unknown);
        return;
    }
    if (const std::optional<SolveStatus> known = ProvenVerdict(board_, stock_)) {
        ShowProven(*known);
        return;
    }
    live_.started = tally_.Now();
    SetSolvability(Solvability::Checking);
    StartChecker(board_, stock_);
}

void Game::ShowProven(SolveStatus status) {
    SetSolvability(SolvabilityOf(status));
    if (status == SolveStatus::Impossible) LookBack(1);
}

std::optional<SolveStatus> Game::ProvenVerdict(const TBoard& board, const TStock& stock) {
    VerdictMemory& verdicts = analysis_.Verdicts();
    const std::optional<KnownVerdict> known = verdicts.Known(neighbourhood_, board, stock);
    if (!known) return std::nullopt;
    // Kept as proven for this very position, for the way back.
    if (known->Completed) verdicts.Remember(neighbourhood_, board, stock, SolveResultOf(*known));
    return known->Status;
}

void Game::StartChecker(const TBoard& board, const TStock& stock) {
    live_.out = std::make_shared<SolveResult>();
    // A job that cannot start has failed, which PollCheck reads as undecided.
    live_.job = analysis_.Check({neighbourhood_, board, stock}, live_.out);
}

void Game::LookBack(std::size_t steps) {
    const std::size_t done = history_.Done();
    for (std::size_t k = steps; k <= done; ++k) {
        const TPosition& position = history_.StepAt(done - k).Before;
        const std::optional<SolveStatus> proven = analysis_.Verdicts().Lookup(neighbourhood_, position.Cells);
        if (proven == SolveStatus::Solved) return;
        if (proven == SolveStatus::Impossible) continue;
        TBoard board{};
        TStock stock{};
        RestorePosition(position, board, stock);
        if (const std::optional<SolveStatus> known = ProvenVerdict(board, stock)) {
            if (*known == SolveStatus::Impossible) continue;
            Tell(&GameListener::HistoryChanged);
            return;
        }
        StartChecker(board, stock);
        live_.lookingBack = k;
        return;
    }
}

void Game::ShowCheckingTime() {
    // Whole seconds, so that the label changes once a second at most.
    const double spent = tally_.Now() - live_.started;
    GameMessage text = live_.text;
    if (spent >= options_.CountedSeconds)
        text = GameMessage(MessageId::LiveCheckingSeconds, {std::to_string(static_cast<std::int64_t>(spent))});
    else if (spent >= options_.ThinkingSeconds)
        text = LiveText(Solvability::Checking);
    if (text == live_.text) return;
    live_.text = text;
    Tell(&GameListener::SolvabilityChanged);
}

void Game::PollCheck() {
    analysis_.JoinRetired();
    // The check, or a solve that answers for it, has thought for a moment.
    if (live_.verdict == Solvability::Checking) ShowCheckingTime();
    if (!live_.job || !live_.job->Done()) return;
    live_.job->Join();
    // A check that broke off (no memory, no thread) has decided nothing.
    if (live_.job->Failed()) live_.out->status = SolveStatus::Unknown;
    live_.job.reset();
    if (live_.lookingBack > 0) {
        // A position behind the current one: the way back now knows it.
        const std::size_t steps = live_.lookingBack;
        live_.lookingBack = 0;
        if (live_.out->status == SolveStatus::Solved) {
            Tell(&GameListener::HistoryChanged);
            // The position before the last move may be the one just proven:
            // then that move is the one that lost the game.
            if (live_.verdict == Solvability::Dead) NoteLosingMove();
        } else if (live_.out->status == SolveStatus::Impossible) LookBack(steps + 1);
        return;
    }
    ShowProven(live_.out->status);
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
        WalkMarks(*step, true);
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

void Game::NoteFilled() {
    const bool filled = IsFilled(neighbourhood_, board_);
    if (filled == filled_) return;
    filled_ = filled;
    if (!filled) {
        // Another type of neighbourhood may find the full board unfinished:
        // the label would say otherwise than the live check.
        if (verdict_.Id == MessageId::BoardFilled) SetVerdict({});
        return;
    }
    tally_.Finish(puzzle_, daily_);
    // A finished board is a completed position: the history can come back to it.
    SolveResult done;
    done.status = SolveStatus::Solved;
    done.board = board_;
    analysis_.Verdicts().Remember(neighbourhood_, board_, stock_, done);
    WithdrawReplay();
    SetVerdict(GameMessage(MessageId::BoardFilled));
    congratulate_ = true;
}

void Game::Congratulate() {
    if (!congratulate_) return;
    congratulate_ = false;
    const GameFigures f = tally_.Figures(filled_);
    const MessageId id = f.Aids() == 0 ? MessageId::CleanCongratulation : MessageId::Congratulation;
    Tell(&GameListener::Message, GameMessage(id, {TimeText(f.Seconds), std::to_string(f.Moves), std::to_string(f.Undos),
                                                  std::to_string(f.Hints), std::to_string(f.Evaluations)}));
}

}  // namespace kvadrilon
