// Which games count in the player's records, and under which row.  A game
// counts from its start to its first finish under the key it was started
// under: a puzzle's type and difficulty, or a free game's type in force when
// its first chip was laid, even if the type changes later.
#include "session/game_tally.h"

namespace kvadrilon {

// An empty board nobody has played is no game yet: a free game counts from
// its first chip.
void GameTally::AwaitFreeRecord() {
    recordKey_.reset();
    recordFinishCounted_ = false;
    recordAwaited_ = true;
}

void GameTally::StartRecord(const StatisticsKey& key) {
    recordKey_ = key;
    recordFinishCounted_ = false;
    recordAwaited_ = false;
    TellListeners(listeners_, &GameListener::RecordStarted, key);
}

void GameTally::LeaveRecord() {
    recordKey_.reset();
    recordFinishCounted_ = false;
    recordAwaited_ = false;
}

void GameTally::ResumeRecord(std::optional<StatisticsKey> key, bool finishCounted) {
    recordKey_ = std::move(key);
    recordFinishCounted_ = recordKey_ && finishCounted;
    recordAwaited_ = false;
}

void GameTally::NoteMove(StepKind kind, NeighbourhoodType type) {
    if (kind == StepKind::Lay) ++figures_.Moves;
    if (kind == StepKind::Lay && recordAwaited_) StartRecord({type, std::nullopt});
}

// A board filled again after an undo is congratulated again but counted
// once: the records are of games, and the second fill is the same game.
void GameTally::Finish(const std::optional<PuzzleIdentity>& puzzle, const std::optional<CivilDate>& day) {
    figures_.Seconds = PlayClock() - figuresStarted_;
    if (!recordKey_ || recordFinishCounted_) return;
    recordFinishCounted_ = true;
    FinishedGame finished{figures_};
    // A puzzle's row counts each puzzle by its first finish.
    if (recordKey_->difficulty && puzzle) {
        finished.puzzle = puzzle;
        // «Задача дня» counts for the day it was started for, also when it
        // is finished after midnight.
        finished.day = day;
    }
    TellListeners(listeners_, &GameListener::RecordFinished, *recordKey_, finished);
}

}  // namespace kvadrilon
