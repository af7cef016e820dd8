// One game: the position, the neighbourhood type in force, the history, the
// mode, the taken chip, the hint offer, the replay of an evaluated chain or a
// found solution, the figures and the records, and the analysis whose jobs
// search, solve and check.  It changes only through its commands and tells
// its listeners what changed; it knows nothing of windows, images or texts in
// a language.  A command that fails throws: GameError for a file, and Poll
// what broke the look ahead of "Следующий шаг".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages/game_message.h"
#include "model/chips.h"
#include "model/move.h"
#include "puzzle/game_statistics.h"
#include "puzzle/puzzle.h"
#include "puzzle/remembered_game.h"
#include "session/analysis.h"
#include "session/game_jobs.h"
#include "session/game_listener.h"
#include "session/game_options.h"
#include "session/game_tally.h"
#include "session/game_terms.h"
#include "session/history.h"
#include "solver/solve_position.h"
#include "toolkit/platform.h"

namespace kvadrilon {

// Every cell that can hold a chip holds one and every chip fits its
// neighbours under the type.
bool IsFilled(NeighbourhoodType type, const TBoard& board);

class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void AddListener(GameListener* listener);
    const GameOptions& Options() const { return options_; }
    // How the game runs its work, set by whoever shows it before the first
    // game; the player's two choices of the evaluation, from the menu.
    void SetOptions(GameOptions options);
    void SetAskBeforeLongEvaluation(bool ask);
    void SetReportEvaluationEnd(bool report);

    // --- commands --------------------------------------------------------
    // The first game: a full stock, type 4 in force, drawn.
    void Start();
    // A mode button: the replay offer ends, the status text follows the mode.
    void ChooseMode(GameMode mode);
    // "Заново": the position, the taken chip and the mode start afresh.
    void NewGame();
    // The type for the next redraw or board click.
    void ChooseType(NeighbourhoodType type);
    // Clicks on stock place k (chip index), board cell (x, y), hint place k.
    // The depth counts in evaluation mode only; there a click without one
    // (its text is no number) ends after its first steps.
    void ClickStock(int k);
    void ClickBoard(int x, int y, std::optional<std::int32_t> depth);
    void ClickHintBoard(int k);
    // A pencil mark: chip k, offered on the hint board for the empty cell it
    // shows, is struck out as a candidate for that cell, or brought back if
    // it was struck.  A step of the history, and no aid; laying a chip on
    // the cell clears its marks.  Anything else does nothing.
    void StrikeCandidate(int k);
    // "Сделать оценёный ход": the next step of the offered chain or solution.
    void ReplayStep();
    void Undo();
    void Redo();
    // "Запись" and "Загрузка" before their dialogs, and with the file chosen.
    void PrepareSave();
    void Save(const std::string& path);
    void PrepareLoad();
    // Without a file (a cancelled dialog) only redraws.
    void Load(const std::optional<std::string>& path);
    // A numbered puzzle: its start becomes the position and its type the
    // type in force; its cells stay as it gave them, and the history starts
    // at its start.  "Заново" and a load end it.  With a day it is that
    // day's «Задача дня»: its finish counts the day as solved in the records,
    // whenever it comes.
    void StartPuzzle(const Puzzle& puzzle, std::optional<CivilDate> day = std::nullopt);
    // "Начать задачу заново": the puzzle in play from its start, its givens
    // and 777 cells as it gave them, the clock at nought; a new attempt for
    // the records, and still the day's «Задача дня» if it was one.  Without
    // a puzzle in play it does nothing.
    void RestartPuzzle();
    // The game as it stands, to be kept across runs: empty when there is
    // nothing worth keeping (the empty board of a new free game, or a
    // finished board).
    std::optional<RememberedGame> Remembered() const;
    // Brings a kept game back as it was left: its position, type, puzzle
    // (its given chips and 777 cells fixed), figures and row of the records,
    // with an empty history and the position counted as saved.  A game that
    // Remembered() would not give (one whose givens are not fixed chips of
    // it, a finished board or an empty free one) is refused: false, and
    // nothing changes.
    bool Resume(const RememberedGame& game);
    // The game's clock stops while it is paused (the player's "Пауза", or
    // the window out of the player's sight) and goes on from where it stood:
    // the time played leaves every pause out.
    void SetPaused(bool paused) { tally_.SetPaused(paused); }
    bool Paused() const { return tally_.Paused(); }
    // A word of whoever shows the game, below the board until the next
    // verdict: why the start-up is not the game of the last run.
    void Announce(GameMessage message);
    // "Найти решение".
    void Solve();
    // Stops a running search or solve; it ends as after a Cancel.
    void Stop();
    void StopAndWait();
    // "Проверять решаемость".
    void SetLiveCheck(bool on);
    // The player's switch of the live check: in a numbered puzzle it and the
    // hint board's marks give the answer away, so the first turn on counts
    // as a hint, once per puzzle.
    void SwitchLiveCheck(bool on);
    // "Следующий шаг": the next step of reasoning from the position on the
    // board, its cell framed, its chip shown on the hint board and framed,
    // and why in the label below the board; or that reasoning stalls or the
    // position is lost.  It counts as a hint.
    void ShowNextStep();
    // Takes the workers' news: the search's requests and progress, the end of
    // a search or solve, the live check's verdict.
    void Poll();
    // Starts the live check of the position as it is now.
    void CheckSolvability();
    // "Вернуться к решаемой позиции": undoes, step by step as "Отменить"
    // does, back to the latest position of the history proven completable.
    void ReturnToSolvable();

