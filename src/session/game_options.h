// How a game runs its background work and what the player chose of it.
#pragma once

#include <functional>

#include "engine/search.h"
#include "solver/verdict_memory.h"

namespace kvadrilon {

struct GameOptions {
    // A board click in evaluation mode and a solve start their worker and
    // return; whoever shows the game then polls until the work has ended.
    // Without it a command waits for its work.
    bool BackgroundSearch = false;
    // How many threads a search uses; 0: every hardware thread.  One gives
    // the same results.
    int SearchThreads = 1;
    // After every change of the position a check of whether it can still be
    // completed runs on a worker of its own (while the player wants it).
    bool LiveChecks = false;
    // The time a solve of "Найти решение" may take, and the longest look at
    // one chip of the hint board's marks.  The live check has no limit: it
    // goes on until it decides or the position changes.
    double SolveSeconds = 120;
    double MarkSeconds = 20;
    // A check that has not answered within this time shows that it is
    // thinking; a quicker answer replaces the last verdict directly, so the
    // label does not flicker.  From CountedSeconds on, the label counts the
    // whole seconds the check has taken.
    double ThinkingSeconds = 0.3;
    double CountedSeconds = 2;
    // The time in seconds, on a clock that only goes forward; empty: the
    // steady clock.  The game's time and the thinking delay read it.
    std::function<double()> Clock;
    // The search behind the live check, the solve and the hint board's
    // marks; empty: the solver's.
    PositionSearch Search;
    // The evaluation's search; empty: the engine's (RunEvaluation).
    std::function<void(SearchHost&, const SearchRequest&, SearchOutput&)> Evaluate;
    // The player's choices: whether a long search asks before it goes on
    // (unasked it goes on), and whether its end comes in a box (otherwise
    // the beep and the label below the board tell it).
    bool AskBeforeLongEvaluation = true;
    bool ReportEvaluationEnd = true;
};

}  // namespace kvadrilon
