// The player's records in the settings file, group "Statistics", and the
// window's keeper of them, which writes every start and finish of a game
// that counts as it happens.
#pragma once

#include "session/game.h"
#include "puzzle/game_statistics.h"

namespace kvadrilon::qt {

// Values that do not read as records are passed over.
GameStatistics StatisticsSetting();
// Replaces the whole group: a record no longer kept leaves no key behind.
void SetStatisticsSetting(const GameStatistics& statistics);

// Reads the records afresh at each event and writes back what it changed,
// under a lock beside the settings file, so that another window of the
// program that counts a game meanwhile, even at the same moment, loses
// nothing.
class StatisticsKeeper : public GameListener {
public:
    void RecordStarted(const StatisticsKey& key) override;
    void RecordFinished(const StatisticsKey& key, const FinishedGame& game) override;
};

}  // namespace kvadrilon::qt
