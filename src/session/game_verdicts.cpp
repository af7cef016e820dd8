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

// The live check's own steps.
struct VerdictSteps {
    // The live check found the position dead: the move that made it so, if
    // the position before it was proven completable.
    static void NoteLosingMove(Game& game);
    static void ShowCheckingTime(Game& game);
    // What the game has proven of a position, kept for that very position.
    static std::optional<SolveStatus> ProvenVerdict(Game& game, const TBoard& board, const TStock& stock);
    // Starts the checker on a position; one that cannot start ends as a
    // failed job, which the poll reads as undecided.
    static void StartChecker(Game& game, const TBoard& board, const TStock& stock);
    // Once the position is dead: checks the positions behind it, from this
    // many steps back on, nearest first, until one is proven completable.
    static void LookBack(Game& game, std::size_t steps);
};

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
    if (verdict == Solvability::Dead) VerdictSteps::NoteLosingMove(*this);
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
    if (const std::optional<SolveStatus> known = VerdictSteps::ProvenVerdict(*this, board_, stock_)) {
        ShowProven(*known);
        return;
    }
    live_.started = tally_.Now();
    SetSolvability(Solvability::Checking);
    VerdictSteps::StartChecker(*this, board_, stock_);
}

void Game::ShowProven(SolveStatus status) {
    SetSolvability(SolvabilityOf(status));
    if (status == SolveStatus::Impossible) VerdictSteps::LookBack(*this, 1);
}

void Game::PollCheck() {
    analysis_.JoinRetired();
    // The check, or a solve that answers for it, has thought for a moment.
    if (live_.verdict == Solvability::Checking) VerdictSteps::ShowCheckingTime(*this);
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
            if (live_.verdict == Solvability::Dead) VerdictSteps::NoteLosingMove(*this);
        } else if (live_.out->status == SolveStatus::Impossible) VerdictSteps::LookBack(*this, steps + 1);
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
    else if (spent >= game.options_.ThinkingSeconds)
        text = LiveText(Solvability::Checking);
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

}  // namespace kvadrilon
