// The clock of the time played, which a pause stops.
#include "session/game.h"

namespace kvadrilon {

double Game::PlayClock() const { return paused_ ? pausedAt_ : Now(); }

void Game::SetPaused(bool paused) {
    if (paused == paused_) return;
    if (paused) {
        pausedAt_ = Now();
    } else {
        // The start moves on by the pause, so the time played goes on from
        // where it stood.
        figuresStarted_ += Now() - pausedAt_;
    }
    paused_ = paused;
}

}  // namespace kvadrilon
