// The clicks on the three images: taking a chip from the stock, the board
// click in each mode, and laying an offered chip from the hint board.
#include "control/cell_text.h"
#include "control/form1.h"
#include "model/rules.h"
#include "ui/drawing.h"

namespace kvadrilon {

// Every mouse button acts alike, so the button and the shift state are not read.
void TForm1::Image2MouseDown(TMouseButton, int, int x, int y) {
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
    if (!OnImage(px, py)) return;
    ReadNeighbourhood();
    Label104.Caption = "Режим  хода";
    const int x = PlaceOf(px), y = PlaceOf(py);
    const TChipSet cand = CandidateChips(Neighbourhood, stock, board, x, y);
    const bool moveMode = DeleteMode == 0 && HintMode == 0 && EvaluateMode == 0;

    if (moveMode) {
        Label1.Caption = "Неправильный ход";
        if (TakenChip != 0 && Contains(cand, ChipIndex(TakenChip))) {
            Label1.Caption = CellText(x, y);
            // A chip taken back in delete mode without a new stock click has
            // been laid once already and is not laid again.
            if (ChipPlaced == 0 && Cell(board, x, y) == 0) {
                Cell(board, x, y) = TakenChip;
                ChipPlaced = 1;
                stock[TakenIndex] = UsedChip;
            }
        }
    }

    CurX = x;
    CurY = y;
    if (EvaluateMode == 1) EvaluationFirstHalf(x, y);
    if (DeleteMode == 1) RemoveChip(x, y);
    if (HintMode == 1) HintStep();

    Redraw();
    if (EvaluateMode == 1) EvaluationSecondHalf();
}

void TForm1::RemoveChip(int x, int y) {
    Label104.Caption = "Режим удаления";
    std::int32_t& cell = Cell(board, x, y);
    if (IsChipCode(cell)) {
        stock[ChipIndex(cell)] = cell;
        cell = 0;
    } else if (cell == NeutralCell) {
        // A blocked cell from a loaded file holds no chip of the stock, so
        // clearing it gives nothing back.
        cell = 0;
    }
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
    if (!OnImage(x, y)) return;
    if (HintPending == 1) {
        StopReplay();
        std::int32_t& cell = Cell(board, CurX, CurY);
        if (cell == 0) {
            const int k = PlaceOf(x) * 8 + PlaceOf(y);
            // An offer may be stale: the chip may have been laid elsewhere or
            // the cell's neighbours may have changed since the hint step.
            const bool stillFits = HintChips[k] != 0 && stock[k] == ChipCode(k) &&
                                   Contains(CandidateChips(Neighbourhood, stock, board, CurX, CurY), k);
            if (stillFits) {
                cell = HintChips[k];
                stock[k] = UsedChip;
            }
            HintPending = 0;
        }
    }
    Redraw();
}

}  // namespace kvadrilon
