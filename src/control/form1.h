// The main window's game: the position, the modes, the taken chip, the hint
// board and the evaluated chain, with every command and click as a handler.
// Controls are plain state (toolkit/controls.h); the window front end mirrors
// them onto widgets after every handler and forwards its events here.  A
// handler that fails throws PlatformError; the front end shows it in the error
// box and the program goes on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "control/history.h"
#include "control/worker.h"
#include "model/move.h"
#include "engine/search.h"
#include "solver/solve_position.h"
#include "model/chips.h"
#include "toolkit/controls.h"
#include "toolkit/platform.h"

namespace kvadrilon {

enum class TMouseButton { Left, Right, Middle };

class TForm1 {
public:
    // The folder both file dialogs open in.
    explicit TForm1(TPlatform& platform, std::string positionFolder = {});

    // --- game state -------------------------------------------------------
    TBoard board{};
    TStock stock{};
    std::int32_t Neighbourhood = 0;
    std::int32_t CurX = 0, CurY = 0;
    std::int32_t TakenChip = 0;
    std::int32_t TakenIndex = 0;
    std::int32_t ChipPlaced = 0;
    std::int32_t DeleteMode = 0;
    std::int32_t HintMode = 0;
    std::int32_t EvaluateMode = 0;
    std::int32_t HintPending = 0;
    std::array<std::int32_t, 64> HintChips{};
    std::int32_t ChainStep = 0;
    std::array<TChipSet, 64> ChainSets{};
    std::array<std::int32_t, 64> ChainCells{};

    // --- controls ---------------------------------------------------------
    std::string Caption;
    TImage Image1, Image2, Image3;  // board, stock, hint board
    TLabel Label1, Label3, Label72, Label103, Label104, Label105, Label106, Label107, Label109;
    // Below the variant count: whether the position can still be completed.
    TLabel Label108;
    // The result grid: ResultLabels[k] is the label of chip k (Label2, Label4,
    // Label5, Label6 ... Label66).
    std::array<TLabel, 64> ResultLabels;
    TEdit Edit1;
    TButton Button3, Button4, Button7, Button8, Button9;
    // "Прервать оценку": shown only while a search runs.
    TButton Button10;
    TProgressBar ProgressBar1;
    TMenuItem N1, N2, N3, N4, N5, N6, N7, N8, N9, tip4, tip6, tip8;
    // "Правка" with "Отменить" and "Повторить".
    TMenuItem N10, N11, N12;
    // "Анализ" with "Найти решение" and "Проверять решаемость".
    TMenuItem N13, N14, N15;
    std::string PositionFolder;

    // --- the search on its worker ---------------------------------------
    // The window sets this: a board click then starts its search and returns,
    // and the window calls PollSearch until the search has ended.  Without it
    // a board click waits for its search.
    bool BackgroundSearch = false;
    // How many threads a search uses; 0: every hardware thread.  The window
    // takes its setting (every thread unless set); on its own the game
    // searches on one, which gives the same results.
    int SearchThreads = 1;
    // A search is running: everything that would change the position, the
    // mode, the depth or the neighbourhood type does nothing meanwhile.
    bool Searching() const { return worker_ != nullptr && worker_->Started(); }
    // Hands the search's requests (the confirmation, repaints, the beep, the
    // final message) to the window in order, shows its progress, and ends the
    // board click once the search has returned.
    void PollSearch();
    // Stops a running search and waits until the board click has ended as
    // after a stop.
    void StopSearchAndWait();

    // The window sets this: after every change of the position a check of
    // whether it can still be completed runs on a worker of its own, and
    // Label108 shows its verdict.  The next change stops it.
    bool LiveSolvability = false;
    // Something runs that the window must poll for: a search, a solve or a check.
    bool Polling() const { return Searching() || checker_ != nullptr || !retired_.empty(); }
    // Polls the search or solve and the live check.
    void Poll();
    // Hands the live check's verdict to Label108 once it has one.
    void PollCheck();
    // Starts the live check of the position as it is now, stopping the last one.
    void CheckSolvability();
    // The time a solve of "Найти решение" may take, and a live check.
    double SolveSeconds = 120;
    double CheckSeconds = 20;

    // The designer name of the result label of chip k ("Label2", "Label4", ...).
    static std::string ResultLabelName(int k);

