// The live check of whether the position can still be completed, the
// verdicts the game has proven, the way back to a completable position, and
// the finished board with the game's figures.
#include <bit>
#include <chrono>

#include "control/game.h"
#include "control/time_text.h"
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
    for (int q = 0; q < 64; ++q) {
        const std::int32_t chip = Cell(board, CellX(q), CellY(q));
        if (chip == 0) return false;
        if (!IsChipCode(chip)) continue;
        anyChip = true;
        for (TCellSet n = NeighbourCells(type, q) & ~CellSetOf(q); n != 0; n &= n - 1) {
            const std::int32_t other = Cell(board, CellX(std::countr_zero(n)), CellY(std::countr_zero(n)));
            if (IsChipCode(other) && !Contains(CompatibleWith(ChipIndex(chip)), ChipIndex(other))) return false;
        }
    }
    return anyChip;
}

double Game::Now() const {
    if (options_.Clock) return options_.Clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Game::SetSolvability(Solvability verdict) {
    solvability_ = verdict;
    // A new check keeps the last verdict shown until it has thought for a
    // moment (PollCheck); with nothing shown yet it says so at once.
    if (verdict != Solvability::Checking || liveVerdict_.Id == MessageId::None) liveVerdict_ = LiveText(verdict);
    Tell(&GameListener::SolvabilityChanged);
}

void Game::Retire(std::unique_ptr<Worker>& worker) {
    // Work for a position that is gone is of no use now; it is joined once
    // it has noticed the stop, so that no click waits for it.
    if (!worker) return;
    worker->RequestStop();
    retired_.push_back(std::move(worker));
}

void Game::RetireChecker() { Retire(checker_); }

void Game::JoinRetired() {
    for (auto it = retired_.begin(); it != retired_.end();) {
        if ((*it)->Done()) {
            (*it)->Join();
            it = retired_.erase(it);
        } else {
            ++it;
        }
    }
}

void Game::SetLiveCheck(bool on) {
    if (on == liveCheck_) return;
    liveCheck_ = on;
    RetireChecker();
    if (!on) StopHintMarks();
    liveVerdict_ = {};
    CheckSolvability();
}

void Game::CheckSolvability() {
    checked_ = CurrentPosition();
    checkedType_ = neighbourhood_;
    RetireChecker();
    if (filled_) {
        SetSolvability(Solvability::Complete);
        return;
    }
    if (!options_.LiveChecks || !liveCheck_) {
        SetSolvability(Solvability::Unknown);
        return;
    }
    if (const std::optional<KnownVerdict> known = verdicts_->Recall(neighbourhood_, board_, stock_)) {
        // Kept as proven for this very position, for the way back.
        if (known->Completed) {
            SolveResult completed;
            completed.status = SolveStatus::Solved;
            completed.board = *known->Completed;
            verdicts_->Remember(neighbourhood_, board_, stock_, completed);
        }
        SetSolvability(known->Status == SolveStatus::Impossible ? Solvability::Dead : Solvability::Completable);
        return;
    }
    checkStarted_ = Now();
    SetSolvability(Solvability::Checking);
    auto out = std::make_shared<SolveResult>();
    checkOut_ = out;
    const int type = neighbourhood_;
    const TBoard position = board_;
    const TStock chips = stock_;
    const double seconds = options_.CheckSeconds;
    checker_ = std::make_unique<Worker>();
    checker_->Start(
        [out, book = verdicts_, search = options_.Search, type, position, chips, seconds](WorkerChannel& channel) {
            SolveLimits limits;
            limits.timeLimitSeconds = seconds;
            limits.stop = &channel.StopFlag();
            *out = book->Solve(type, position, chips, limits, search);
        });
}

void Game::PollCheck() {
    JoinRetired();
    // The check, or a solve that answers for it, has thought for a moment.
    if (solvability_ == Solvability::Checking && liveVerdict_.Id != MessageId::LiveChecking &&
        Now() - checkStarted_ >= options_.ThinkingSeconds) {
        liveVerdict_ = LiveText(Solvability::Checking);
        Tell(&GameListener::SolvabilityChanged);
    }
    if (!checker_ || !checker_->Done()) return;
    checker_->Join();
    // A check that broke off (no memory, no thread) has decided nothing.
    if (checker_->Failed()) checkOut_->status = SolveStatus::Unknown;
    checker_.reset();
    switch (checkOut_->status) {
        case SolveStatus::Solved: SetSolvability(Solvability::Completable); break;
        case SolveStatus::Impossible: SetSolvability(Solvability::Dead); break;
        case SolveStatus::Unknown: SetSolvability(Solvability::Undecided); break;
    }
}

// --- the way back ---------------------------------------------------------

std::size_t Game::StepsBackToSolvable() const {
    if (solvability_ == Solvability::Completable || solvability_ == Solvability::Complete || !verdicts_->AnySolved())
        return 0;
    const auto proven = [this](const TPosition& position) {
        const std::optional<SolveStatus> status = verdicts_->Lookup(neighbourhood_, position.Cells);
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
    for (std::size_t k = 1; k < steps; ++k) {
        const HistoryStep* step = history_.Undo();
        // As an undo past a new game or a load does (WalkHistory).
        if (step->Kind == StepKind::NewGame || step->Kind == StepKind::Load) LeaveRecord();
    }
    figures_.Undos += static_cast<int>(steps);
    WalkHistory(history_.Undo(), true);
    SetVerdict({MessageId::ReturnedToSolvable, {}, static_cast<std::int64_t>(steps)});
}

// --- the finished board ---------------------------------------------------

void Game::StartFigures() {
    figures_ = {};
    figuresStarted_ = Now();
}

GameFigures Game::Figures() const {
    GameFigures figures = figures_;
    if (!filled_) figures.Seconds = Now() - figuresStarted_;
    return figures;
}

void Game::NoteFilled() {
    const bool filled = IsFilled(neighbourhood_, board_);
    if (filled == filled_) return;
    filled_ = filled;
    if (!filled) return;
    figures_.Seconds = Now() - figuresStarted_;
    NoteRecordFinish();
    // A finished board is a completed position: the history can come back to it.
    SolveResult done;
    done.status = SolveStatus::Solved;
    done.board = board_;
    verdicts_->Remember(neighbourhood_, board_, stock_, done);
    WithdrawReplay();
    SetVerdict(GameMessage(MessageId::BoardFilled));
    congratulate_ = true;
}

void Game::Congratulate() {
    if (!congratulate_) return;
    congratulate_ = false;
    const GameFigures f = Figures();
    Tell(&GameListener::Message,
         GameMessage(MessageId::Congratulation, {TimeText(f.Seconds), std::to_string(f.Moves), std::to_string(f.Undos),
                                                 std::to_string(f.Hints), std::to_string(f.Evaluations)}));
}

}  // namespace kvadrilon
