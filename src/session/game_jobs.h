// What the game keeps of each of its background jobs between the start and
// the poll that applies the result: the job's handle, where its result
// goes, and the position it was started for.  Each handle is declared after
// what its job writes, so that it is joined first.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/search.h"
#include "messages/game_message.h"
#include "model/chips.h"
#include "model/move.h"
#include "session/analysis.h"
#include "session/game_terms.h"
#include "session/history.h"
#include "solver/solve_position.h"

namespace kvadrilon {

// The evaluation or the solve that runs (game_evaluation.cpp,
// game_solving.cpp).
struct SearchState {
    enum class Kind { Evaluation, Solve } kind = Kind::Evaluation;
    SearchOutput evaluation;  // written by the job, read once it is joined
    SolveResult solve;        // the same for a solve
    int x = 0, y = 0;         // the clicked cell
    bool polling = false;
    // The search ended while its end goes unboxed: the label says so once
    // the click has finished.
    bool quietEnd = false;
    std::unique_ptr<AnalysisJob> job;
};

// The offered replay: the last evaluated chain and the step played last, or
// the found solution and its next move (game_evaluation.cpp,
// game_solving.cpp).
struct ReplayOffer {
    ReplayKind kind = ReplayKind::None;
    std::int32_t chainStep = 0;
    std::array<TChipSet, 64> chainSets{};
    std::array<std::int32_t, 64> chainCells{};
    std::vector<SolveMove> solution;
    std::size_t solutionStep = 0;
    ReplayFrame frame;
};

// The live check and the losing move it finds (game_verdicts.cpp).
struct LiveCheckState {
    bool on = true;  // the player's switch
    // The switch as the player had it before a puzzle turned it off, to be
    // given back when the puzzle ends.
    bool beforePuzzle = false;
    Solvability verdict = Solvability::Unknown;
    GameMessage text;  // LiveVerdict()
    double started = 0;
    // The position and type the check was last started for.
    TPosition position;
    std::optional<NeighbourhoodType> type;
    std::shared_ptr<SolveResult> out;
    std::size_t lookingBack = 0;  // the job's position lies this many steps back; 0: the current one
    std::unique_ptr<AnalysisJob> job;
    // The move that made a completable position dead, and the position and
    // type it made.
    std::optional<TMove> losingMove;
    TPosition lostPosition;
    std::optional<NeighbourhoodType> lostType;
};

// The marks of the hint board (safe_hints.cpp).
struct HintMarksState {
    std::array<HintMark, 64> marks{};
    TPosition position;  // the position and type the marks are for
    std::optional<NeighbourhoodType> type;
    std::shared_ptr<MarkResults> out;
    std::unique_ptr<AnalysisJob> job;
};

// "Следующий шаг" (game_reasoning.cpp): what it has struck out so far, per
// cell, and the board and type it was reasoned on: a strike holds on every
// board that keeps the chips of that one, and is forgotten once a chip of
// it is gone.  Looking one move ahead runs as a job.
struct ReasoningState {
    std::array<TChipSet, 64> struck{};
    TBoard board{};
    std::optional<NeighbourhoodType> type;
    PencilMarks marks{};  // the marks the answer on its way was checked with
    std::shared_ptr<ReasonedStep> out;
    std::unique_ptr<AnalysisJob> job;
};

}  // namespace kvadrilon
