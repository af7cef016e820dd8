// What a game tells whoever shows it, and the failure of a command with a
// message of the game.
#pragma once

#include "messages/game_message.h"
#include "puzzle/game_statistics.h"
#include "toolkit/platform.h"

namespace kvadrilon {

// A failure with a message of the game: a file that cannot be read or written.
class GameError : public PlatformError {
public:
    explicit GameError(GameMessage message);
    const GameMessage& Message() const { return message_; }

private:
    GameMessage message_;
};

// What a game tells whoever shows it.  Every notification comes on the
// thread that gave the command or polled.
class GameListener {
public:
    virtual ~GameListener() = default;
    // The position as the player sees it, under the type in force, is to be
    // drawn anew: after every command that may change the board, the stock or
    // the type in force, and after every click on one of the three images.
    virtual void PositionChanged() {}
    virtual void TakenChipChanged() {}
    virtual void TypeChosen() {}
    virtual void HintBoardChanged() {}
    // A chain or a solution is offered from its first step: ReplayFrames().
    virtual void ReplayOffered() {}
    virtual void ReplayWithdrawn() {}
    // The text below the board, Verdict().
    virtual void VerdictChanged() {}
    // The mode's text, Status().
    virtual void StatusChanged() {}
    // The evaluation's results per chip and its variant count.
    virtual void ResultsChanged() {}
    virtual void HistoryChanged() {}
    // A search or a solve started or ended.
    virtual void WorkChanged() {}
    // SolvabilityVerdict() or LiveVerdict().
    virtual void SolvabilityChanged() {}
    // HintMarks().
    virtual void HintMarksChanged() {}
    // Marks(): the player's pencil marks.
    virtual void PencilMarksChanged() {}
    // LosingMove(): a move that made a completable position dead, or none.
    virtual void LosingMoveChanged() {}
    // The next step of reasoning is shown: StepFrame() on the board and on
    // the hint board, the sentence in Verdict().
    virtual void StepShown() {}
    // The search's progress, 0..100.
    virtual void Progress(int /*position*/) {}
    // Requests to the player: a plain message, the search's question (true to
    // go on), the beep, a repaint before a long wait.
    virtual void Message(const GameMessage& /*message*/) {}
    virtual bool Confirm(const GameMessage& /*question*/) { return true; }
    virtual void Beep() {}
    virtual void RepaintNow() {}
    // The player's records: a game that counts was started, or finished
    // (once per game), under the key it was started under.
    virtual void RecordStarted(const StatisticsKey& /*key*/) {}
    virtual void RecordFinished(const StatisticsKey& /*key*/, const FinishedGame& /*game*/) {}
};

template <typename Listeners, typename Event, typename... Args>
void TellListeners(const Listeners& listeners, Event event, const Args&... args) {
    for (GameListener* listener : listeners) (listener->*event)(args...);
}

}  // namespace kvadrilon