    // --- state -----------------------------------------------------------
    const TBoard& Board() const { return board_; }
    const TStock& Stock() const { return stock_; }
    TPosition CurrentPosition() const { return PositionOf(board_, stock_); }
    NeighbourhoodType Neighbourhood() const { return neighbourhood_; }
    NeighbourhoodType ChosenType() const { return chosenType_; }
    // Evaluation mode, 0 or 1: a board click reads the depth.
    std::int32_t EvaluateMode() const { return mode_ == GameMode::Evaluation; }
    std::int32_t TakenChip() const { return takenChip_; }
    const HintBoardView& HintBoard() const { return hintBoard_; }
    // The cell whose candidates the hint board shows, or -1.
    int HintCell() const { return hintCell_; }
    const PencilMarks& Marks() const { return pencilMarks_; }
    ReplayKind Replay() const { return offer_.kind; }
    const ReplayFrame& ReplayFrames() const { return offer_.frame; }
    // The cell and chip of the step "Следующий шаг" showed last.
    const ReplayFrame& StepFrame() const { return stepFrame_; }
    const std::array<std::int32_t, 64>& ChipResults() const { return chipResults_; }
    std::int64_t VariantCount() const { return variantCount_; }
    // The result grid holds an evaluation's results; false at a fresh start,
    // when the grid is empty.
    bool Evaluated() const { return evaluated_; }
    const GameMessage& Verdict() const { return verdict_; }
    const GameMessage& Status() const { return status_; }
    // The text below the variant count: the verdict, or the last one for a
    // moment while a new check thinks.  Never empty while the check is on.
    const GameMessage& LiveVerdict() const { return live_.text; }
    bool LiveCheck() const { return live_.on; }
    // By chip index, for the chips the hint board offers.
    const std::array<HintMark, 64>& HintMarks() const { return marks_.marks; }
    // The move that turned the position from proven completable to dead,
    // while the position is the one it made; empty otherwise.
    const std::optional<TMove>& LosingMove() const { return live_.losingMove; }
    // Every cell that can hold a chip holds one, and they all fit.
    bool Filled() const { return filled_; }
    // How many undo steps lead back to the latest position of the history
    // proven completable under the type in force; 0 when the position is
    // proven completable itself or no earlier one is.
    std::size_t StepsBackToSolvable() const;
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // A search or a solve runs: every command that would change the position,
    // the mode, the depth or the type does nothing meanwhile.
    bool Searching() const { return search_.job != nullptr && search_.job->Started(); }
    // The search that runs is a solve, not an evaluation.
    bool SolveRunning() const { return Searching() && search_.kind == SearchState::Kind::Solve; }
    // Something runs that must be polled for: a search, a solve, a check or
    // the marks of the hint board.
    bool Polling() const { return Searching() || live_.job || marks_.job || analysis_.AnyRetired() || reasoning_.job; }
    // The puzzle being played, if any.
    const std::optional<PuzzleIdentity>& PuzzleInPlay() const { return puzzle_; }
    // The counter: the chips on the board and the cells that can hold one.
    int LaidChips() const;
    int ChipCells() const;
    // The position differs from the one last started, saved or loaded.
    bool Unsaved() const { return !(CurrentPosition() == kept_); }

private:
    // What tests read beyond the state above, and the positions they set
    // cell by cell (tests/support/game_probe.h).
    friend struct GameProbe;
    // The steps of its jobs and clicks, each in its own file (game_steps.h).
    friend struct ClickSteps;
    friend struct EvaluationSteps;
    friend struct SolveSteps;
    friend struct VerdictSteps;
    friend struct MarkSteps;
    friend struct HintMarkSteps;
    friend struct ReasoningSteps;

