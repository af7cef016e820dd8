#include "session/game.h"
#include "session/game_steps.h"

#include "files/position_file.h"
#include "messages/cell_text.h"
#include "messages/core_messages.h"
#include "messages/message_texts.h"

namespace kvadrilon {

GameError::GameError(GameMessage message) : PlatformError(RussianText(message)), message_(std::move(message)) {}

Game::Game() = default;

Game::~Game() = default;

void Game::AddListener(GameListener* listener) { listeners_.push_back(listener); }

void Game::SetOptions(GameOptions options) { options_ = std::move(options); }
void Game::SetAskBeforeLongEvaluation(bool ask) { options_.AskBeforeLongEvaluation = ask; }
void Game::SetReportEvaluationEnd(bool report) { options_.ReportEvaluationEnd = report; }

void Game::Start() {
    for (int i = 0; i < 64; ++i) stock_[i] = ChipCode(i);
    chosenType_ = NeighbourhoodType::Four;
    Tell(&GameListener::TypeChosen);
    tally_.Start();
    tally_.AwaitFreeRecord();
    Redraw();
    MarkKept();
}

void Game::ReadNeighbourhood() { neighbourhood_ = chosenType_; }

void Game::Redraw() {
    ReadNeighbourhood();
    Tell(&GameListener::PositionChanged);
    // Every change of the position, and of the type in force, ends in a
    // redraw: the finished board, the live check and the hint board's marks
    // follow both.
    VerdictSteps::NoteFilled(*this);
    const TPosition now = CurrentPosition();
    // The losing move is the position's under its type: another type may
    // judge the move otherwise.
    if (live_.losingMove && (!(now == live_.lostPosition) || neighbourhood_ != live_.lostType)) {
        ForgetLosingMove();
        if (verdict_.Id == MessageId::LosingMove) SetVerdict({});
    }
    const bool marking = marks_.out || marks_.marks != std::array<HintMark, 64>{};
    if (marking && (neighbourhood_ != marks_.type || !(now == marks_.position))) HintMarkSteps::StopHintMarks(*this);
    if (neighbourhood_ != live_.type || !(now == live_.position)) CheckSolvability();
    VerdictSteps::Congratulate(*this);
}

void Game::SetMode(GameMode mode) { mode_ = mode; }

void Game::SetStatus(MessageId status) {
    status_ = GameMessage(status);
    Tell(&GameListener::StatusChanged);
}

void Game::SetVerdict(GameMessage verdict) {
    verdict_ = std::move(verdict);
    Tell(&GameListener::VerdictChanged);
}

void Game::SetTakenChip(std::int32_t code) {
    takenChip_ = code;
    Tell(&GameListener::TakenChipChanged);
}

void Game::WithdrawReplay() {
    offer_.kind = ReplayKind::None;
    Tell(&GameListener::ReplayWithdrawn);
}

// --- modes, a new game, the type ----------------------------------------

void Game::ChooseMode(GameMode mode) {
    if (Searching()) return;
    WithdrawReplay();
    SetMode(mode);
    switch (mode) {
        case GameMode::Move: SetStatus(MessageId::StatusMove); return;
        case GameMode::Delete: SetStatus(MessageId::StatusDelete); break;
        case GameMode::Hint: SetStatus(MessageId::StatusHint); break;
        case GameMode::Evaluation: SetStatus(MessageId::StatusEvaluation); break;
    }
    SetVerdict({});
}

void Game::ClearLeftovers() {
    SetVerdict({});
    SetStatus(MessageId::StatusMove);
    hintPending_ = 0;
    hintChips_.fill(0);
    hintBoard_ = {0, true};
    Tell(&GameListener::HintBoardChanged);
    HintMarkSteps::StopHintMarks(*this);
    chipResults_.fill(0);
    variantCount_ = 0;
    evaluated_ = false;
    Tell(&GameListener::ResultsChanged);
    progress_ = 0;
    Tell(&GameListener::Progress, 0);
    ForgetLosingMove();
}

void Game::ForgetLosingMove() {
    if (!live_.losingMove) return;
    live_.losingMove.reset();
    Tell(&GameListener::LosingMoveChanged);
}

// A new game starts as the window does: the labels, the hint board, the
// result grid and the progress of the game left would speak of a position
// that is gone.
void Game::NewGame() {
    if (Searching()) return;
    WithdrawReplay();
    SetTakenChip(0);
    SetMode(GameMode::Move);
    ClearLeftovers();
    EndPuzzle();
    const TPosition before = CurrentPosition();
    RestorePosition(TPosition{{}, FullStock()}, board_, stock_);
    KeepStep(StepKind::NewGame, before);
    MarkKept();
    tally_.Start();
    tally_.AwaitFreeRecord();
    Redraw();
}

// The new type takes effect at the next redraw or board click.
void Game::ChooseType(NeighbourhoodType type) {
    if (Searching()) return;
    chosenType_ = type;
    Tell(&GameListener::TypeChosen);
}

// --- history ------------------------------------------------------------

void Game::KeepStep(StepKind kind, const TPosition& before) {
    const TPosition after = CurrentPosition();
    if (after == before) return;
    HistoryStep step{kind, {}, before, after};
    for (int q = 0; q < 64; ++q)
        if (before.Cells[q] != after.Cells[q])
            step.Move = {q, kind == StepKind::Lift ? before.Cells[q] : after.Cells[q]};
    MarkSteps::ClearMarksFor(*this, step);
    history_.Record(step);
    tally_.NoteMove(kind, neighbourhood_);
    Tell(&GameListener::HistoryChanged);
}

namespace {

// What a step did, as the label below the board tells it: "Отменено: 213 на 3:5".
GameMessage StepMessage(const HistoryStep& step, bool back) {
    const std::string cell = CellText(CellX(step.Move.Cell), CellY(step.Move.Cell));
    const std::string chip = std::to_string(step.Move.Chip);
    switch (step.Kind) {
        case StepKind::Lay: return {back ? MessageId::UndoneLay : MessageId::RedoneLay, {chip, cell}};
        case StepKind::Lift: return {back ? MessageId::UndoneLift : MessageId::RedoneLift, {chip, cell}};
        case StepKind::NewGame: return {back ? MessageId::UndoneNewGame : MessageId::RedoneNewGame};
        case StepKind::Load: return {back ? MessageId::UndoneLoad : MessageId::RedoneLoad};
        case StepKind::Mark: return {back ? MessageId::UndoneMark : MessageId::RedoneMark, {chip, cell}};
    }
    return {};
}

}  // namespace

void Game::Undo() {
    if (Searching()) return;
    const HistoryStep* step = history_.Undo();
    // A pencil mark taken back takes back no move.
    if (step != nullptr && step->Kind != StepKind::Mark) tally_.CountUndos(1);
    WalkHistory(step, true);
}

void Game::Redo() {
    if (!Searching()) WalkHistory(history_.Redo(), false);
}

void Game::WalkHistory(const HistoryStep* step, bool back) {
    if (step == nullptr) return;
    MarkSteps::WalkMarks(*this, *step, back);
    // A mark leaves the position, and what was offered for it, as it is.
    if (step->Kind == StepKind::Mark) {
        SetVerdict(StepMessage(*step, back));
        Tell(&GameListener::HistoryChanged);
        return;
    }
    RestorePosition(back ? step->Before : step->After, board_, stock_);
    // Across a new game or a load the position is another game's, and the
    // figures started afresh there: it counts in the records no more.  Laid
    // again, the empty board of a new game is a new game once more.
    if (step->Kind == StepKind::NewGame && !back) tally_.AwaitFreeRecord();
    else if (step->Kind == StepKind::NewGame || step->Kind == StepKind::Load) tally_.LeaveRecord();
    // A taken chip, an offer of the hint board and an offered chain or
    // solution belong to the position they were chosen in: a replay going on
    // from here would lay its moves on a position it was not made for.
    WithdrawReplay();
    SetTakenChip(0);
    hintPending_ = 0;
    hintChips_.fill(0);
    hintBoard_ = {0, true};
    hintCell_ = -1;
    Tell(&GameListener::HintBoardChanged);
    SetVerdict(StepMessage(*step, back));
    Tell(&GameListener::HistoryChanged);
    Redraw();
}

// --- files --------------------------------------------------------------

void Game::PrepareSave() {
    WithdrawReplay();
    SetVerdict({});
    SetMode(GameMode::Move);
    SetStatus(MessageId::StatusMoveAfterClick);
}

void Game::Save(const std::string& path) {
    // The file is replaced only once it has been written in full, so a
    // failed save leaves an earlier file of that name as it was.
    const FileError error = SavePositionFile(path, board_, stock_);
    if (error.code != 0) throw GameError(FileMessage(error));
    MarkKept();
}

void Game::PrepareLoad() {
    WithdrawReplay();
    SetVerdict({});
    SetStatus(MessageId::StatusMove);
    SetMode(GameMode::Move);
}

void Game::Load(const std::optional<std::string>& path) {
    if (path) {
        // The file is read and checked in full before the game is touched:
        // a broken file leaves the player's position as it was.
        LoadResult loaded = LoadPositionFile(*path);
        if (const FileError* error = std::get_if<FileError>(&loaded)) throw GameError(FileMessage(*error));
        const Position& position = std::get<Position>(loaded);
        ClearLeftovers();
        EndPuzzle();
        const TPosition before = CurrentPosition();
        RestorePosition(PositionOf(position.board, position.stock), board_, stock_);
        KeepStep(StepKind::Load, before);
        MarkKept();
        tally_.Start(CurrentPosition());
        // A loaded position is no game of the records, neither its start nor
        // its finish: a board saved one chip short would make any record.
        tally_.LeaveRecord();
    }
    Redraw();
}

}  // namespace kvadrilon
