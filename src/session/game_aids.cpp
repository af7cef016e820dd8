// The aids the player takes, counted in the game's figures.
#include "session/game.h"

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
    // tell what the puzzle asks the player to find, and a puzzle starts
    // without them.  Each counts once per attempt: the live check when it is
    // turned on, the marks when they first judge a chip.
    if (!puzzle_) return;
    const unsigned bit = 1U << static_cast<unsigned>(aid);
    if ((aidsOnce_ & bit) != 0) return;
    aidsOnce_ |= bit;
    ++figures_.Hints;
}

}  // namespace kvadrilon