    // --- handlers ---------------------------------------------------------
    void FormCreate();
    void FormClick();
    void Button8Click();  // "Ход"
    void Button3Click();  // "Удаление"
    void Button4Click();  // "Подсказка"
    void Button7Click();  // "Оценка"
    void Button9Click();  // "Сделать оценёный ход"
    void Button10Click(); // "Прервать оценку", and Esc: stops the search at once
    void N14Click();      // "Найти решение": a completion of the position, on the worker
    void N15Click();      // "Проверять решаемость": the live check on or off
    void N3Click();       // "Запись"
    void N4Click();       // "Загрузка"
    void N5Click();       // "Выход"
    void N6Click();       // "Заново"
    void N7Click();       // help
    void N11Click();      // "Отменить": takes the last step of the position back
    void N12Click();      // "Повторить": lays a step taken back again
    void tip4Click();
    void tip6Click();
    void tip8Click();
    void Image1MouseDown(TMouseButton button, int shift, int x, int y);
    void Image2MouseDown(TMouseButton button, int shift, int x, int y);
    void Image3MouseDown(TMouseButton button, int shift, int x, int y);
    void Button7MouseMove();
    void Button8MouseMove();
    void Button3MouseMove();
    void Button4MouseMove();
    void Button9MouseMove();
    void Label103MouseMove();
    void Label104MouseMove();
    void Label107MouseMove();
    void Label72MouseMove();

    void ReadNeighbourhood();

    // Asked before the window closes: true to close.  With the position
    // changed since the game was started, saved or loaded, the player is asked
    // whether to save it first; a cancelled or failed save keeps the window.
    bool FormCloseQuery();
    // The position differs from the one last started, saved or loaded.
    bool PositionUnsaved() const;

    // Every change of the position, oldest first; undo and redo walk it.
    PositionHistory History;

private:
    void Redraw();
    // True when it started a search; the board click then ends in
    // FinishEvaluation once the search has returned.
    bool EvaluationFirstHalf(int x, int y);
    void FinishEvaluation();
    void FinishSolve();
    // Plays the next move of an offered completion.
    void SolutionStep();
    // Lays one step of a chain or a completion when it still fits; otherwise
    // Label1 says why, after `refused`, and nothing changes.
    bool PlayStep(TMove move, const std::string& refused);
    // Without a background window, waits here until the worker's job has ended.
    void WaitUnlessBackground();
    // The board click's last steps: the hint step, the redraw, the frames.
    void FinishBoardClick();
    void EvaluationSecondHalf();
    void ShowChainCounts(const std::array<std::int32_t, 64>& results);
    // The depth box as a number; throws PlatformError on a text that is none.
    std::int32_t ReadDepth() const;
    // Board click steps: the removal in delete mode and the hint step.
    void RemoveChip(int x, int y);
    void HintStep();
    // Ends an evaluated chain: Button9 disabled and hidden.
    void StopReplay();
    void SetMode(std::int32_t evaluate, std::int32_t hint, std::int32_t remove);
    TPosition CurrentPosition() const { return PositionOf(board, stock); }
    // Keeps the change from `before` to the position now as one step of the
    // history, if there is a change.
    void KeepStep(StepKind kind, const TPosition& before);
    // The position as it is now counts as kept (started, saved or loaded).
    void MarkKept() { kept_ = CurrentPosition(); }
    void ShowHistoryItems();
    // Puts the position of one side of the step back, clears what belonged to
    // the position left and says in Label1 what happened.
    void WalkHistory(const HistoryStep* step, bool back);
    // Saves through the save dialog; false when the player cancels it.
    bool SavePosition();

    TPlatform& platform_;
    TPosition kept_;
    SearchOutput searchOut_;  // written by the worker, read once it is joined
    SolveResult solveOut_;    // the same for a solve
    enum class Job { Evaluation, Solve } job_ = Job::Evaluation;
    // A completion offered by "Найти решение": Button9 plays it from move solutionStep_.
    std::vector<SolveMove> solution_;
    std::size_t solutionStep_ = 0;
    bool solutionOffered_ = false;
    std::unique_ptr<Worker> checker_;
    std::shared_ptr<SolveResult> checkOut_;
    std::vector<std::unique_ptr<Worker>> retired_;  // stopped checks, joined once they have returned
    TPosition checked_;  // the position and type the live check was last started for
    int checkedType_ = 0;
    // Declared after what its job writes, so that it is joined first.
    std::unique_ptr<Worker> worker_;
    int searchX_ = 0, searchY_ = 0;
    bool polling_ = false;
};

}  // namespace kvadrilon
