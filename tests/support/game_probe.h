// What tests read of a game beyond what whoever shows it reads, and the
// positions they set cell by cell, as a loaded file could have left them,
// without a step of the history and without a redraw.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "session/game.h"

namespace kvadrilon {

struct GameProbe {
    static TBoard& Board(Game& game) { return game.board_; }
    static TStock& Stock(Game& game) { return game.stock_; }

    static GameMode Mode(const Game& game) { return game.mode_; }
    static std::int32_t DeleteMode(const Game& game) { return game.DeleteMode(); }
    static std::int32_t HintMode(const Game& game) { return game.HintMode(); }
    // The remembered cell.
    static std::int32_t CurX(const Game& game) { return game.curX_; }
    static std::int32_t CurY(const Game& game) { return game.curY_; }
    static std::int32_t TakenIndex(const Game& game) { return game.takenIndex_; }
    static std::int32_t ChipPlaced(const Game& game) { return game.chipPlaced_; }
    static std::int32_t HintPending(const Game& game) { return game.hintPending_; }
    static const std::array<std::int32_t, 64>& HintChips(const Game& game) { return game.hintChips_; }
    // The last evaluated chain and the step played last.
    static std::int32_t ChainStep(const Game& game) { return game.offer_.chainStep; }
    static const std::array<TChipSet, 64>& ChainSets(const Game& game) { return game.offer_.chainSets; }
    static const std::array<std::int32_t, 64>& ChainCells(const Game& game) { return game.offer_.chainCells; }
    static Solvability SolvabilityVerdict(const Game& game) { return game.live_.verdict; }
    static GameFigures Figures(const Game& game) { return game.tally_.Figures(game.filled_); }
    static const PositionHistory& History(const Game& game) { return game.history_; }
    // The day whose «Задача дня» the puzzle in play is, if it is one.
    static const std::optional<CivilDate>& DailyInPlay(const Game& game) { return game.daily_; }
    static bool FixedCell(const Game& game, int cell) { return game.FixedCell(cell); }
    // The row of the records the game counts under; empty while it counts
    // nowhere (a loaded position, a free game before its first chip).
    static const std::optional<StatisticsKey>& RecordKey(const Game& game) { return game.tally_.RecordKey(); }
    // Its finish has been counted already: filled again, it counts no more.
    static bool RecordFinishCounted(const Game& game) { return game.tally_.RecordFinishCounted(); }
    static void ResumeRecord(Game& game, std::optional<StatisticsKey> key, bool finishCounted) {
        game.tally_.ResumeRecord(std::move(key), finishCounted);
    }
};

// The game's options changed as the window changes them at its start: a copy
// of them, changed, set again.
template <typename Change>
void ChangeOptions(Game& game, Change change) {
    GameOptions options = game.Options();
    change(options);
    game.SetOptions(std::move(options));
}

}  // namespace kvadrilon
