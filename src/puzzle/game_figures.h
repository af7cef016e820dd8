// What a game counts from its start, a new game or a load: the time it has
// been played and the player's moves (chips laid), undos (a chip the player
// laid and took back with "Удаление" among them), hints (every aid but the
// evaluations) and evaluations.  The game counts them, the kept game keeps
// them between runs and the records take them at a finish.
#pragma once

#include <cstdint>

namespace kvadrilon {

struct GameFigures {
    double Seconds = 0;
    int Moves = 0, Undos = 0, Hints = 0, Evaluations = 0;

    // A finish with none is a clean finish.
    int Aids() const { return Hints + Evaluations; }
    // The time as the kept game and the records keep it.
    std::int64_t WholeSeconds() const { return static_cast<std::int64_t>(Seconds); }

    bool operator==(const GameFigures&) const = default;
};

}  // namespace kvadrilon
