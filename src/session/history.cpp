#include "session/history.h"

namespace kvadrilon {

TPosition PositionOf(const TBoard& board, const TStock& stock) {
    TPosition p;
    for (int q = 0; q < 64; ++q) p.Cells[q] = Cell(board, CellX(q), CellY(q));
    p.Stock = stock;
    return p;
}

void RestorePosition(const TPosition& position, TBoard& board, TStock& stock) {
    MoveToCells(board, stock, position.Cells);
    // The moves leave the stock as the position has it whenever the position
    // keeps the invariants; an entry that did not comes back as it was too.
    stock = position.Stock;
}

void PositionHistory::Record(const HistoryStep& step) {
    steps_.resize(done_);
    steps_.push_back(step);
    if (steps_.size() > Capacity) steps_.pop_front();
    done_ = steps_.size();
}

const HistoryStep* PositionHistory::Undo() {
    if (!CanUndo()) return nullptr;
    return &steps_[--done_];
}

const HistoryStep* PositionHistory::Redo() {
    if (!CanRedo()) return nullptr;
    return &steps_[done_++];
}

}  // namespace kvadrilon
