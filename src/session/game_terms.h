// The words the game and whoever shows it share: the modes of a board
// click, the kinds of replay and of aid, the game's figures, what the hint
// board shows and the frames of an offered replay.
#pragma once

#include <cstdint>

#include "model/chips.h"

namespace kvadrilon {

// What a board click does.  Evaluation mode runs the hint step after its
// search, and a stock click in it behaves as in hint mode.
enum class GameMode { Move, Delete, Hint, Evaluation };

// What "Сделать оценёный ход" plays: one replay at a time.
enum class ReplayKind { None, Chain, Solution };

// What helps the player, each counted in the game's figures: a finish with
// none of them is a clean finish.  A look at the candidates of a cell is no
// aid, nor are the player's own pencil marks.  The live check and the hint
// board's marks count in a numbered puzzle only, once each per attempt.
enum class Aid { Solve, NextStep, Evaluation, Replay, LiveCheck, SafeMarks };

// What the game counts from its start, a new game or a load: the time it has
// been played and the player's moves (chips laid), undos (a chip the player
// laid and took back with "Удаление" among them), hints (every aid but the
// evaluations) and evaluations.
struct GameFigures {
    double Seconds = 0;
    int Moves = 0, Undos = 0, Hints = 0, Evaluations = 0;

    int Aids() const { return Hints + Evaluations; }
};

// What the hint board shows, drawn anew whenever it changes: the chips, and
// whether an empty grid lies under them (a withdrawn offer).
struct HintBoardView {
    TChipSet Chips = 0;
    bool Grid = false;
};

// The frames of an offered replay: its first move's cell on the board, its
// first chip on the hint board.
struct ReplayFrame {
    int Column = 0, Row = 0;
    int Chip = 0;
};

}  // namespace kvadrilon
