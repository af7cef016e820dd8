// The evaluation request at the board click's two fixed points, the result
// grid, and the replay of the evaluated chain.
#include <algorithm>

#include "control/cell_text.h"
#include "control/evaluation_entry.h"
#include "control/form1.h"
#include "engine/search.h"
#include "model/move.h"
#include "model/rules.h"
#include "ui/drawing.h"

namespace kvadrilon {

namespace {

// The search as it runs on the worker: what it asks of the window goes to the
// interface thread, in order.
class WorkerSearchHost final : public SearchHost {
public:
    explicit WorkerSearchHost(WorkerChannel& channel) : channel_(channel) {}

    void SetProgress(int position) override { channel_.SetProgress(position); }
    bool Confirm(const std::string& text) override { return channel_.Confirm(text); }
    void Repaint() override { channel_.Post(WorkerRequest::Repaint); }
    void Beep() override { channel_.Post(WorkerRequest::Beep); }
    void Message(const std::string& text) override { channel_.Post(WorkerRequest::Message, text); }

private:
    WorkerChannel& channel_;
};

bool IsBoardCell(std::int32_t column, std::int32_t row) {
    return column >= 0 && column < 8 && row >= 0 && row < 8;
}

}  // namespace

std::int32_t TForm1::ReadDepth() const { return DepthOfText(Edit1.Text); }

bool TForm1::EvaluationFirstHalf(int x, int y) {
    // A text that is no number ends the click here: the status text and the
    // remembered cell of its first steps stay, the position is untouched.
    EvaluationRequest request;
    request.Depth = ReadDepth();
    request.Board = board;
    request.Stock = stock;
    request.Column = x;
    request.Row = y;
    switch (CheckEvaluation(request)) {
        case EvaluationRefusal::EmptyBoard: platform_.ShowMessage("Сделайте первый ход сначала!"); return false;
        case EvaluationRefusal::DepthBelowOne: return false;
        case EvaluationRefusal::None: break;
    }

    Label104.Caption = "Режим счёта";
    platform_.RepaintWindow();
    ReadNeighbourhood();
    request.Neighbourhood = Neighbourhood;

    searchX_ = x;
    searchY_ = y;
    job_ = Job::Evaluation;
    Button10.Visible = true;
    SearchOptions options;
    options.Threads = SearchThreads;
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->Start([this, request, options](WorkerChannel& channel) mutable {
        WorkerSearchHost host(channel);
        SearchStatistics statistics;
        options.Stop = &channel.StopFlag();
        RunEvaluation(host, request, searchOut_, statistics, options);
    });
    WaitUnlessBackground();
    return true;
}

void TForm1::WaitUnlessBackground() {
    if (BackgroundSearch) return;
    while (Searching()) {
        worker_->WaitForNews(std::chrono::milliseconds(20));
        PollSearch();
    }
}

void TForm1::PollSearch() {
    if (!Searching() || polling_) return;
    polling_ = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{polling_};

    const auto showProgress = [this](int position) {
        // Before the search's first report the bar stays where it was.
        if (position < 0 || position == ProgressBar1.Position) return;
        ProgressBar1.Position = position;
        platform_.RepaintProgress();
    };
    while (std::optional<WorkerRequest> request = worker_->TakeRequest()) {
        showProgress(request->progress);
        switch (request->kind) {
            case WorkerRequest::Confirm:
                // A stop has answered the question already.
                worker_->Answer(!worker_->StopRequested() && platform_.ConfirmWarning(request->text));
                break;
            case WorkerRequest::Repaint: platform_.RepaintWindow(); break;
            case WorkerRequest::Beep: platform_.Beep(); break;
            case WorkerRequest::Message: platform_.ShowMessage(request->text); break;
        }
    }
    showProgress(worker_->Progress());
    if (!worker_->Done()) return;
    worker_->Join();
    Button10.Visible = false;
    if (job_ == Job::Solve) {
        FinishSolve();
        return;
    }
    FinishEvaluation();
    FinishBoardClick();
}

void TForm1::Button10Click() {
    if (Searching()) worker_->RequestStop();
}

void TForm1::StopSearchAndWait() {
    if (!Searching()) return;
    worker_->RequestStop();
    while (Searching()) {
        worker_->WaitForNews(std::chrono::milliseconds(20));
        PollSearch();
    }
}

void TForm1::FinishEvaluation() {
    const SearchOutput& out = searchOut_;
    ChainCells = out.ChainCells;
    ChainSets = out.ChainSets;
    // With no empty cell the search names no cell: the proposal is then the
    // clicked cell itself.
    if (IsBoardCell(out.ProposedColumn - 1, out.ProposedRow - 1)) {
        CurX = out.ProposedColumn;
        CurY = out.ProposedRow;
    } else {
        CurX = searchX_ + 1;
        CurY = searchY_ + 1;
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
    solutionOffered_ = false;
    FrameCell(Image1.Canvas, CurX, CurY);
    Button9.Enabled = true;
    Button9.Visible = true;
    ChainStep = 0;
    const int c = LowestChip(ChainSets[1]);
    FrameCell(Image3.Canvas, c / 8, c % 8);
}

void TForm1::Button9Click() {
    if (Searching()) return;
    if (solutionOffered_) {
        SolutionStep();
        return;
    }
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
        stopped = !PlayStep({cellIndex, ChipCode(c)}, "Ход цепочки невозможен: ");
    }
    Redraw();
    if (stopped || s == 63 || LowestChip(ChainSets[s + 1]) < 0) StopReplay();
}

bool TForm1::PlayStep(TMove move, const std::string& refused) {
    const std::string cell = CellText(CellX(move.Cell), CellY(move.Cell));
    const std::string code = std::to_string(move.Chip);
    switch (CheckMove(Neighbourhood, board, stock, move)) {
        case MoveCheck::Fits: {
            const TPosition before = CurrentPosition();
            LayMove(board, stock, move);
            KeepStep(StepKind::Lay, before);
            return true;
        }
        case MoveCheck::CellOccupied: Label1.Caption = refused + "клетка " + cell + " занята"; break;
        case MoveCheck::ChipNotFree: Label1.Caption = refused + "фишка " + code + " уже на доске"; break;
        case MoveCheck::DoesNotFit: Label1.Caption = refused + code + " не подходит к " + cell; break;
    }
    return false;
}

}  // namespace kvadrilon
