// The aids the player takes, counted in the game's figures.
#include "control/game.h"

namespace kvadrilon {

void Game::CountAid(Aid aid) {
    switch (aid) {
        case Aid::Evaluation: ++figures_.Evaluations; return;
        case Aid::Solve:
        case Aid::NextStep:
        case Aid::Replay: ++figures_.Hints; return;
        case Aid::LiveCheck:
        case Aid::SafeMarks: break;
    }
    // In a free game the verdicts are the player's tools; in a puzzle they
    // tell what the puzzle asks the player to find.  Each counts once per
    // attempt, the live check once it judges a chip the player laid (that
    // the start can be completed the puzzle says itself).
    if (!puzzle_) return;
    if (aid == Aid::LiveCheck) {
        bool played = false;
        const TPosition now = CurrentPosition();
        for (int q = 0; q < 64 && !played; ++q) played = !FixedCell(q) && now.Cells[q] != 0;
        if (!played) return;
    }
    const unsigned bit = 1U << static_cast<unsigned>(aid);
    if ((aidsOnce_ & bit) != 0) return;
    aidsOnce_ |= bit;
    ++figures_.Hints;
}

}  // namespace kvadrilon
