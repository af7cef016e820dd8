// The history of positions that undo and redo walk.
//
// A step keeps the whole position before and after it (512 bytes each), so an
// undo restores exactly what was there whatever the step did, and a redo lays
// it again exactly.  The oldest steps go once the history is full.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "model/chips.h"
#include "model/move.h"

namespace kvadrilon {

// The 64 playable cells in cell-index order and the stock.
struct TPosition {
    std::array<std::int32_t, 64> Cells{};
    TStock Stock{};

    bool operator==(const TPosition&) const = default;
};

TPosition PositionOf(const TBoard& board, const TStock& stock);
// Writes the position's cells and stock; the border ring is left as it is.
void RestorePosition(const TPosition& position, TBoard& board, TStock& stock);

// The player's pencil marks: by cell index, the chips struck out as
// candidates for that cell.  They are the player's notes, no part of the
// position.
using PencilMarks = std::array<TChipSet, 64>;

enum class StepKind {
    Lay,   // one chip laid: a move, a hint placement or a chain step
    Lift,  // one cell cleared: a removal
    NewGame,
    Load,
    Mark,  // a candidate struck out or brought back; the position stays
};

struct HistoryStep {
    StepKind Kind = StepKind::Lay;
    TMove Move;  // for Lay, Lift and Mark: the cell and what was laid, lifted or marked
    TPosition Before, After;
    // The marks of one cell the step changed (a strike, or a chip laid
    // there, which clears them): the cell, or -1, and its marks before and
    // after.
    int MarkCell = -1;
    TChipSet MarksBefore = 0, MarksAfter = 0;
    // Every mark, for a step that cleared them all (a new game, a load);
    // empty when there were none.
    std::shared_ptr<const PencilMarks> MarksCleared;
};

class PositionHistory {
public:
    // About 10 MB when full.
    static constexpr std::size_t Capacity = 10000;

    // A new step: what could have been redone is dropped.
    void Record(const HistoryStep& step);
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step taken back or laid again; nullptr when there is none.
    const HistoryStep* Undo();
    const HistoryStep* Redo();
    std::size_t Size() const { return steps_.size(); }
    // How many steps are in effect, and step i of them (0 the oldest).
    std::size_t Done() const { return done_; }
    const HistoryStep& StepAt(std::size_t i) const { return steps_.at(i); }

private:
    std::deque<HistoryStep> steps_;
    std::size_t done_ = 0;  // steps_[0 .. done_) are in effect
};

}  // namespace kvadrilon
