// The words the game and whoever shows it share: the modes of a board
// click, the kinds of replay and of aid, what the hint board shows and the
// frames of an offered replay; and the game's figures.
#pragma once

#include <cstdint>

#include "model/chips.h"
#include "puzzle/game_figures.h"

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
