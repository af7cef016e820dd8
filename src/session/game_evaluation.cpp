// The evaluation request at the board click's two fixed points, the search as
// a job of the analysis, and the replay of the evaluated chain.
#include "messages/cell_text.h"
#include "evaluation/evaluation_entry.h"
#include "session/game.h"
#include "session/game_steps.h"
#include "engine/search.h"
#include "model/move.h"
#include "model/rules.h"

namespace kvadrilon {

namespace {

bool IsBoardCell(std::int32_t column, std::int32_t row) { return column >= 0 && column < 8 && row >= 0 && row < 8; }

}  // namespace

void Game::Poll() {
    EvaluationSteps::PollWork(*this);
    VerdictSteps::PollCheck(*this);
    HintMarkSteps::PollHintMarks(*this);
    ReasoningSteps::PollNextStep(*this);
}

void Game::Stop() {
    if (Searching()) search_.job->RequestStop();
}

void Game::StopAndWait() {
    if (!Searching()) return;
    search_.job->RequestStop();
    while (Searching()) {
        search_.job->WaitForNews(std::chrono::milliseconds(20));
        EvaluationSteps::PollWork(*this);
    }
}

void Game::ReplayStep() {
    if (Searching()) return;
    if (offer_.kind == ReplayKind::Solution) {
        SolveSteps::SolutionStep(*this);
        return;
    }
    EvaluationSteps::ChainStepPlay(*this);
}

void EvaluationSteps::ChainStepPlay(Game& game) {
    // The chain holds steps 1..63; a press past its end plays nothing.
    if (game.offer_.chainStep < 0 || game.offer_.chainStep >= 63) {
        game.WithdrawReplay();
        return;
    }
    // The step must fit under the type the menu shows now.
    game.ReadNeighbourhood();
    const int s = ++game.offer_.chainStep;
    const int c = LowestChip(game.offer_.chainSets[s]);
    const std::int32_t cellIndex = game.offer_.chainCells[s];
    bool stopped = false;
    if (c < 0 || cellIndex < 0 || cellIndex >= 64) {
        stopped = true;
    } else {
        // The chain was computed for the position of its evaluation; the
        // player may have changed the board since, or the chain may be
        // offered again after some of its steps were played.
        stopped = !EvaluationSteps::PlayStep(game, {cellIndex, ChipCode(c)}, ReplayKind::Chain);
    }
    game.Redraw();
    if (stopped || s == 63 || LowestChip(game.offer_.chainSets[s + 1]) < 0) game.WithdrawReplay();
}

void EvaluationSteps::PollWork(Game& game) {
    if (!game.Searching() || game.search_.polling) return;
    game.search_.polling = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{game.search_.polling};

    TakeRequests(game);
    ShowProgress(game, game.search_.job->Progress());
    if (!game.search_.job->Done()) return;
    // A job that broke off leaves nothing decided; what it half wrote is
    // dropped, and the game goes on from the position as it stands.
    const bool failed = game.search_.job->Failed();
    if (failed) {
        game.search_.evaluation = {};
        game.search_.solve = {};
    }
    // A search that ran to its end says so while the window still shows it
    // searching.
    if (game.search_.kind == SearchState::Kind::Evaluation && game.search_.evaluation.Finished) {
        game.Tell(&GameListener::Beep);
        if (game.options_.ReportEvaluationEnd) {
            game.Tell(&GameListener::Message, GameMessage(MessageId::EvaluationDone));
        } else {
            game.search_.quietEnd = true;
        }
    }
    game.search_.job->Join();
    game.Tell(&GameListener::WorkChanged);
    if (game.search_.kind == SearchState::Kind::Solve) {
        SolveSteps::FinishSolve(game, failed);
        return;
    }
    EvaluationSteps::FinishEvaluation(game);
    ClickSteps::FinishBoardClick(game);
    if (failed) game.SetVerdict(GameMessage(MessageId::EvaluationFailed));
    if (game.search_.quietEnd) {
        game.search_.quietEnd = false;
        game.SetVerdict(GameMessage(MessageId::EvaluationDone));
    }
}

void EvaluationSteps::TakeRequests(Game& game) {
    while (std::optional<JobRequest> request = game.search_.job->TakeRequest()) {
        ShowProgress(game, request->progress);
        // A stop has answered the question already; unasked, the search goes
        // on as if the player had answered to go on.
        bool goOn = !game.search_.job->StopRequested();
        if (game.options_.AskBeforeLongEvaluation) {
            for (GameListener* listener : game.listeners_) goOn = goOn && listener->Confirm(request->question);
            // The window is drawn again where the question stood before the
            // search goes on.
            if (goOn) game.Tell(&GameListener::RepaintNow);
        }
        game.search_.job->Answer(goOn);
    }
}

void EvaluationSteps::ShowProgress(Game& game, int position) {
    // Before the search's first report the bar stays where it was.
    if (position < 0 || position == game.progress_) return;
    game.progress_ = position;
    game.Tell(&GameListener::Progress, position);
}

bool EvaluationSteps::EvaluationFirstHalf(Game& game, int x, int y, std::int32_t depth) {
    SearchRequest request;
    request.Depth = depth;
    request.Board = game.board_;
    request.Stock = game.stock_;
    request.Column = x;
    request.Row = y;
    switch (CheckEvaluation(request)) {
        case EvaluationRefusal::EmptyBoard:
            game.Tell(&GameListener::Message, GameMessage(MessageId::FirstMoveFirst));
            return false;
        case EvaluationRefusal::DepthBelowOne: return false;
        case EvaluationRefusal::None: break;
    }

    game.SetStatus(MessageId::StatusCounting);
    game.CountAid(Aid::Evaluation);
    game.Tell(&GameListener::RepaintNow);
    game.ReadNeighbourhood();
    request.Neighbourhood = game.neighbourhood_;

    game.search_.x = x;
    game.search_.y = y;
    game.search_.kind = SearchState::Kind::Evaluation;
    game.search_.job = game.analysis_.Evaluate(request, game.search_.evaluation);
    game.Tell(&GameListener::WorkChanged);
    EvaluationSteps::WaitUnlessBackground(game);
    return true;
}

void EvaluationSteps::WaitUnlessBackground(Game& game) {
    if (game.options_.BackgroundSearch) return;
    while (game.Searching()) {
        game.search_.job->WaitForNews(std::chrono::milliseconds(20));
        EvaluationSteps::PollWork(game);
    }
}

void EvaluationSteps::FinishEvaluation(Game& game) {
    const SearchOutput& out = game.search_.evaluation;
    game.offer_.chainCells = out.ChainCells;
    game.offer_.chainSets = out.ChainSets;
    // With no empty cell the search names no cell: the proposal is then the
    // clicked cell itself.
    if (IsBoardCell(out.ProposedColumn - 1, out.ProposedRow - 1)) {
        game.curX_ = out.ProposedColumn - 1;
        game.curY_ = out.ProposedRow - 1;
    } else {
        game.curX_ = game.search_.x;
        game.curY_ = game.search_.y;
    }
    game.chipResults_ = out.ChipResults;
    game.evaluated_ = true;
    game.variantCount_ = out.VariantCount;
    game.Tell(&GameListener::ResultsChanged);
    game.SetVerdict(PlainMessage(CellText(game.curX_, game.curY_)));
    game.SetStatus(MessageId::StatusEvaluation);
}

void EvaluationSteps::EvaluationSecondHalf(Game& game) {
    const int c = LowestChip(game.offer_.chainSets[1]);
    if (c < 0) return;
    game.offer_.kind = ReplayKind::Chain;
    game.offer_.chainStep = 0;
    game.offer_.frame = {game.curX_, game.curY_, c};
    game.Tell(&GameListener::ReplayOffered);
}

bool EvaluationSteps::PlayStep(Game& game, TMove move, ReplayKind kind) {
    const std::string cell = CellText(CellX(move.Cell), CellY(move.Cell));
    const std::string code = std::to_string(move.Chip);
    const bool chain = kind == ReplayKind::Chain;
    switch (CheckMove(game.neighbourhood_, game.board_, game.stock_, move)) {
        case MoveCheck::Fits: {
            const TPosition before = game.CurrentPosition();
            LayMove(game.board_, game.stock_, move);
            game.CountAid(Aid::Replay);
            game.KeepStep(StepKind::Lay, before);
            return true;
        }
        case MoveCheck::CellOccupied:
            game.SetVerdict({chain ? MessageId::ChainCellTaken : MessageId::SolutionCellTaken, {cell}});
            break;
        case MoveCheck::ChipNotFree:
            game.SetVerdict({chain ? MessageId::ChainChipUsed : MessageId::SolutionChipUsed, {code}});
            break;
        case MoveCheck::DoesNotFit:
            game.SetVerdict({chain ? MessageId::ChainChipMisfits : MessageId::SolutionChipMisfits, {code, cell}});
            break;
    }
    return false;
}

}  // namespace kvadrilon
