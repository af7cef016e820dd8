// "Анализ": a completion of the position on the worker, its replay move by
// move, and the live check of whether the position can still be completed.
#include "control/cell_text.h"
#include "control/form1.h"
#include "model/move.h"
#include "model/rules.h"
#include "ui/drawing.h"

namespace kvadrilon {

namespace {

// "ход", "хода" or "ходов", as Russian counts.
std::string MovesWord(std::size_t count) {
    const std::size_t lastTwo = count % 100, last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return "ходов";
    if (last == 1) return "ход";
    if (last >= 2 && last <= 4) return "хода";
    return "ходов";
}

const char* const CanBeCompleted = "Позицию можно завершить";
const char* const CannotBeCompleted = "Позицию уже не завершить";

}  // namespace

void TForm1::N14Click() {
    if (Searching()) return;
    StopReplay();
    ReadNeighbourhood();
    Label1.Caption = "Поиск решения...";
    job_ = Job::Solve;
    Button10.Visible = true;
    const int type = Neighbourhood;
    const TBoard position = board;
    const TStock chips = stock;
    const double seconds = SolveSeconds;
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->Start([this, type, position, chips, seconds](WorkerChannel& channel) {
        SolveLimits limits;
        limits.timeLimitSeconds = seconds;
        limits.stop = &channel.StopFlag();
        solveOut_ = SolvePosition(type, position, chips, limits);
    });
    WaitUnlessBackground();
}

void TForm1::FinishSolve() {
    const SolveResult& result = solveOut_;
    switch (result.status) {
        case SolveStatus::Solved:
            if (result.moves.empty()) {
                Label1.Caption = "Позиция уже завершена";
                break;
            }
            Label1.Caption = "Решение найдено: " + std::to_string(result.moves.size()) + " " +
                             MovesWord(result.moves.size());
            solution_ = result.moves;
            solutionStep_ = 0;
            solutionOffered_ = true;
            Button9.Enabled = true;
            Button9.Visible = true;
            break;
        case SolveStatus::Impossible: Label1.Caption = CannotBeCompleted; break;
        case SolveStatus::Unknown:
            Label1.Caption = worker_->StopRequested() ? "Поиск решения прерван" : "Решение не найдено за отведённое время";
            break;
    }
    if (LiveSolvability && N15.Checked && result.status != SolveStatus::Unknown)
        Label108.Caption = result.status == SolveStatus::Impossible ? CannotBeCompleted : CanBeCompleted;
    Redraw();
    if (!solutionOffered_) return;
    // The first move: its cell framed on the board, and on the hint board the
    // chips that fit there with the solution's chip framed.
    const SolveMove& first = solution_.front();
    const int x = CellX(first.cell), y = CellY(first.cell);
    FrameCell(Image1.Canvas, x, y);
    ClearImage(Image3.Canvas);
    const TChipSet offer = CandidateChips(Neighbourhood, stock, board, x, y);
    for (int i = 0; i < 64; ++i)
        if (Contains(offer, i)) DrawHintChip(Image3.Canvas, i, stock);
    const int chip = ChipIndex(first.chip);
    FrameCell(Image3.Canvas, chip / 8, chip % 8);
}

void TForm1::SolutionStep() {
    if (solutionStep_ >= solution_.size()) {
        StopReplay();
        return;
    }
    // The move must fit under the type the menu shows now, as a chain step.
    ReadNeighbourhood();
    const SolveMove next = solution_[solutionStep_++];
    const bool stopped = !PlayStep({next.cell, next.chip}, "Ход решения невозможен: ");
    Redraw();
    if (stopped || solutionStep_ >= solution_.size()) StopReplay();
}

void TForm1::N15Click() {
    N15.Checked = !N15.Checked;
    if (!N15.Checked) {
        if (checker_) {
            checker_->RequestStop();
            retired_.push_back(std::move(checker_));
        }
        Label108.Caption.clear();
        return;
    }
    CheckSolvability();
}

void TForm1::CheckSolvability() {
    if (!LiveSolvability || !N15.Checked) return;
    checked_ = CurrentPosition();
    checkedType_ = Neighbourhood;
    // The check of the last position is of no use now; it is joined once it
    // has noticed the stop, so that no click waits for it.
    if (checker_) {
        checker_->RequestStop();
        retired_.push_back(std::move(checker_));
    }
    Label108.Caption.clear();
    auto out = std::make_shared<SolveResult>();
    checkOut_ = out;
    const int type = Neighbourhood;
    const TBoard position = board;
    const TStock chips = stock;
    const double seconds = CheckSeconds;
    checker_ = std::make_unique<Worker>();
    checker_->Start([out, type, position, chips, seconds](WorkerChannel& channel) {
        SolveLimits limits;
        limits.timeLimitSeconds = seconds;
        limits.stop = &channel.StopFlag();
        *out = SolvePosition(type, position, chips, limits);
    });
}

void TForm1::PollCheck() {
    for (auto it = retired_.begin(); it != retired_.end();) {
        if ((*it)->Done()) {
            (*it)->Join();
            it = retired_.erase(it);
        } else {
            ++it;
        }
    }
    if (!checker_ || !checker_->Done()) return;
    checker_->Join();
    checker_.reset();
    switch (checkOut_->status) {
        case SolveStatus::Solved: Label108.Caption = CanBeCompleted; break;
        case SolveStatus::Impossible: Label108.Caption = CannotBeCompleted; break;
        case SolveStatus::Unknown: Label108.Caption.clear(); break;
    }
}

void TForm1::Poll() {
    PollSearch();
    PollCheck();
}

}  // namespace kvadrilon
