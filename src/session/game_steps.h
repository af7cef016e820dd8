// The steps of the game's jobs and clicks, for the files of the game alone:
// each struct is written in the file it names, and Game, which names each
// as a friend, calls them with itself.  Whoever shows the game reads
// game.h only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/move.h"
#include "puzzle/reasoning.h"
#include "session/game.h"
#include "session/game_terms.h"
#include "session/history.h"
#include "solver/solve_position.h"

namespace kvadrilon {

// A click on the board (game_clicks.cpp).
struct ClickSteps {
    static void MovePlacement(Game& game, int x, int y, const TPosition& before);
    static void RemoveChip(Game& game, int x, int y);
    static void HintStep(Game& game);
    static void FinishBoardClick(Game& game);
};

// The evaluation and its chain (game_evaluation.cpp): the poll of its work,
// the engine's requests and progress, and a step of the offered chain.
struct EvaluationSteps {
    static bool EvaluationFirstHalf(Game& game, int x, int y, std::int32_t depth);
    static void FinishEvaluation(Game& game);
    static void EvaluationSecondHalf(Game& game);
    static void ChainStepPlay(Game& game);
    static void WaitUnlessBackground(Game& game);
    static void PollWork(Game& game);
    static void TakeRequests(Game& game);
    static void ShowProgress(Game& game, int position);
    // Lays one replay step when it still fits; otherwise the verdict says why.
    static bool PlayStep(Game& game, TMove move, ReplayKind kind);
};

// The solve (game_solving.cpp).
struct SolveSteps {
    // A failed solve decides nothing and says it broke off.
    static void FinishSolve(Game& game, bool failed);
    static void SolutionStep(Game& game);
};

// The live check, the verdicts known and the finished board (game_verdicts.cpp).
struct VerdictSteps {
    static void PollCheck(Game& game);
    static void ShowCheckingTime(Game& game);
    static void SetSolvability(Game& game, Solvability verdict);
    // The check's answer, in the label: a dead position sends the check on
    // to the positions behind it.
    static void ShowProven(Game& game, SolveStatus status);
    // What the game has proven of a position, kept for that very position.
    static std::optional<SolveStatus> ProvenVerdict(Game& game, const TBoard& board, const TStock& stock);
    // Starts the checker on a position; one that cannot start ends as a
    // failed job, which the poll reads as undecided.
    static void StartChecker(Game& game, const TBoard& board, const TStock& stock);
    // Once the position is dead: checks the positions behind it, from this
    // many steps back on, nearest first, until one is proven completable.
    static void LookBack(Game& game, std::size_t steps);
    // The live check found the position dead: the move that made it so, if
    // the position before it was proven completable.
    static void NoteLosingMove(Game& game);
    static void NoteFilled(Game& game);
    // The congratulation once the board has been filled, after the redraw.
    static void Congratulate(Game& game);
};

// The player's pencil marks (game_marks.cpp).
struct MarkSteps {
    // The marks a step of the history changed, as they were before it or after.
    static void WalkMarks(Game& game, const HistoryStep& step, bool back);
    // A step that laid a chip or started afresh clears marks: noted in it.
    static void ClearMarksFor(Game& game, HistoryStep& step);
};

// The marks of the hint board (safe_hints.cpp).
struct HintMarkSteps {
    static void StartHintMarks(Game& game);
    static void StopHintMarks(Game& game);
    static void PollHintMarks(Game& game);
    static void ShowHintMarks(Game& game, const std::array<HintMark, 64>& marks);
};

// "Следующий шаг" (game_reasoning.cpp).
struct ReasoningSteps {
    static void PollNextStep(Game& game);
    static void ShowMarkedStep(Game& game, const ReasonedStep& marked);
    static void ShowStep(Game& game, const NextStepAnswer& answer);
};

}  // namespace kvadrilon
