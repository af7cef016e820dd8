// The marks of the hint board: for each chip it offers, whether laying it on
// the remembered cell keeps the position completable or makes it dead.  What
// the game has proven answers at once; the rest is solved on a worker over
// copies of the position, a short look at every chip first and then a longer
// one at those still open, until the next click stops it.
#include <algorithm>
#include <bit>
#include <mutex>

#include "control/game.h"
#include "model/move.h"

namespace kvadrilon {

struct Game::MarkWork {
    std::mutex mutex;
    std::array<HintMark, 64> marks{};
};

namespace {

// The time each chip gets in the first round: enough for most, so that the
// marks appear together rather than one hard chip holding up the rest.
constexpr double FirstLookSeconds = 1;

HintMark MarkOf(SolveStatus status) {
    switch (status) {
        case SolveStatus::Solved: return HintMark::Keeps;
        case SolveStatus::Impossible: return HintMark::Kills;
        case SolveStatus::Unknown: break;
    }
    return HintMark::None;
}

}  // namespace

void Game::StopHintMarks() {
    Retire(marker_);
    markOut_.reset();
    if (hintMarks_ == std::array<HintMark, 64>{}) return;
    hintMarks_.fill(HintMark::None);
    Tell(&GameListener::HintMarksChanged);
}

void Game::StartHintMarks() {
    StopHintMarks();
    const TChipSet offer = hintBoard_.Chips;
    if (!options_.LiveChecks || !liveCheck_ || offer == 0 || Cell(board_, curX_, curY_) != 0) return;
    const int type = neighbourhood_;
    const std::int32_t cell = CellIndex(curX_, curY_);
    marked_ = CurrentPosition();
    markedType_ = type;
    // Chips laid on a dead position leave it dead.
    const std::optional<KnownVerdict> now = verdicts_->Recall(type, board_, stock_);
    const bool dead = now && now->Status == SolveStatus::Impossible;
    std::array<HintMark, 64> marks{};
    TChipSet open = 0;
    for (TChipSet rest = offer; rest != 0; rest &= rest - 1) {
        const int chip = std::countr_zero(rest);
        if (dead) {
            marks[chip] = HintMark::Kills;
            continue;
        }
        TBoard board = board_;
        TStock stock = stock_;
        LayMove(board, stock, {cell, ChipCode(chip)});
        if (const std::optional<KnownVerdict> known = verdicts_->Recall(type, board, stock))
            marks[chip] = MarkOf(known->Status);
        else open |= ChipSetOf(chip);
    }
    if (marks != hintMarks_) {
        hintMarks_ = marks;
        Tell(&GameListener::HintMarksChanged);
    }
    if (open == 0) return;

    auto out = std::make_shared<MarkWork>();
    out->marks = marks;
    markOut_ = out;
    const TBoard position = board_;
    const TStock chips = stock_;
    const double longest = options_.CheckSeconds;
    marker_ = std::make_unique<Worker>();
    // A look that breaks off leaves its chip, and those after it, unmarked.
    marker_->Start([out, book = verdicts_, search = options_.Search, type, cell, open, position, chips,
                    longest](WorkerChannel& channel) {
        TChipSet left = open;
        for (const double seconds : {std::min(FirstLookSeconds, longest), longest}) {
            for (TChipSet rest = left; rest != 0; rest &= rest - 1) {
                if (channel.StopFlag().load()) return;
                const int chip = std::countr_zero(rest);
                TBoard board = position;
                TStock stock = chips;
                LayMove(board, stock, {cell, ChipCode(chip)});
                SolveLimits limits;
                limits.timeLimitSeconds = seconds;
                limits.stop = &channel.StopFlag();
                const HintMark mark = MarkOf(book->Solve(type, board, stock, limits, search).status);
                if (mark == HintMark::None) continue;
                left &= ~ChipSetOf(chip);
                std::lock_guard lock(out->mutex);
                out->marks[chip] = mark;
            }
            if (left == 0 || seconds >= longest) return;
        }
    });
}

void Game::PollHintMarks() {
    if (!markOut_) return;
    std::array<HintMark, 64> marks;
    {
        std::lock_guard lock(markOut_->mutex);
        marks = markOut_->marks;
    }
    if (marks != hintMarks_) {
        hintMarks_ = marks;
        Tell(&GameListener::HintMarksChanged);
    }
    if (marker_ && marker_->Done()) {
        marker_->Join();
        marker_.reset();
    }
}

}  // namespace kvadrilon