    // Two flags of the mode, 0 or 1.
    std::int32_t DeleteMode() const { return mode_ == GameMode::Delete; }
    std::int32_t HintMode() const { return mode_ == GameMode::Hint || mode_ == GameMode::Evaluation; }
    // The cells the puzzle's start fixed: its given chips and 777 cells.
    bool FixedCell(int cell) const { return (fixedCells_ >> cell & 1U) != 0; }

    // The type chosen comes into force.
    void ReadNeighbourhood();
    void CountAid(Aid aid) { tally_.CountAid(aid, puzzle_.has_value()); }
    template <typename Event, typename... Args>
    void Tell(Event event, const Args&... args) {
        TellListeners(listeners_, event, args...);
    }
    // The type in force, then the drawing and the live check.
    void Redraw();
    void SetMode(GameMode mode);
    void SetStatus(MessageId status);
    void SetVerdict(GameMessage verdict);
    void SetTakenChip(std::int32_t code);
    void WithdrawReplay();
    void KeepStep(StepKind kind, const TPosition& before);
    void MarkKept() { kept_ = CurrentPosition(); }
    void WalkHistory(const HistoryStep* step, bool back);
    // A fresh start of the position (a new game, a puzzle, a load, a game
    // brought back): nothing of the position left stays on the screen, the
    // labels, the hint board, the result grid and the progress as at start-up.
    void ClearLeftovers();
    void ForgetLosingMove();
    // A new game or a load ends a puzzle: an undo past it gives its position
    // back as a free game.
    void EndPuzzle();

    GameOptions options_;
    // Declared before the jobs it runs, so that it outlives them.
    Analysis analysis_{options_};
    std::vector<GameListener*> listeners_;

    TBoard board_{};
    TStock stock_{};
    NeighbourhoodType neighbourhood_ = NeighbourhoodType::Four;
    NeighbourhoodType chosenType_ = NeighbourhoodType::Four;
    GameMode mode_ = GameMode::Move;
    std::int32_t curX_ = 0, curY_ = 0;
    std::int32_t takenChip_ = 0, takenIndex_ = 0, chipPlaced_ = 0;
    std::int32_t hintPending_ = 0;
    std::array<std::int32_t, 64> hintChips_{};
    HintBoardView hintBoard_{0, true};
    int hintCell_ = -1;
    PencilMarks pencilMarks_{};
    ReplayFrame stepFrame_;
    std::array<std::int32_t, 64> chipResults_{};
    std::int64_t variantCount_ = 0;
    bool evaluated_ = false;
    GameMessage verdict_, status_{MessageId::StatusMove};
    int progress_ = 0;

    PositionHistory history_;
    std::optional<PuzzleIdentity> puzzle_;
    std::optional<CivilDate> daily_;
    std::uint64_t fixedCells_ = 0;
    TPosition kept_;

    bool filled_ = false;
    bool congratulate_ = false;
    // The figures, the clock and the row of the records.
    GameTally tally_{options_, listeners_};

    ReplayOffer offer_;
    LiveCheckState live_;
    HintMarksState marks_;
    SearchState search_;
    ReasoningState reasoning_;
};

}  // namespace kvadrilon
