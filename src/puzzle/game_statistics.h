// The player's records: per neighbourhood type and difficulty, and for free
// games per type, the games started and finished, the best time and the
// fewest hints and undos of a finished game.  The window keeps them in its
// settings as the key and value texts ToSettings gives; FromSettings reads
// them back, passing over anything it does not understand, so broken
// settings cost a record, never the program.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/difficulty.h"

namespace kvadrilon {

// A row of the records: a puzzle's type and difficulty, or a free game's
// type (no difficulty).
struct StatisticsKey {
    int type = 4;
    std::optional<Difficulty> difficulty;

    bool operator==(const StatisticsKey&) const = default;
};

// The twelve rows, for each type the free games first, then easy to hard.
std::vector<StatisticsKey> StatisticsKeys();

// The figures of a game at its finish: its time, its aids (the evaluations
// among them) and its undos.  With no aid it is a clean finish.
struct FinishedGame {
    std::int64_t seconds = 0;
    int hints = 0;
    int undos = 0;

    bool Clean() const { return hints == 0; }
};

struct GameRecord {
    int started = 0;
    int finished = 0;
    // Of the finished games; empty while none was finished.
    std::optional<std::int64_t> bestSeconds;
    std::optional<int> fewestHints;
    std::optional<int> fewestUndos;

    bool operator==(const GameRecord&) const = default;
};

using SettingsValues = std::map<std::string, std::string>;

class GameStatistics {
public:
    // A type other than 4, 6 or 8 counts nowhere.
    void GameStarted(const StatisticsKey& key);
    // Each best is kept on its own: the fastest game need not be the one
    // with the fewest hints.  A finish counts as a start too when no start
    // was counted for it (a game begun before the records were kept).
    void GameFinished(const StatisticsKey& key, const FinishedGame& game);
    GameRecord Record(const StatisticsKey& key) const;
    void Reset();

    // Keys "type6/hard/started", "type4/free/best_seconds", ...; rows never
    // played and bests not yet set are left out.
    SettingsValues ToSettings() const;
    static GameStatistics FromSettings(const SettingsValues& values);

    bool operator==(const GameStatistics&) const = default;

private:
    static int Slot(const StatisticsKey& key);
    GameRecord records_[12];
};

}  // namespace kvadrilon
