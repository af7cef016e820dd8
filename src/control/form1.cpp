#include "control/form1.h"

#include "control/cell_text.h"
#include "model/move.h"
#include "ui/drawing.h"

namespace kvadrilon {

TForm1::TForm1(TPlatform& platform, std::string positionFolder)
    : PositionFolder(std::move(positionFolder)), platform_(platform) {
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
    Button8.Caption = "Ход";
    Button3.Caption = "Удаление";
    Button4.Caption = "Подсказка";
    Button7.Caption = "Оценка";
    Button9.Caption = "Сделать оценёный ход";
    Button9.Enabled = false;
    Button9.Visible = false;
    Button10.Caption = "Прервать оценку";
    Button10.Visible = false;
    ProgressBar1.Min = 0;
    ProgressBar1.Max = 100;
    ProgressBar1.Position = 0;

    N1.Caption = "Файл";
    N4.Caption = "Загрузка";
    N4.ShortCut = 120;  // F9
    N3.Caption = "Запись";
    N3.ShortCut = 116;  // F5
    N6.Caption = "Заново";
    N6.ShortCut = 113;  // F2
    N5.Caption = "Выход";
    N5.ShortCut = 16472;  // Ctrl+X
    N10.Caption = "Правка";
    N11.Caption = "Отменить";
    N11.ShortCut = 16474;  // Ctrl+Z
    N11.Enabled = false;
    N12.Caption = "Повторить";
    N12.ShortCut = 24666;  // Ctrl+Shift+Z
    N12.SecondShortCut = 16473;  // Ctrl+Y
    N12.Enabled = false;
    N13.Caption = "Анализ";
    N14.Caption = "Найти решение";
    N15.Caption = "Проверять решаемость";
    N15.Checked = true;
    N9.Caption = "Опции";
    N8.Caption = "Тип соседства";
    tip4.Caption = "4";
    tip6.Caption = "6";
    tip8.Caption = "8";
    N2.Caption = "Помощь";
    N7.Caption = "Вызов инструкции к программе";
    N7.ShortCut = 112;  // F1
}

// Expects k in 0..63. Chip 1 gives Label4 and chip 63 gives Label66, so from chip 1 on the offset
// is 3.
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

    tip4.Checked = true;
    tip6.Checked = false;
    tip8.Checked = false;

    for (int i = 0; i < 64; ++i) stock[i] = ChipCode(i);

    DrawGrid(Image3.Canvas);
    ReadNeighbourhood();
    DrawBoards(Image1.Canvas, Image2.Canvas, Neighbourhood, board, stock);
    MarkKept();
}

void TForm1::ReadNeighbourhood() {
    // The last checked item wins; with none checked the type stays.
    if (tip4.Checked) Neighbourhood = 4;
    if (tip6.Checked) Neighbourhood = 6;
    if (tip8.Checked) Neighbourhood = 8;
}

void TForm1::Redraw() {
    ReadNeighbourhood();
    DrawBoards(Image1.Canvas, Image2.Canvas, Neighbourhood, board, stock);
    // Every change of the position, and of the type in force, ends in a
    // redraw: the live check follows both.
    if (LiveSolvability && N15.Checked && (Neighbourhood != checkedType_ || !(CurrentPosition() == checked_)))
        CheckSolvability();
}

// Only four combinations occur: move (0 0 0), delete (0 0 1), hint (0 1 0)
// and evaluation (1 1 0), which runs the hint step after the search.
void TForm1::SetMode(std::int32_t evaluate, std::int32_t hint, std::int32_t remove) {
    EvaluateMode = evaluate;
    HintMode = hint;
    DeleteMode = remove;
}

void TForm1::StopReplay() {
    Button9.Enabled = false;
    Button9.Visible = false;
    solutionOffered_ = false;
}

void TForm1::FormClick() { platform_.RepaintWindow(); }
void TForm1::N5Click() { platform_.CloseMainWindow(); }
void TForm1::N7Click() { platform_.ShowHelp(); }

// --- modes --------------------------------------------------------------

void TForm1::Button8Click() {
    if (Searching()) return;
    StopReplay();
    SetMode(0, 0, 0);
    Label104.Caption = "Режим хода";
}

