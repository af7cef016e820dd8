// The evaluation request at the board click's two fixed points, the search as
// a job of the analysis, and the replay of the evaluated chain.
#include "messages/cell_text.h"
#include "evaluation/evaluation_entry.h"
#include "session/game.h"
#include "engine/search.h"
#include "model/move.h"
#include "model/rules.h"

namespace kvadrilon {

namespace {

bool IsBoardCell(std::int32_t column, std::int32_t row) { return column >= 0 && column < 8 && row >= 0 && row < 8; }

}  // namespace

bool Game::EvaluationFirstHalf(int x, int y, std::int32_t depth) {
    SearchRequest request;
    request.Depth = depth;
    request.Board = board_;
    request.Stock = stock_;
    request.Column = x;
    request.Row = y;
    switch (CheckEvaluation(request)) {
        case EvaluationRefusal::EmptyBoard:
            Tell(&GameListener::Message, GameMessage(MessageId::FirstMoveFirst));
            return false;
        case EvaluationRefusal::DepthBelowOne: return false;
        case EvaluationRefusal::None: break;
    }

    SetStatus(MessageId::StatusCounting);
    CountAid(Aid::Evaluation);
    Tell(&GameListener::RepaintNow);
    ReadNeighbourhood();
    request.Neighbourhood = neighbourhood_;

    searchX_ = x;
    searchY_ = y;
    job_ = Job::Evaluation;
    worker_ = analysis_.Evaluate(request, searchOut_);
    Tell(&GameListener::WorkChanged);
    WaitUnlessBackground();
    return true;
}

void Game::WaitUnlessBackground() {
    if (options_.BackgroundSearch) return;
    while (Searching()) {
        worker_->WaitForNews(std::chrono::milliseconds(20));
        PollWork();
    }
}

void Game::ShowProgress(int position) {
    // Before the search's first report the bar stays where it was.
    if (position < 0 || position == progress_) return;
    progress_ = position;
    Tell(&GameListener::Progress, position);
}

void Game::TakeRequests() {
    while (std::optional<JobRequest> request = worker_->TakeRequest()) {
        ShowProgress(request->progress);
        // A stop has answered the question already; unasked, the search goes
        // on as if the player had answered to go on.
        bool goOn = !worker_->StopRequested();
        if (options_.AskBeforeLongEvaluation) {
            for (GameListener* listener : listeners_) goOn = goOn && listener->Confirm(request->question);
            // The window is drawn again where the question stood before the
            // search goes on.
            if (goOn) Tell(&GameListener::RepaintNow);
        }
        worker_->Answer(goOn);
    }
}

void Game::PollWork() {
    if (!Searching() || polling_) return;
    polling_ = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{polling_};

    TakeRequests();
    ShowProgress(worker_->Progress());
    if (!worker_->Done()) return;
    // A job that broke off leaves nothing decided; what it half wrote is
    // dropped, and the game goes on from the position as it stands.
    const bool failed = worker_->Failed();
    if (failed) {
        searchOut_ = {};
        solveOut_ = {};
    }
    // A search that ran to its end says so while the window still shows it
    // searching.
    if (job_ == Job::Evaluation && searchOut_.Finished) {
        Tell(&GameListener::Beep);
        if (options_.ReportEvaluationEnd) Tell(&GameListener::Message, GameMessage(MessageId::EvaluationDone));
        else quietEnd_ = true;
    }
    worker_->Join();
    Tell(&GameListener::WorkChanged);
    if (job_ == Job::Solve) {
        FinishSolve(failed);
        return;
    }
    FinishEvaluation();
    FinishBoardClick();
    if (failed) SetVerdict(GameMessage(MessageId::EvaluationFailed));
    if (quietEnd_) {
        quietEnd_ = false;
        SetVerdict(GameMessage(MessageId::EvaluationDone));
    }
}

void Game::Poll() {
    PollWork();
    PollCheck();
    PollHintMarks();
    PollNextStep();
}

void Game::Stop() {
    if (Searching()) worker_->RequestStop();
}

void Game::StopAndWait() {
    if (!Searching()) return;
    worker_->RequestStop();
    while (Searching()) {
        worker_->WaitForNews(std::chrono::milliseconds(20));
        PollWork();
    }
}

void Game::FinishEvaluation() {
    const SearchOutput& out = searchOut_;
    chainCells_ = out.ChainCells;
    chainSets_ = out.ChainSets;
    // With no empty cell the search names no cell: the proposal is then the
    // clicked cell itself.
    if (IsBoardCell(out.ProposedColumn - 1, out.ProposedRow - 1)) {
        curX_ = out.ProposedColumn - 1;
        curY_ = out.ProposedRow - 1;
    } else {
        curX_ = searchX_;
        curY_ = searchY_;
    }
    chipResults_ = out.ChipResults;
    evaluated_ = true;
    variantCount_ = out.VariantCount;
    Tell(&GameListener::ResultsChanged);
    SetVerdict(PlainMessage(CellText(curX_, curY_)));
    SetStatus(MessageId::StatusEvaluation);
}

void Game::EvaluationSecondHalf() {
    const int c = LowestChip(chainSets_[1]);
    if (c < 0) return;
    replay_ = ReplayKind::Chain;
    chainStep_ = 0;
    frame_ = {curX_, curY_, c};
    Tell(&GameListener::ReplayOffered);
}

void Game::ReplayStep() {
    if (Searching()) return;
    if (replay_ == ReplayKind::Solution) {
        SolutionStep();
        return;
    }
    ChainStepPlay();
}

void Game::ChainStepPlay() {
    // The chain holds steps 1..63; a press past its end plays nothing.
    if (chainStep_ < 0 || chainStep_ >= 63) {
        WithdrawReplay();
        return;
    }
    // The step must fit under the type the menu shows now.
    ReadNeighbourhood();
    const int s = ++chainStep_;
    const int c = LowestChip(chainSets_[s]);
    const std::int32_t cellIndex = chainCells_[s];
    bool stopped = false;
    if (c < 0 || cellIndex < 0 || cellIndex >= 64) {
        stopped = true;
    } else {
        // The chain was computed for the position of its evaluation; the
        // player may have changed the board since, or the chain may be
        // offered again after some of its steps were played.
        stopped = !PlayStep({cellIndex, ChipCode(c)}, ReplayKind::Chain);
    }
    Redraw();
    if (stopped || s == 63 || LowestChip(chainSets_[s + 1]) < 0) WithdrawReplay();
}

bool Game::PlayStep(TMove move, ReplayKind kind) {
    const std::string cell = CellText(CellX(move.Cell), CellY(move.Cell));
    const std::string code = std::to_string(move.Chip);
    const bool chain = kind == ReplayKind::Chain;
    switch (CheckMove(neighbourhood_, board_, stock_, move)) {
        case MoveCheck::Fits: {
            const TPosition before = CurrentPosition();
            LayMove(board_, stock_, move);
            CountAid(Aid::Replay);
            KeepStep(StepKind::Lay, before);
            return true;
        }
        case MoveCheck::CellOccupied:
            SetVerdict({chain ? MessageId::ChainCellTaken : MessageId::SolutionCellTaken, {cell}});
            break;
        case MoveCheck::ChipNotFree:
            SetVerdict({chain ? MessageId::ChainChipUsed : MessageId::SolutionChipUsed, {code}});
            break;
        case MoveCheck::DoesNotFit:
            SetVerdict({chain ? MessageId::ChainChipMisfits : MessageId::SolutionChipMisfits, {code, cell}});
            break;
    }
    return false;
}

}  // namespace kvadrilon
