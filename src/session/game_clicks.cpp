// The clicks on the three images: taking a chip from the stock, the board
// click in each mode, and laying an offered chip from the hint board.
#include "messages/cell_text.h"
#include "session/game.h"
#include "session/game_steps.h"
#include "model/move.h"
#include "model/rules.h"

namespace kvadrilon {

void Game::ClickStock(int k) {
    if (Searching()) return;
    WithdrawReplay();
    if (HintMode() == 1) SetTakenChip(0);
    hintPending_ = 0;
    HintMarkSteps::StopHintMarks(*this);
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
    HintMarkSteps::StopHintMarks(*this);
    SetStatus(MessageId::StatusMoveAfterClick);
    const TPosition before = CurrentPosition();
    if (mode_ == GameMode::Move) ClickSteps::MovePlacement(*this, x, y, before);
    curX_ = x;
    curY_ = y;
    // A search ends the click once it has returned (FinishEvaluation); a
    // depth text that is no number ends it here, the position untouched.
    if (EvaluateMode() == 1 && (!depth || EvaluationSteps::EvaluationFirstHalf(*this, x, y, *depth))) return;
    if (DeleteMode() == 1) {
        ClickSteps::RemoveChip(*this, x, y);
        KeepStep(StepKind::Lift, before);
    }
    ClickSteps::FinishBoardClick(*this);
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

void ClickSteps::MovePlacement(Game& game, int x, int y, const TPosition& before) {
    const TMove move{CellIndex(x, y), game.takenChip_};
    if (game.takenChip_ == 0 || CheckMove(game.neighbourhood_, game.board_, game.stock_, move) != MoveCheck::Fits) {
        game.SetVerdict(GameMessage(MessageId::WrongMove));
        return;
    }
    game.SetVerdict(PlainMessage(CellText(x, y)));
    // A chip taken back in delete mode without a new stock click has been
    // laid once already and is not laid again.
    if (game.chipPlaced_ == 0) {
        LayMove(game.board_, game.stock_, move);
        game.chipPlaced_ = 1;
        game.KeepStep(StepKind::Lay, before);
    }
}

void ClickSteps::RemoveChip(Game& game, int x, int y) {
    game.SetStatus(MessageId::StatusDelete);
    if (game.FixedCell(CellIndex(x, y))) {
        game.SetVerdict({MessageId::FixedCell, {CellText(x, y)}});
        return;
    }
    // A blocked cell from a loaded file holds no chip of the stock, so
    // clearing it gives nothing back; any other value is no chip to lift.
    const std::int32_t cell = Cell(game.board_, x, y);
    if (!IsChipCode(cell) && cell != NeutralCell) return;
    game.tally_.CountLift(CellIndex(x, y), cell, game.puzzle_.has_value());
    LiftMove(game.board_, game.stock_, CellIndex(x, y));
}

void ClickSteps::HintStep(Game& game) {
    // A look at the candidates is no aid: they are what the rule allows.
    if (game.EvaluateMode() != 1) game.SetVerdict(PlainMessage(CellText(game.curX_, game.curY_)));
    game.hintPending_ = 1;
    if (game.EvaluateMode() != 1) game.SetStatus(MessageId::StatusHint);
    game.hintBoard_ = {};
    game.hintCell_ = Cell(game.board_, game.curX_, game.curY_) == 0 ? CellIndex(game.curX_, game.curY_) : -1;
    if (game.hintCell_ >= 0) {
        game.hintChips_.fill(0);
        const TChipSet offer = CandidateChips(game.neighbourhood_, game.stock_, game.board_, game.curX_, game.curY_);
        for (int i = 0; i < 64; ++i)
            if (Contains(offer, i)) game.hintChips_[i] = ChipCode(i);
        game.hintBoard_.Chips = offer;
        if (offer != 0) game.SetTakenChip(0);
    }
    game.Tell(&GameListener::HintBoardChanged);
    HintMarkSteps::StartHintMarks(game);
}

void ClickSteps::FinishBoardClick(Game& game) {
    if (game.HintMode() == 1) ClickSteps::HintStep(game);
    game.Redraw();
    if (game.EvaluateMode() == 1) EvaluationSteps::EvaluationSecondHalf(game);
}

}  // namespace kvadrilon
