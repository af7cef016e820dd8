// The evaluation request at the board click's two fixed points, the result
// grid, and the replay of the evaluated chain.
#include <algorithm>

#include "control/cell_text.h"
#include "control/form1.h"
#include "engine/search.h"
#include "model/move.h"
#include "model/rules.h"
#include "ui/drawing.h"

namespace kvadrilon {

namespace {

// The window as the search sees it while it runs inside the board click.
class FormSearchHost final : public SearchHost {
public:
    FormSearchHost(TProgressBar& bar, TPlatform& platform) : bar_(bar), platform_(platform) {}

    void SetProgress(int position) override {
        bar_.Position = position;
        platform_.RepaintProgress();
    }
    bool Confirm(const std::string& text) override { return platform_.ConfirmWarning(text); }
    void Repaint() override { platform_.RepaintWindow(); }
    void Beep() override { platform_.Beep(); }
    void Message(const std::string& text) override { platform_.ShowMessage(text); }

private:
    TProgressBar& bar_;
    TPlatform& platform_;
};

// The largest depth the two-character box can hold; a longer text set by
// other means is taken as that, which changes no search (no chain is longer
// than 63 moves) and keeps the search's own counters in range.
constexpr std::int32_t DeepestSearch = 99;

bool IsBoardCell(std::int32_t column, std::int32_t row) {
    return column >= 0 && column < 8 && row >= 0 && row < 8;
}

}  // namespace

std::int32_t TForm1::ReadDepth() const { return StrToInt(Edit1.Text); }

void TForm1::EvaluationFirstHalf(int x, int y) {
    // A text that is no number ends the click here: the status text and the
    // remembered cell of its first steps stay, the position is untouched.
    const std::int32_t depth = ReadDepth();
    TBoard searchBoard;
    TStock searchStock;
    PrepareSearchBoard(board, searchBoard, searchStock);
    if (FreeChipCount(searchStock) == 64) {
        platform_.ShowMessage("Сделайте первый ход сначала!");
        return;
    }
    if (depth < 1) return;

    Label104.Caption = "Режим счёта";
    platform_.RepaintWindow();
    ReadNeighbourhood();

    FormSearchHost host(ProgressBar1, platform_);
    SearchOutput out;
    // With no empty cell the search names no cell and leaves these as they
    // are: the proposal is then the clicked cell itself.
    out.ProposedColumn = x + 1;
    out.ProposedRow = y + 1;
    SearchChains(host, Neighbourhood, x, y, board, stock, std::min(depth, DeepestSearch), out);
    ChainCells = out.ChainCells;
    ChainSets = out.ChainSets;
    if (IsBoardCell(out.ProposedColumn - 1, out.ProposedRow - 1)) {
        CurX = out.ProposedColumn;
        CurY = out.ProposedRow;
    } else {
        CurX = x + 1;
        CurY = y + 1;
    }

    ShowChainCounts(out.ChipResults);
    Label106.Caption = std::to_string(out.VariantCount);
    Label1.Caption = std::to_string(CurX) + ":" + std::to_string(CurY);
    Label104.Caption = "Режим оценки";
    CurX = CurX - 1;
    CurY = CurY - 1;
}

void TForm1::ShowChainCounts(const std::array<std::int32_t, 64>& results) {
    for (int k = 0; k < 64; ++k) {
        const std::int32_t v = results[k];
        std::string& text = ResultLabels[k].Caption;
        if (v > 0)
            text = std::to_string(v);
        else if (v == 0)
            text = "No";
        else if (v == -1)
            text = "x";
        else
            text = "Yes";
    }
}

void TForm1::EvaluationSecondHalf() {
    if (LowestChip(ChainSets[1]) < 0) return;
    FrameCell(Image1.Canvas, CurX, CurY);
    Button9.Enabled = true;
    Button9.Visible = true;
    ChainStep = 0;
    const int c = LowestChip(ChainSets[1]);
    FrameCell(Image3.Canvas, c / 8, c % 8);
}

void TForm1::Button9Click() {
    // The chain holds steps 1..63; a press past its end plays nothing.
    if (ChainStep < 0 || ChainStep >= 63) {
        StopReplay();
        return;
    }
    // The step must fit under the type the menu shows now.
    ReadNeighbourhood();
    ChainStep = ChainStep + 1;
    const int s = ChainStep;
    const int c = LowestChip(ChainSets[s]);
    const std::int32_t cellIndex = ChainCells[s];
    bool stopped = false;
    if (c < 0 || cellIndex < 0 || cellIndex >= 64) {
        stopped = true;
    } else {
        // The chain was computed for the position of its evaluation; the
        // player may have changed the board since, or the chain may be
        // offered again after some of its steps were played.
        const TMove move{cellIndex, ChipCode(c)};
        const std::string cell = CellText(CellX(cellIndex), CellY(cellIndex));
        const std::string code = std::to_string(move.Chip);
        switch (CheckMove(Neighbourhood, board, stock, move)) {
            case MoveCheck::Fits: {
                const TPosition before = CurrentPosition();
                LayMove(board, stock, move);
                KeepStep(StepKind::Lay, before);
                break;
            }
            case MoveCheck::CellOccupied:
                Label1.Caption = "Ход цепочки невозможен: клетка " + cell + " занята";
                stopped = true;
                break;
            case MoveCheck::ChipNotFree:
                Label1.Caption = "Ход цепочки невозможен: фишка " + code + " уже на доске";
                stopped = true;
                break;
            case MoveCheck::DoesNotFit:
                Label1.Caption = "Ход цепочки невозможен: " + code + " не подходит к " + cell;
                stopped = true;
                break;
        }
    }
    Redraw();
    if (stopped || s == 63 || LowestChip(ChainSets[s + 1]) < 0) StopReplay();
}

}  // namespace kvadrilon
