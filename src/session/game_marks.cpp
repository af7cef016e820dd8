// The player's pencil marks: candidates struck out on the hint board, kept
// with the game and walked by undo and redo like the moves.
#include "session/game.h"
#include "session/game_steps.h"
#include "model/rules.h"

namespace kvadrilon {

// Works as a toggle: striking a chip that is already struck takes its mark off again, and either
// way the change is recorded as a step that WalkMarks can reverse.
void Game::StrikeCandidate(int k) {
    if (Searching() || k < 0 || k > 63 || hintCell_ < 0 || !Contains(hintBoard_.Chips, k)) return;
    const int x = CellX(hintCell_), y = CellY(hintCell_);
    // A stale offer (the position changed since it was drawn) marks nothing.
    if (Cell(board_, x, y) != 0 || !Contains(CandidateChips(neighbourhood_, stock_, board_, x, y), k)) return;
    const TPosition now = CurrentPosition();
    // Both positions are the same, since a mark moves no chip; the change itself is in MarksBefore
    // and MarksAfter.
    HistoryStep step{StepKind::Mark, {hintCell_, ChipCode(k)}, now, now};
    step.MarkCell = hintCell_;
    step.MarksBefore = pencilMarks_[hintCell_];
    // Flips bit k alone: with k = 3, marks of 0 become 8, and a second strike turns 8 back into 0.
    step.MarksAfter = step.MarksBefore ^ (TChipSet{1} << k);
    history_.Record(step);
    pencilMarks_[hintCell_] = step.MarksAfter;
    Tell(&GameListener::PencilMarksChanged);
    Tell(&GameListener::HistoryChanged);
}

void MarkSteps::ClearMarksFor(Game& game, HistoryStep& step) {
    if (step.Kind == StepKind::NewGame || step.Kind == StepKind::Load) {
        // Without marks MarksCleared stays unset, so WalkMarks has no board of marks to restore or
        // empty.
        if (game.pencilMarks_ == PencilMarks{}) return;
        // The copy must be taken before the reset below, or undo would bring back nothing.
        step.MarksCleared = std::make_shared<const PencilMarks>(game.pencilMarks_);
        game.pencilMarks_ = {};
        game.Tell(&GameListener::PencilMarksChanged);
        return;
    }
    if (step.Kind != StepKind::Lay || game.pencilMarks_[step.Move.Cell] == 0) return;
    step.MarkCell = step.Move.Cell;
    step.MarksBefore = game.pencilMarks_[step.Move.Cell];
    step.MarksAfter = 0;
    game.pencilMarks_[step.Move.Cell] = 0;
    game.Tell(&GameListener::PencilMarksChanged);
}

void MarkSteps::WalkMarks(Game& game, const HistoryStep& step, bool back) {
    // Kept for comparison, so that listeners hear only of a walk that really changed the marks.
    const PencilMarks before = game.pencilMarks_;
    if (step.MarksCleared) game.pencilMarks_ = back ? *step.MarksCleared : PencilMarks{};
    if (step.MarkCell >= 0) game.pencilMarks_[step.MarkCell] = back ? step.MarksBefore : step.MarksAfter;
    if (game.pencilMarks_ != before) game.Tell(&GameListener::PencilMarksChanged);
}

}  // namespace kvadrilon