void TForm1::Button3Click() {
    if (Searching()) return;
    StopReplay();
    SetMode(0, 0, 1);
    Label104.Caption = "Режим удаления";
    Label1.Caption.clear();
}

void TForm1::Button4Click() {
    if (Searching()) return;
    StopReplay();
    SetMode(0, 1, 0);
    Label104.Caption = "Режим подсказки";
    Label1.Caption.clear();
}

void TForm1::Button7Click() {
    if (Searching()) return;
    StopReplay();
    SetMode(1, 1, 0);
    Label104.Caption = "Режим оценки";
    Label1.Caption.clear();
}

// A new game keeps the labels, the hint and the last chain: only the
// position, the taken chip and the mode start afresh.
void TForm1::N6Click() {
    if (Searching()) return;
    StopReplay();
    TakenChip = 0;
    SetMode(0, 0, 0);
    const TPosition before = CurrentPosition();
    RestorePosition(TPosition{{}, FullStock()}, board, stock);
    KeepStep(StepKind::NewGame, before);
    MarkKept();
    Redraw();
}

// --- history ------------------------------------------------------------

void TForm1::KeepStep(StepKind kind, const TPosition& before) {
    const TPosition after = CurrentPosition();
    if (after == before) return;
    HistoryStep step{kind, {}, before, after};
    for (int q = 0; q < 64; ++q)
        if (before.Cells[q] != after.Cells[q]) step.Move = {q, kind == StepKind::Lift ? before.Cells[q] : after.Cells[q]};
    History.Record(step);
    ShowHistoryItems();
}

void TForm1::ShowHistoryItems() {
    N11.Enabled = History.CanUndo();
    N12.Enabled = History.CanRedo();
}

namespace {

// What a step did, as the label below the board tells it: "213 на 3:5".
std::string StepText(const HistoryStep& step) {
    const std::string cell = CellText(CellX(step.Move.Cell), CellY(step.Move.Cell));
    const std::string chip = std::to_string(step.Move.Chip);
    switch (step.Kind) {
        case StepKind::Lay: return chip + " на " + cell;
        case StepKind::Lift: return "снятие " + chip + " с " + cell;
        case StepKind::NewGame: return "новая игра";
        case StepKind::Load: return "загрузка позиции";
    }
    return {};
}

}  // namespace

void TForm1::N11Click() {
    if (!Searching()) WalkHistory(History.Undo(), true);
}
void TForm1::N12Click() {
    if (!Searching()) WalkHistory(History.Redo(), false);
}

void TForm1::WalkHistory(const HistoryStep* step, bool back) {
    if (step == nullptr) return;
    RestorePosition(back ? step->Before : step->After, board, stock);
    // A taken chip or an offer of the hint board belongs to the position it
    // was chosen in.
    TakenChip = 0;
    HintPending = 0;
    HintChips.fill(0);
    ClearImage(Image3.Canvas);
    DrawGrid(Image3.Canvas);
    Label1.Caption = (back ? "Отменено: " : "Повторено: ") + StepText(*step);
    ShowHistoryItems();
    Redraw();
}

bool TForm1::PositionUnsaved() const { return !(CurrentPosition() == kept_); }

bool TForm1::FormCloseQuery() {
    // A search still running stops first; its click ends as after a stop.
    StopSearchAndWait();
    if (!PositionUnsaved()) return true;
    switch (platform_.AskSaveChanges("Позиция изменена и не записана. Записать её перед выходом?")) {
        case TSaveAnswer::Discard: return true;
        case TSaveAnswer::Cancel: return false;
        case TSaveAnswer::Save: break;
    }
    try {
        return SavePosition();
    } catch (const PlatformError& error) {
        platform_.ShowError(error.what());
        return false;
    }
}

// The items act as a radio group by these handlers alone; the new type takes
// effect at the next redraw or board click.
void TForm1::tip4Click() {
    if (Searching()) return;
    tip4.Checked = true;
    tip6.Checked = false;
    tip8.Checked = false;
}

void TForm1::tip6Click() {
    if (Searching()) return;
    tip4.Checked = false;
    tip6.Checked = true;
    tip8.Checked = false;
}

void TForm1::tip8Click() {
    if (Searching()) return;
    tip4.Checked = false;
    tip6.Checked = false;
    tip8.Checked = true;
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
