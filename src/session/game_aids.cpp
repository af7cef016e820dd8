// The figures of a game: the moves, the undos and the aids the player takes.
#include "model/chips.h"
#include "session/game_tally.h"

namespace kvadrilon {

void GameTally::Start(std::optional<TPosition> loaded) {
    figures_ = {};
    aidsOnce_ = 0;
    figuresStarted_ = PlayClock();
    loaded_ = std::move(loaded);
}

void GameTally::Resume(const GameFigures& figures) {
    figures_ = figures;
    figuresStarted_ = PlayClock() - figures_.Seconds;
    aidsOnce_ = 0;
    loaded_.reset();
}

GameFigures GameTally::Figures(bool filled) const {
    GameFigures figures = figures_;
    if (!filled) figures.Seconds = PlayClock() - figuresStarted_;
    return figures;
}

// A chip the player laid and takes back is an undo by another name; a chip
// of the position loaded is none of the player's moves.
void GameTally::CountLift(int cell, std::int32_t code, bool inPuzzle) {
    const bool loaded = !inPuzzle && loaded_ && loaded_->Cells[cell] == code;
    if (IsChipCode(code) && !loaded) ++figures_.Undos;
}

void GameTally::CountAid(Aid aid, bool inPuzzle) {
    switch (aid) {
        case Aid::Evaluation: ++figures_.Evaluations; return;
        case Aid::Solve:
        case Aid::NextStep:
        case Aid::Replay: ++figures_.Hints; return;
        case Aid::LiveCheck:
        case Aid::SafeMarks: break;
    }
    // In a free game the verdicts are the player's tools; in a puzzle they
    // tell what the puzzle asks the player to find, and a puzzle starts
    // without them.  Each counts once per attempt: the live check when it is
    // turned on, the marks when they first judge a chip.
    if (!inPuzzle) return;
    const unsigned bit = 1U << static_cast<unsigned>(aid);
    if ((aidsOnce_ & bit) != 0) return;
    aidsOnce_ |= bit;
    ++figures_.Hints;
}

}  // namespace kvadrilon
