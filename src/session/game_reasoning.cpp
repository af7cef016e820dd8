// "Следующий шаг": the reasoning's next step, shown on the board, on the
// hint board and below the board.  The candidates it struck out are kept
// for the next press, so that a step is told once.  Reasoning answers in a
// few milliseconds up to subsets; looking a move ahead may take longer on an
// open board and then runs beside the game.  The player's pencil marks are
// checked first: one that a completion contradicts is named instead of a
// step, those proven right are struck for the reasoning, and one the check
// cannot decide soon is left out, never called wrong.
#include <bit>
#include <string>

#include "messages/cell_text.h"
#include "session/game.h"
#include "session/game_steps.h"
#include "messages/reasoning_messages.h"
#include "model/rules.h"
#include "puzzle/reasoning.h"

namespace kvadrilon {

void Game::ShowNextStep() {
    // A look ahead still running answers the press before this one.
    if (Searching() || reasoning_.job) return;
    WithdrawReplay();
    ReadNeighbourhood();
    CountAid(Aid::NextStep);
    bool kept = reasoning_.type == neighbourhood_;
    for (int c = 0; c < 64 && kept; ++c) {
        const std::int32_t was = Cell(reasoning_.board, CellX(c), CellY(c));
        kept = was == 0 || was == Cell(board_, CellX(c), CellY(c));
    }
    if (!kept) reasoning_.struck.fill(0);
    reasoning_.board = board_;
    reasoning_.type = neighbourhood_;
    reasoning_.marks = pencilMarks_;
    ReasoningBoard reasoning(neighbourhood_, board_);
    for (int c = 0; c < 64; ++c) reasoning.Strike(CellSetOf(c), reasoning_.struck[c]);
    // Marks of chips the reasoning has already ruled out need no check.
    bool marksToCheck = false;
    for (int c = 0; c < 64; ++c)
        marksToCheck = marksToCheck ||
                       ((reasoning.Empty() & CellSetOf(c)) != 0 && (pencilMarks_[c] & reasoning.Candidates(c)) != 0);
    if (marksToCheck) {
        // Each mark is a search of its own, bounded but not instant on an
        // open board: in the background it goes beside the game, step and all.
        if (!options_.BackgroundSearch) {
            ReasoningSteps::ShowMarkedStep(*this, Analysis::ReasonNow(reasoning, pencilMarks_));
            return;
        }
        reasoning_.out = std::make_shared<ReasonedStep>();
        reasoning_.job = analysis_.Reason(reasoning, pencilMarks_, reasoning_.out);
        SetVerdict(GameMessage(MessageId::CheckingMarks));
        return;
    }
    // The techniques up to subsets answer within milliseconds on any
    // position; looking a move ahead can take a second on an open board, so
    // it goes to a thread of its own when the game runs in the background.
    const NextStepAnswer near = NextStep(reasoning, Technique::Subsets);
    if (near.kind != NextStepAnswer::Kind::Stalled) {
        ReasoningSteps::ShowStep(*this, near);
        return;
    }
    if (!options_.BackgroundSearch) {
        ReasoningSteps::ShowStep(*this, NextStep(reasoning));
        return;
    }
    reasoning_.out = std::make_shared<ReasonedStep>();
    reasoning_.job = analysis_.Reason(reasoning, std::nullopt, reasoning_.out);
    SetVerdict(GameMessage(MessageId::ReasoningAhead));
}

void ReasoningSteps::ShowMarkedStep(Game& game, const ReasonedStep& marked) {
    if (!marked.WrongCell) {
        ShowStep(game, marked.Answer);
        return;
    }
    const int x = CellX(*marked.WrongCell), y = CellY(*marked.WrongCell);
    game.SetVerdict(GameMessage(MessageId::MarkWrong, {std::to_string(ChipCode(marked.WrongChip)), CellText(x, y)}));
    game.Redraw();
    const TChipSet offer = CandidateChips(game.neighbourhood_, game.stock_, game.board_, x, y);
    game.hintBoard_ = {offer | ChipSetOf(marked.WrongChip), false};
    game.Tell(&GameListener::HintBoardChanged);
    game.stepFrame_ = {x, y, marked.WrongChip};
    game.Tell(&GameListener::StepShown);
}

void ReasoningSteps::ShowStep(Game& game, const NextStepAnswer& answer) {
    if (answer.kind == NextStepAnswer::Kind::Step && !answer.step->Lays())
        for (TCellSet cells = answer.step->struckCells; cells != 0; cells &= cells - 1)
            game.reasoning_.struck[std::countr_zero(cells)] |= answer.step->struckChips;
    game.SetVerdict(NextStepMessage(answer));
    game.Redraw();
    if (answer.kind != NextStepAnswer::Kind::Step) return;
    // The cell's chips as the hint board offers them, the step's chip among
    // them: the one to lay, or the one that cannot lie there.
    const ReasoningStep& step = *answer.step;
    const int x = CellX(step.cell), y = CellY(step.cell);
    const TChipSet offer = CandidateChips(game.neighbourhood_, game.stock_, game.board_, x, y);
    game.hintBoard_ = {offer | ChipSetOf(step.chip), false};
    game.Tell(&GameListener::HintBoardChanged);
    game.stepFrame_ = {x, y, step.chip};
    game.Tell(&GameListener::StepShown);
}

void ReasoningSteps::PollNextStep(Game& game) {
    if (!game.reasoning_.job || !game.reasoning_.job->Done()) return;
    game.reasoning_.job->Join();
    const std::exception_ptr failure = game.reasoning_.job->Failure();
    game.reasoning_.job.reset();
    // What broke the look ahead goes to whoever polled, as a failed command's
    // error does.
    if (failure) std::rethrow_exception(failure);
    const ReasonedStep marked = *game.reasoning_.out;
    // An answer for a position left meanwhile, or for marks changed since,
    // answers nothing.
    if (game.reasoning_.type != game.neighbourhood_ || !(game.reasoning_.board == game.board_) ||
        game.reasoning_.marks != game.pencilMarks_)
        return;
    ReasoningSteps::ShowMarkedStep(game, marked);
}

}  // namespace kvadrilon
