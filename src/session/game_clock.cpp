// The clock of the time played, which a pause stops.
#include <chrono>

#include "session/game_tally.h"

namespace kvadrilon {

double GameTally::Now() const {
    if (options_.Clock) return options_.Clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double GameTally::PlayClock() const { return paused_ ? pausedAt_ : Now(); }

void GameTally::SetPaused(bool paused) {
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
