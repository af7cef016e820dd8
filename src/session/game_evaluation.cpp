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

    search_.x = x;
    search_.y = y;
    search_.kind = SearchState::Kind::Evaluation;
    search_.job = analysis_.Evaluate(request, search_.evaluation);
    Tell(&GameListener::WorkChanged);
    WaitUnlessBackground();
    return true;
}

void Game::WaitUnlessBackground() {
    if (options_.BackgroundSearch) return;
    while (Searching()) {
        search_.job->WaitForNews(std::chrono::milliseconds(20));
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
    while (std::optional<JobRequest> request = search_.job->TakeRequest()) {
        ShowProgress(request->progress);
        // A stop has answered the question already; unasked, the search goes
        // on as if the player had answered to go on.
        bool goOn = !search_.job->StopRequested();
        if (options_.AskBeforeLongEvaluation) {
            for (GameListener* listener : listeners_) goOn = goOn && listener->Confirm(request->question);
            // The window is drawn again where the question stood before the
            // search goes on.
            if (goOn) Tell(&GameListener::RepaintNow);
        }
        search_.job->Answer(goOn);
    }
}

void Game::PollWork() {
    if (!Searching() || search_.polling) return;
    search_.polling = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{search_.polling};

    TakeRequests();
    ShowProgress(search_.job->Progress());
    if (!search_.job->Done()) return;
    // A job that broke off leaves nothing decided; what it half wrote is
    // dropped, and the game goes on from the position as it stands.
    const bool failed = search_.job->Failed();
    if (failed) {
        search_.evaluation = {};
        search_.solve = {};
    }
    // A search that ran to its end says so while the window still shows it
    // searching.
    if (search_.kind == SearchState::Kind::Evaluation && search_.evaluation.Finished) {
        Tell(&GameListener::Beep);
        if (options_.ReportEvaluationEnd) Tell(&GameListener::Message, GameMessage(MessageId::EvaluationDone));
        else search_.quietEnd = true;
    }
    search_.job->Join();
    Tell(&GameListener::WorkChanged);
    if (search_.kind == SearchState::Kind::Solve) {
        FinishSolve(failed);
        return;
    }
    FinishEvaluation();
    FinishBoardClick();
    if (failed) SetVerdict(GameMessage(MessageId::EvaluationFailed));
    if (search_.quietEnd) {
        search_.quietEnd = false;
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
    if (Searching()) search_.job->RequestStop();
}

void Game::StopAndWait() {
    if (!Searching()) return;
    search_.job->RequestStop();
    while (Searching()) {
        search_.job->WaitForNews(std::chrono::milliseconds(20));
        PollWork();
    }
}

void Game::FinishEvaluation() {
    const SearchOutput& out = search_.evaluation;
    offer_.chainCells = out.ChainCells;
    offer_.chainSets = out.ChainSets;
    // With no empty cell the search names no cell: the proposal is then the
    // clicked cell itself.
    if (IsBoardCell(out.ProposedColumn - 1, out.ProposedRow - 1)) {
        curX_ = out.ProposedColumn - 1;
        curY_ = out.ProposedRow - 1;
    } else {
        curX_ = search_.x;
        curY_ = search_.y;
    }
    chipResults_ = out.ChipResults;
    evaluated_ = true;
    variantCount_ = out.VariantCount;
    Tell(&GameListener::ResultsChanged);
    SetVerdict(PlainMessage(CellText(curX_, curY_)));
    SetStatus(MessageId::StatusEvaluation);
}

void Game::EvaluationSecondHalf() {
    const int c = LowestChip(offer_.chainSets[1]);
    if (c < 0) return;
    offer_.kind = ReplayKind::Chain;
    offer_.chainStep = 0;
    offer_.frame = {curX_, curY_, c};
    Tell(&GameListener::ReplayOffered);
}

void Game::ReplayStep() {
    if (Searching()) return;
    if (offer_.kind == ReplayKind::Solution) {
        SolutionStep();
        return;
    }
    ChainStepPlay();
}

void Game::ChainStepPlay() {
    // The chain holds steps 1..63; a press past its end plays nothing.
    if (offer_.chainStep < 0 || offer_.chainStep >= 63) {
        WithdrawReplay();
        return;
    }
    // The step must fit under the type the menu shows now.
    ReadNeighbourhood();
    const int s = ++offer_.chainStep;
    const int c = LowestChip(offer_.chainSets[s]);
    const std::int32_t cellIndex = offer_.chainCells[s];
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
    if (stopped || s == 63 || LowestChip(offer_.chainSets[s + 1]) < 0) WithdrawReplay();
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
