// The clicks on the three images: taking a chip from the stock, the board
// click in each mode, and laying an offered chip from the hint board.
#include "messages/cell_text.h"
#include "session/game.h"
#include "model/move.h"
#include "model/rules.h"

namespace kvadrilon {

void Game::ClickStock(int k) {
    if (Searching()) return;
    WithdrawReplay();
    if (HintMode() == 1) SetTakenChip(0);
    hintPending_ = 0;
    StopHintMarks();
    if (stock_[k] != UsedChip) {
        takenIndex_ = k;
        SetTakenChip(stock_[k]);
        chipPlaced_ = 0;
        SetVerdict({});
    }
    Redraw();
}

void Game::ClickBoard(int x, int y, std::optional<std::int32_t> depth) {
    if (Searching()) return;
    ReadNeighbourhood();
    StopHintMarks();
    SetStatus(MessageId::StatusMoveAfterClick);
    const TPosition before = CurrentPosition();
    if (mode_ == GameMode::Move) MovePlacement(x, y, before);
    curX_ = x;
    curY_ = y;
    // A search ends the click once it has returned (FinishEvaluation); a
    // depth text that is no number ends it here, the position untouched.
    if (EvaluateMode() == 1 && (!depth || EvaluationFirstHalf(x, y, *depth))) return;
    if (DeleteMode() == 1) {
        RemoveChip(x, y);
        KeepStep(StepKind::Lift, before);
    }
    FinishBoardClick();
}

void Game::MovePlacement(int x, int y, const TPosition& before) {
    const TMove move{CellIndex(x, y), takenChip_};
    if (takenChip_ == 0 || CheckMove(neighbourhood_, board_, stock_, move) != MoveCheck::Fits) {
        SetVerdict(GameMessage(MessageId::WrongMove));
        return;
    }
    SetVerdict(PlainMessage(CellText(x, y)));
    // A chip taken back in delete mode without a new stock click has been
    // laid once already and is not laid again.
    if (chipPlaced_ == 0) {
        LayMove(board_, stock_, move);
        chipPlaced_ = 1;
        KeepStep(StepKind::Lay, before);
    }
}

void Game::FinishBoardClick() {
    if (HintMode() == 1) HintStep();
    Redraw();
    if (EvaluateMode() == 1) EvaluationSecondHalf();
}

void Game::RemoveChip(int x, int y) {
    SetStatus(MessageId::StatusDelete);
    if (FixedCell(CellIndex(x, y))) {
        SetVerdict({MessageId::FixedCell, {CellText(x, y)}});
        return;
    }
    // A blocked cell from a loaded file holds no chip of the stock, so
    // clearing it gives nothing back; any other value is no chip to lift.
    const std::int32_t cell = Cell(board_, x, y);
    if (!IsChipCode(cell) && cell != NeutralCell) return;
    tally_.CountLift(CellIndex(x, y), cell, puzzle_.has_value());
    LiftMove(board_, stock_, CellIndex(x, y));
}

void Game::HintStep() {
    // A look at the candidates is no aid: they are what the rule allows.
    if (EvaluateMode() != 1) SetVerdict(PlainMessage(CellText(curX_, curY_)));
    hintPending_ = 1;
    if (EvaluateMode() != 1) SetStatus(MessageId::StatusHint);
    hintBoard_ = {};
    hintCell_ = Cell(board_, curX_, curY_) == 0 ? CellIndex(curX_, curY_) : -1;
    if (hintCell_ >= 0) {
        hintChips_.fill(0);
        const TChipSet offer = CandidateChips(neighbourhood_, stock_, board_, curX_, curY_);
        for (int i = 0; i < 64; ++i)
            if (Contains(offer, i)) hintChips_[i] = ChipCode(i);
        hintBoard_.Chips = offer;
        if (offer != 0) SetTakenChip(0);
    }
    Tell(&GameListener::HintBoardChanged);
    StartHintMarks();
}

void Game::ClickHintBoard(int k) {
    if (Searching()) return;
    if (hintPending_ == 1) {
        WithdrawReplay();
        if (Cell(board_, curX_, curY_) == 0) {
            // An offer may be stale: the chip may have been laid elsewhere or
            // the cell's neighbours may have changed since the hint step.
            const TMove move{CellIndex(curX_, curY_), ChipCode(k)};
            if (hintChips_[k] != 0 && CheckMove(neighbourhood_, board_, stock_, move) == MoveCheck::Fits) {
                const TPosition before = CurrentPosition();
                LayMove(board_, stock_, move);
                KeepStep(StepKind::Lay, before);
            }
            hintPending_ = 0;
        }
    }
    Redraw();
}

}  // namespace kvadrilon
