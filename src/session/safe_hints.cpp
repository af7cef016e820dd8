// The marks of the hint board: for each chip it offers, whether laying it on
// the remembered cell keeps the position completable or makes it dead.  What
// the game has proven answers at once; the rest is a job of the analysis
// over copies of the position (Analysis::Mark), until the next click stops it.
#include <algorithm>
#include <bit>
#include <mutex>
#include <vector>

#include "model/move.h"
#include "session/game.h"
#include "session/game_steps.h"

namespace kvadrilon {

namespace {

// The chips still open in the order a player looks at them: nearest first
// to the place of the chip taken last (the hint board lays its chips out as
// the stock does), so that the marks come where the eye already is.
std::vector<int> MarkingOrder(TChipSet open, int taken) {
    std::vector<int> order;
    for (TChipSet rest = open; rest != 0; rest &= rest - 1) order.push_back(std::countr_zero(rest));
    const auto distance = [taken](int chip) {
        const int dx = chip / 8 - taken / 8, dy = chip % 8 - taken % 8;
        return dx * dx + dy * dy;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return distance(a) < distance(b); });
    return order;
}

void EndWaiting(std::array<HintMark, 64>& marks) {
    for (HintMark& mark : marks)
        if (mark == HintMark::Waiting) mark = HintMark::None;
}

}  // namespace

void HintMarkSteps::ShowHintMarks(Game& game, const std::array<HintMark, 64>& marks) {
    game.marks_.marks = marks;
    game.Tell(&GameListener::HintMarksChanged);
    // A chip still waiting for its mark tells nothing yet.
    for (const HintMark mark : marks)
        if (mark == HintMark::Keeps || mark == HintMark::Kills) {
            game.CountAid(Aid::SafeMarks);
            break;
        }
}

void HintMarkSteps::StopHintMarks(Game& game) {
    game.analysis_.Retire(game.marks_.job);
    game.marks_.out.reset();
    if (game.marks_.marks == std::array<HintMark, 64>{}) return;
    game.marks_.marks.fill(HintMark::None);
    game.Tell(&GameListener::HintMarksChanged);
}

void HintMarkSteps::StartHintMarks(Game& game) {
    HintMarkSteps::StopHintMarks(game);
    const TChipSet offer = game.hintBoard_.Chips;
    if (!game.options_.LiveChecks || !game.live_.on || offer == 0 || Cell(game.board_, game.curX_, game.curY_) != 0)
        return;
    const NeighbourhoodType type = game.neighbourhood_;
    const std::int32_t cell = CellIndex(game.curX_, game.curY_);
    game.marks_.position = game.CurrentPosition();
    game.marks_.type = type;
    // Chips laid on a dead position leave it dead.
    VerdictMemory& verdicts = game.analysis_.Verdicts();
    const std::optional<KnownVerdict> now = verdicts.Known(type, game.board_, game.stock_);
    const bool dead = now && now->Status == SolveStatus::Impossible;
    std::array<HintMark, 64> marks{};
    TChipSet open = 0;
    for (TChipSet rest = offer; rest != 0; rest &= rest - 1) {
        const int chip = std::countr_zero(rest);
        if (dead) {
            marks[chip] = HintMark::Kills;
            continue;
        }
        TBoard board = game.board_;
        TStock stock = game.stock_;
        LayMove(board, stock, {cell, ChipCode(chip)});
        if (const std::optional<KnownVerdict> known = verdicts.Known(type, board, stock))
            marks[chip] = MarkOf(known->Status);
        else {
            open |= ChipSetOf(chip);
            marks[chip] = HintMark::Waiting;
        }
    }
    if (marks != game.marks_.marks) HintMarkSteps::ShowHintMarks(game, marks);
    if (open == 0) return;

    game.marks_.out = std::make_shared<MarkResults>();
    game.marks_.out->Marks = marks;
    game.marks_.job = game.analysis_.Mark({type, game.board_, game.stock_}, cell, open,
                                          MarkingOrder(open, game.takenIndex_), game.marks_.out);
}

void HintMarkSteps::PollHintMarks(Game& game) {
    if (!game.marks_.out) return;
    // Asked before the marks are read, so that a search ending in between
    // is read once more at the next poll rather than cut short.
    const bool done = !game.marks_.job || game.marks_.job->Done();
    std::array<HintMark, 64> marks;
    {
        std::lock_guard lock(game.marks_.out->Mutex);
        marks = game.marks_.out->Marks;
    }
    // The search has given up on what is left: not known.
    if (done) EndWaiting(marks);
    if (marks != game.marks_.marks) HintMarkSteps::ShowHintMarks(game, marks);
    if (game.marks_.job && done) {
        game.marks_.job->Join();
        game.marks_.job.reset();
    }
}

}  // namespace kvadrilon
