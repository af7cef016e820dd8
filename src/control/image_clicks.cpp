// The clicks on the three images: taking a chip from the stock, the board
// click in each mode, and laying an offered chip from the hint board.
#include "control/cell_text.h"
#include "control/form1.h"
#include "model/move.h"
#include "model/rules.h"
#include "ui/drawing.h"

namespace kvadrilon {

// Every mouse button acts alike, so the button and the shift state are not read.
void TForm1::Image2MouseDown(TMouseButton, int, int x, int y) {
    if (Searching()) return;
    if (!OnImage(x, y)) return;
    StopReplay();
    const int k = PlaceOf(x) * 8 + PlaceOf(y);
    if (HintMode == 1) TakenChip = 0;
    HintPending = 0;
    if (stock[k] != UsedChip) {
        TakenIndex = k;
        TakenChip = stock[k];
        Label3.Caption = std::to_string(TakenChip);
        ChipPlaced = 0;
        Label1.Caption.clear();
    }
    Redraw();
}

void TForm1::Image1MouseDown(TMouseButton, int, int px, int py) {
    if (Searching()) return;
    if (!OnImage(px, py)) return;
    ReadNeighbourhood();
    Label104.Caption = "Режим  хода";
    const int x = PlaceOf(px), y = PlaceOf(py);
    const bool moveMode = DeleteMode == 0 && HintMode == 0 && EvaluateMode == 0;
    const TPosition before = CurrentPosition();

    if (moveMode) {
        Label1.Caption = "Неправильный ход";
        const TMove move{CellIndex(x, y), TakenChip};
        if (TakenChip != 0 && CheckMove(Neighbourhood, board, stock, move) == MoveCheck::Fits) {
            Label1.Caption = CellText(x, y);
            // A chip taken back in delete mode without a new stock click has
            // been laid once already and is not laid again.
            if (ChipPlaced == 0) {
                LayMove(board, stock, move);
                ChipPlaced = 1;
                KeepStep(StepKind::Lay, before);
            }
        }
    }

    CurX = x;
    CurY = y;
    // A search ends the click once it has returned (FinishEvaluation).
    if (EvaluateMode == 1 && EvaluationFirstHalf(x, y)) return;
    if (DeleteMode == 1) {
        RemoveChip(x, y);
        KeepStep(StepKind::Lift, before);
    }
    FinishBoardClick();
}

void TForm1::FinishBoardClick() {
    if (HintMode == 1) HintStep();
    Redraw();
    if (EvaluateMode == 1) EvaluationSecondHalf();
}

void TForm1::RemoveChip(int x, int y) {
    Label104.Caption = "Режим удаления";
    // A blocked cell from a loaded file holds no chip of the stock, so
    // clearing it gives nothing back; any other value is no chip to lift.
    const std::int32_t cell = Cell(board, x, y);
    if (IsChipCode(cell) || cell == NeutralCell) LiftMove(board, stock, CellIndex(x, y));
}

void TForm1::HintStep() {
    if (EvaluateMode != 1) Label1.Caption = CellText(CurX, CurY);
    HintPending = 1;
    if (EvaluateMode != 1) Label104.Caption = "Режим подсказки";
    ClearImage(Image3.Canvas);
    if (Cell(board, CurX, CurY) != 0) return;
    HintChips.fill(0);
    const TChipSet offer = CandidateChips(Neighbourhood, stock, board, CurX, CurY);
    for (int i = 0; i < 64; ++i) {
        if (!Contains(offer, i)) continue;
        HintChips[i] = ChipCode(i);
        DrawHintChip(Image3.Canvas, i, stock);
        TakenChip = 0;
    }
}

void TForm1::Image3MouseDown(TMouseButton, int, int x, int y) {
    if (Searching()) return;
    if (!OnImage(x, y)) return;
    if (HintPending == 1) {
        StopReplay();
        if (Cell(board, CurX, CurY) == 0) {
            const int k = PlaceOf(x) * 8 + PlaceOf(y);
            // An offer may be stale: the chip may have been laid elsewhere or
            // the cell's neighbours may have changed since the hint step.
            const TMove move{CellIndex(CurX, CurY), ChipCode(k)};
            if (HintChips[k] != 0 && CheckMove(Neighbourhood, board, stock, move) == MoveCheck::Fits) {
                const TPosition before = CurrentPosition();
                LayMove(board, stock, move);
                KeepStep(StepKind::Lay, before);
            }
            HintPending = 0;
        }
    }
    Redraw();
}

}  // namespace kvadrilon
