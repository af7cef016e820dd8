// "Следующий шаг": the reasoning's next step, shown on the board, on the
// hint board and below the board.  The candidates it struck out are kept
// for the next press, so that a step is told once.  Reasoning answers in a
// few milliseconds at the most, so it runs here on the game's thread.
#include <bit>

#include "control/game.h"
#include "control/reasoning_messages.h"
#include "model/rules.h"
#include "puzzle/reasoning.h"

namespace kvadrilon {

void Game::ShowNextStep() {
    if (Searching()) return;
    WithdrawReplay();
    ReadNeighbourhood();
    ++figures_.Hints;
    bool kept = reasonedType_ == neighbourhood_;
    for (int c = 0; c < 64 && kept; ++c) {
        const std::int32_t was = Cell(reasonedBoard_, CellX(c), CellY(c));
        kept = was == 0 || was == Cell(board_, CellX(c), CellY(c));
    }
    if (!kept) struck_.fill(0);
    reasonedBoard_ = board_;
    reasonedType_ = neighbourhood_;
    ReasoningBoard reasoning(neighbourhood_, board_);
    for (int c = 0; c < 64; ++c) reasoning.Strike(CellSetOf(c), struck_[c]);
    const NextStepAnswer answer = NextStep(reasoning);
    if (answer.kind == NextStepAnswer::Kind::Step && !answer.step->Lays())
        for (TCellSet cells = answer.step->struckCells; cells != 0; cells &= cells - 1)
            struck_[std::countr_zero(cells)] |= answer.step->struckChips;
    SetVerdict(NextStepMessage(answer));
    Redraw();
    if (answer.kind != NextStepAnswer::Kind::Step) return;
    // The cell's chips as the hint board offers them, the step's chip among
    // them: the one to lay, or the one that cannot lie there.
    const ReasoningStep& step = *answer.step;
    const int x = CellX(step.cell), y = CellY(step.cell);
    hintBoard_ = {CandidateChips(neighbourhood_, stock_, board_, x, y) | ChipSetOf(step.chip), false};
    Tell(&GameListener::HintBoardChanged);
    stepFrame_ = {x, y, step.chip};
    Tell(&GameListener::StepShown);
}

}  // namespace kvadrilon
