#include "form/form1.h"

#include <chrono>
#include <exception>
#include <optional>

#include "evaluation/evaluation_entry.h"
#include "evaluation/result_text.h"
#include "form/commands.h"
#include "messages/message_texts.h"
#include "model/neighbourhood.h"
#include "puzzle/puzzle.h"
#include "ui/cell_size.h"
#include "ui/drawing.h"

namespace kvadrilon {

TForm1::TForm1(TPlatform& platform, std::string positionFolder)
    : PositionFolder(std::move(positionFolder)), platform_(platform) {
    game_.AddListener(this);
    Caption = "\"Квадрилон\"v1.0";
    Label1.Caption = "Указаная позиция";
    Label3.Caption = "Номер взятой фишки";
    Label72.Caption = "Глубина просчета";
    Label103.Caption = "Оценка хода";
    Label104.Caption = "Режим хода";
    Label105.Caption = "Окно подсказки";
    Label106.Caption = "0";
    Label107.Caption = "Количество вариантов:";
    Label109.Caption = "Прогресс оценки";
    Edit1.Text = "05";
    Edit1.MaxLength = 2;
    for (const FormMenu& menu : FormMenus()) (this->*menu.Control).Caption = menu.Caption;
    for (const FormCommand& command : FormCommands()) {
        if (command.Button) (this->*command.Button).Caption = command.Caption;
        if (!command.Item) continue;
        TMenuItem& item = this->*command.Item;
        item.Caption = command.Caption;
        item.ShortCut = command.ShortCut;
        item.SecondShortCut = command.SecondShortCut;
    }
    Button9.Enabled = false;
    Button9.Visible = false;
    Button10.Visible = false;
    ProgressBar1.Min = 0;
    ProgressBar1.Max = 100;
    ProgressBar1.Position = 0;
    N41.Enabled = false;
    N11.Enabled = false;
    N12.Enabled = false;
    N16.Enabled = false;
    N15.Checked = game_.LiveCheck();
}

std::string TForm1::ResultLabelName(int k) {
    // Label3 is the taken chip's label, so the grid skips it.
    if (k == 0) return "Label2";
    return "Label" + std::to_string(k + 3);
}

void TForm1::FormCreate() {
    Label104.Hint = "Здесь показывается режим в котором в данный момент находится программа";
    Label103.Hint = "Здесь выводится результат от действия оценки";
    Label107.Hint = "Здесь показывается сколько в последней оценке было цепочек данной длинны";
    Label72.Hint = "Здесь можно изменить длинну цепочки при просчете оценки";
    Button7.Hint = "Производит просчет на несколько ходов";
    Button4.Hint = "При нажатии на пустое поле показывает какие фишки можно поставить на выбранную клетку";
    Button3.Hint = "Переводит в режим удаления и при нажатии на клетку удаляят фишку";
    Button8.Hint = "Переводит в режим хода";
    Button9.Hint = "Производит ход в соответствии с цепочкой просчитанной оценкой";

    // The window may have set the two choices from its settings by now.
    N17.Checked = game_.Options().AskBeforeLongEvaluation;
    N18.Checked = game_.Options().ReportEvaluationEnd;
    N23.Checked = Style.LegibleDigits;
    DrawGrid(Image3.Canvas);
    game_.Start();
}

std::string TForm1::Text(const GameMessage& message) const {
    return textMaker_ ? textMaker_(message) : RussianText(message);
}

void TForm1::RetranslateTexts() {
    if (verdictShown_) VerdictChanged();
    if (statusShown_) StatusChanged();
    if (takenChipShown_) TakenChipChanged();
    SolvabilityChanged();
    Label110.Caption = Text(CounterMessage(game_));
}

GameMessage CounterMessage(const kvadrilon::Game& game) {
    const std::string laid = std::to_string(game.LaidChips()), cells = std::to_string(game.ChipCells());
    const std::optional<PuzzleIdentity>& puzzle = game.PuzzleInPlay();
    if (!puzzle) return {MessageId::ChipsLaid, {laid, cells}};
    MessageId id = MessageId::EasyPuzzleChipsLaid;
    if (puzzle->difficulty == Difficulty::Medium) id = MessageId::MediumPuzzleChipsLaid;
    if (puzzle->difficulty == Difficulty::Hard) id = MessageId::HardPuzzleChipsLaid;
    if (puzzle->difficulty == Difficulty::Expert) id = MessageId::ExpertPuzzleChipsLaid;
    return {id, {std::to_string(KeyOf(puzzle->type)), std::to_string(puzzle->number), laid, cells}};
}

// --- the controls follow the game ---------------------------------------

void TForm1::PositionChanged() {
    DrawBoards(Image1.Canvas, Image2.Canvas, game_.Neighbourhood(), game_.Board(), game_.Stock(), Style);
    Label110.Caption = Text(CounterMessage(game_));
    N41.Enabled = game_.PuzzleInPlay().has_value();
}

// A dropped chip (a new game, a walk in the history, a hint step) is no
// longer shown as taken: the next move click would refuse it.
void TForm1::TakenChipChanged() {
    const std::int32_t chip = game_.TakenChip();
    takenChipShown_ = true;
    Label3.Caption = chip != 0 ? std::to_string(chip) : Text(GameMessage(MessageId::NoChipTaken));
}

void TForm1::TypeChosen() {
    tip4.Checked = game_.ChosenType() == NeighbourhoodType::Four;
    tip6.Checked = game_.ChosenType() == NeighbourhoodType::Six;
    tip8.Checked = game_.ChosenType() == NeighbourhoodType::Eight;
}

void TForm1::HintBoardChanged() {
    hintView_ = game_.HintBoard();
    hintStock_ = game_.Stock();
    PencilMarksChanged();
    DrawHintBoard();
}

// The chips are coloured by the stock of the hint step that offered them.
void TForm1::DrawHintBoard() {
    ClearImage(Image3.Canvas);
    if (hintView_.Grid) DrawGrid(Image3.Canvas);
    for (int i = 0; i < 64; ++i)
        if (Contains(hintView_.Chips, i)) DrawHintChip(Image3.Canvas, i, hintStock_, Style);
}

void TForm1::ReplayOffered() {
    const ReplayFrame& frame = game_.ReplayFrames();
    FrameCell(Image1.Canvas, frame.Column, frame.Row);
    Button9.Enabled = true;
    Button9.Visible = true;
    // The hint board lays its chips out like the stock.
    FrameCell(Image3.Canvas, frame.Chip / 8, frame.Chip % 8);
}

void TForm1::StepShown() {
    const ReplayFrame& frame = game_.StepFrame();
    FrameCell(Image1.Canvas, frame.Column, frame.Row);
    FrameCell(Image3.Canvas, frame.Chip / 8, frame.Chip % 8);
}

void TForm1::ReplayWithdrawn() {
    Button9.Enabled = false;
    Button9.Visible = false;
}

void TForm1::VerdictChanged() {
    verdictShown_ = true;
    Label1.Caption = Text(game_.Verdict());
}

void TForm1::StatusChanged() {
    statusShown_ = true;
    Label104.Caption = Text(game_.Status());
}

void TForm1::ResultsChanged() {
    for (int k = 0; k < 64; ++k) {
        // A fresh start shows the grid as the window's start-up does: empty.
        ResultLabels[k].Caption = game_.Evaluated() ? ResultText(game_.ChipResults()[k]) : std::string();
    }
    Label106.Caption = std::to_string(game_.VariantCount());
}

void TForm1::HistoryChanged() {
    N11.Enabled = game_.CanUndo();
    N12.Enabled = game_.CanRedo();
    N16.Enabled = game_.StepsBackToSolvable() > 0;
}

void TForm1::WorkChanged() {
    Button10.Visible = game_.Searching();
    if (game_.Searching()) Button10.Caption = game_.SolveRunning() ? "Прервать поиск" : "Прервать оценку";
}

void TForm1::SolvabilityChanged() {
    N15.Checked = game_.LiveCheck();
    Label108.Caption = Text(game_.LiveVerdict());
    N16.Enabled = game_.StepsBackToSolvable() > 0;
}

void TForm1::HintMarksChanged() { Image3Marks = game_.HintMarks(); }

void TForm1::PencilMarksChanged() {
    const int cell = game_.HintCell();
    Image3Struck = cell < 0 ? 0 : game_.Marks()[cell] & game_.HintBoard().Chips;
}

void TForm1::LosingMoveChanged() {
    const std::optional<TMove>& move = game_.LosingMove();
    Image1LosingCell = move ? move->Cell : -1;
}

void TForm1::Progress(int position) {
    ProgressBar1.Position = position;
    platform_.RepaintProgress();
}

void TForm1::Message(const GameMessage& message) { platform_.ShowMessage(Text(message)); }
bool TForm1::Confirm(const GameMessage& question) { return platform_.ConfirmWarning(Text(question)); }
void TForm1::Beep() { platform_.Beep(); }
void TForm1::RepaintNow() { platform_.RepaintWindow(); }

// --- handlers -----------------------------------------------------------

void TForm1::FormClick() { platform_.RepaintWindow(); }
void TForm1::N5Click() { platform_.CloseMainWindow(); }
void TForm1::N7Click() { platform_.ShowHelp(); }
void TForm1::N20Click() { platform_.ShowStatistics(); }

void TForm1::Button8Click() { game_.ChooseMode(GameMode::Move); }
void TForm1::Button3Click() { game_.ChooseMode(GameMode::Delete); }
void TForm1::Button4Click() { game_.ChooseMode(GameMode::Hint); }
void TForm1::Button7Click() { game_.ChooseMode(GameMode::Evaluation); }
void TForm1::Button9Click() { game_.ReplayStep(); }
void TForm1::Button10Click() { game_.Stop(); }
void TForm1::N14Click() { game_.Solve(); }
void TForm1::N15Click() { game_.SwitchLiveCheck(!game_.LiveCheck()); }
void TForm1::N21Click() { game_.ShowNextStep(); }
void TForm1::N6Click() { game_.NewGame(); }

namespace {

// The puzzle of a choice, or nothing for a choice out of range.
std::optional<PuzzleIdentity> IdentityOf(const PuzzleChoice& choice) {
    const std::optional<NeighbourhoodType> type = TypeOfKey(choice.Type);
    if (!type || choice.Level < 0 || choice.Level >= static_cast<int>(std::size(Difficulties))) return std::nullopt;
    const PuzzleIdentity identity{*type, Difficulties[choice.Level], choice.Number};
    if (!IsPuzzleIdentity(identity)) return std::nullopt;
    return identity;
}

// The wait cursor for as long as a puzzle is being made, also when that fails.
class BusyWindow {
public:
    explicit BusyWindow(TPlatform& platform) : platform_(platform) { platform_.ShowBusy(true); }
    ~BusyWindow() { platform_.ShowBusy(false); }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

private:
    TPlatform& platform_;
};

}  // namespace

void TForm1::N19Click() {
    if (game_.Searching()) return;
    std::uniform_int_distribution<int> numbers(FirstPuzzleNumber, LastPuzzleNumber);
    const std::optional<PuzzleChoice> choice =
        platform_.ChooseNewPuzzle({KeyOf(game_.ChosenType()), puzzleLevel_, numbers(puzzleNumbers_)});
    if (!choice) return;
    // The dialog bounds what it lets through; anything else starts nothing.
    const std::optional<PuzzleIdentity> identity = IdentityOf(*choice);
    if (!identity) return;
    puzzleLevel_ = choice->Level;
    OpenPuzzle(*identity);
}

void TForm1::OpenPuzzle(const PuzzleIdentity& identity) {
    if (game_.Searching() || !IsPuzzleIdentity(identity)) return;
    // Unlike "Заново", a puzzle's start cuts the history: no undo leads back
    // to the position left.
    if (!OfferToSave(MessageId::SaveBeforeNewPuzzle)) return;
    Puzzle puzzle;
    {
        const BusyWindow busy(platform_);
        puzzle = MakePuzzle(identity);
    }
    game_.StartPuzzle(puzzle);
}

namespace {

CivilDate SystemDate() {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace

void TForm1::N22Click() {
    if (game_.Searching()) return;
    const CivilDate today = Today ? Today() : SystemDate();
    const PuzzleIdentity identity = DailyPuzzle(today);
    if (!IsPuzzleIdentity(identity)) return;
    if (!OfferToSave(MessageId::SaveBeforeNewPuzzle)) return;
    Puzzle puzzle;
    {
        const BusyWindow busy(platform_);
        puzzle = MakePuzzle(identity);
    }
    // The day it is for goes with it, so that a finish after midnight
    // still counts for this day.
    game_.StartPuzzle(puzzle, today);
}

void TForm1::N41Click() {
    if (game_.Searching() || !game_.PuzzleInPlay()) return;
    // As for a new puzzle, the history is cut at the start.
    if (!OfferToSave(MessageId::SaveBeforeRestart)) return;
    game_.RestartPuzzle();
}

void TForm1::N42Click() {
    N42.Checked = !N42.Checked;
    game_.SetPaused(N42.Checked || away_);
}

void TForm1::SetAway(bool away) {
    away_ = away;
    game_.SetPaused(N42.Checked || away_);
}

void TForm1::N17Click() {
    game_.SetAskBeforeLongEvaluation(!game_.Options().AskBeforeLongEvaluation);
    N17.Checked = game_.Options().AskBeforeLongEvaluation;
}

void TForm1::N18Click() {
    game_.SetReportEvaluationEnd(!game_.Options().ReportEvaluationEnd);
    N18.Checked = game_.Options().ReportEvaluationEnd;
}
void TForm1::N23Click() {
    Style.LegibleDigits = !Style.LegibleDigits;
    N23.Checked = Style.LegibleDigits;
    // Only the look changes: the images as they stand, the offered replay's
    // frames included, drawn again.
    PositionChanged();
    DrawHintBoard();
    if (game_.Replay() != ReplayKind::None) {
        const ReplayFrame& frame = game_.ReplayFrames();
        FrameCell(Image1.Canvas, frame.Column, frame.Row);
        FrameCell(Image3.Canvas, frame.Chip / 8, frame.Chip % 8);
    }
}

void TForm1::N11Click() { game_.Undo(); }
void TForm1::N12Click() { game_.Redo(); }
void TForm1::N16Click() { game_.ReturnToSolvable(); }

// The items act as a radio group; the new type takes effect at the next
// redraw or board click.
void TForm1::tip4Click() { game_.ChooseType(NeighbourhoodType::Four); }
void TForm1::tip6Click() { game_.ChooseType(NeighbourhoodType::Six); }
void TForm1::tip8Click() { game_.ChooseType(NeighbourhoodType::Eight); }

// On the board and the stock every mouse button acts alike, so the button
// and the shift state are not read.
void TForm1::Image1MouseDown(TMouseButton, int, int x, int y) {
    if (!OnImage(x, y)) return;
    // Only a click that evaluates reads the depth box; one whose text is no
    // number fails, after the first steps the game takes for any click.
    std::optional<std::int32_t> depth;
    std::exception_ptr refused;
    if (game_.EvaluateMode() == 1 && !game_.Searching()) {
        try {
            depth = DepthOfText(Edit1.Text);
        } catch (...) {
            refused = std::current_exception();
        }
    }
    game_.ClickBoard(PlaceOf(x), PlaceOf(y), depth);
    if (refused) std::rethrow_exception(refused);
}

void TForm1::Image2MouseDown(TMouseButton, int, int x, int y) {
    if (OnImage(x, y)) game_.ClickStock(PlaceOf(x) * 8 + PlaceOf(y));
}

// The right button on the hint board strikes a candidate out or brings it
// back; it lays nothing.
void TForm1::Image3MouseDown(TMouseButton button, int, int x, int y) {
    if (!OnImage(x, y)) return;
    const int k = PlaceOf(x) * 8 + PlaceOf(y);
    if (button == TMouseButton::Right) game_.StrikeCandidate(k);
    else game_.ClickHintBoard(k);
}

// --- files --------------------------------------------------------------

void TForm1::N3Click() {
    if (game_.Searching()) return;
    game_.PrepareSave();
    SavePosition();
}

bool TForm1::SavePosition() {
    FileDialogOptions options;
    options.Filter = "Позиционные файлы *.Pos|*.pos";
    options.DefaultExt = "pos";
    options.InitialDir = PositionFolder;
    options.HideReadOnly = true;
    options.EnableSizing = true;
    options.CreatePrompt = true;
    options.OverwritePrompt = false;
    const std::optional<std::string> path = platform_.ExecuteSaveDialog(options);
    if (!path) return false;
    game_.Save(*path);
    return true;
}

void TForm1::N4Click() {
    if (game_.Searching()) return;
    game_.PrepareLoad();
    FileDialogOptions options;
    options.Filter = "Позиционные файлы *.Pos|*.Pos";
    options.DefaultExt.clear();
    options.InitialDir = PositionFolder;
    options.HideReadOnly = true;
    options.EnableSizing = true;
    options.CreatePrompt = false;
    options.OverwritePrompt = false;
    game_.Load(platform_.ExecuteOpenDialog(options));
}

void TForm1::OpenPosition(const std::string& path) {
    if (game_.Searching()) return;
    game_.PrepareLoad();
    game_.Load(path);
}

bool TForm1::OfferToSave(MessageId question) {
    // A finished board is won and kept in the records: nothing is lost.
    if (!game_.Unsaved() || game_.Filled()) return true;
    switch (platform_.AskSaveChanges(Text(GameMessage(question)))) {
        case TSaveAnswer::Discard: return true;
        case TSaveAnswer::Cancel: return false;
        case TSaveAnswer::Save: break;
    }
    return SavePosition();
}

bool TForm1::FormCloseQuery() {
    // A search still running stops first; its click ends as after a stop.
    game_.StopAndWait();
    try {
        if (game_.Unsaved() && KeepGame && KeepGame()) return true;
        return OfferToSave(MessageId::SaveBeforeQuitting);
    } catch (const GameError& error) {
        platform_.ShowError(Text(error.Message()));
        return false;
    } catch (const PlatformError& error) {
        platform_.ShowError(error.what());
        return false;
    }
}

// --- hover hints: each control shows its hint once the mouse has been on it.

void TForm1::Button7MouseMove() { Button7.ShowHint = true; }
void TForm1::Button8MouseMove() { Button8.ShowHint = true; }
void TForm1::Button3MouseMove() { Button3.ShowHint = true; }
void TForm1::Button4MouseMove() { Button4.ShowHint = true; }
void TForm1::Button9MouseMove() { Button9.ShowHint = true; }
void TForm1::Label103MouseMove() { Label103.ShowHint = true; }
void TForm1::Label104MouseMove() { Label104.ShowHint = true; }
void TForm1::Label107MouseMove() { Label107.ShowHint = true; }
void TForm1::Label72MouseMove() { Label72.ShowHint = true; }

}  // namespace kvadrilon
