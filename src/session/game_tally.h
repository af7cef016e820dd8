// What a game counts of the player's play: the figures, on a clock that a
// pause stops, the aids counted once per attempt, and the row of the records
// the game counts under.  It tells the game's listeners when a game of the
// records starts and when it finishes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/move.h"
#include "puzzle/game_statistics.h"
#include "puzzle/puzzle.h"
#include "session/game_listener.h"
#include "session/game_options.h"
#include "session/game_terms.h"
#include "session/history.h"
#include "toolkit/platform.h"

namespace kvadrilon {

class GameTally {
public:
    GameTally(const GameOptions& options, const std::vector<GameListener*>& listeners)
        : options_(options), listeners_(listeners) {}

    // --- the figures (game_aids.cpp) ---------------------------------------
    // A fresh start of the figures: a new game, a puzzle, a load.  The chips
    // of a position loaded, taken back in a free game, are no moves of the
    // player's undone.
    void Start(std::optional<TPosition> loaded = std::nullopt);
    // A kept game's figures: the clock goes on from the time already played.
    void Resume(const GameFigures& figures);
    // The figures; while the board is not filled, with the time played so far.
    GameFigures Figures(bool filled) const;
    void CountUndos(int undos) { figures_.Undos += undos; }
    // A chip taken back from a cell of the board by hand.
    void CountLift(int cell, std::int32_t code, bool inPuzzle);
    // Every command that helps the player counts each help it gives once.
    void CountAid(Aid aid, bool inPuzzle);
    // The board has been filled: the time played stops, and the game's first
    // finish counts in the records.
    void Finish(const std::optional<PuzzleIdentity>& puzzle, const std::optional<CivilDate>& day);

    // --- the clock (game_clock.cpp) ----------------------------------------
    double Now() const;
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    // --- the records (game_records.cpp) ------------------------------------
    // A free game waits for its first chip.
    void AwaitFreeRecord();
    void StartRecord(const StatisticsKey& key);
    void LeaveRecord();
    // A game brought back as it was left: it goes on counting under the key
    // (no start is counted for it again), or with no key counts nowhere.
    void ResumeRecord(std::optional<StatisticsKey> key, bool finishCounted);
    // A step of the history under the type in force.
    void NoteMove(StepKind kind, NeighbourhoodType type);
    const std::optional<StatisticsKey>& RecordKey() const { return recordKey_; }
    bool RecordFinishCounted() const { return recordFinishCounted_; }

private:
    // Now(), standing still while paused.
    double PlayClock() const;

    const GameOptions& options_;
    const std::vector<GameListener*>& listeners_;

    GameFigures figures_;
    double figuresStarted_ = 0;
    // The aids counted once per attempt that have been counted, by bit of Aid.
    unsigned aidsOnce_ = 0;
    std::optional<TPosition> loaded_;
    bool paused_ = false;
    double pausedAt_ = 0;

    std::optional<StatisticsKey> recordKey_;
    bool recordFinishCounted_ = false;
    bool recordAwaited_ = false;
};

}  // namespace kvadrilon
