// The player's records: per neighbourhood type and difficulty, and for free
// games per type, the games started and finished, the finishes with no aid
// (clean), the best time and the best clean time, and the fewest aids and
// undos of a finished game; and for each numbered puzzle solved its first
// finish and its best clean time.  A puzzle counts in its level's row by its
// first finish alone: solved again, it betters only its own best clean time.
// And the days whose «Задача дня» was finished, each once, from which the
// current run of days follows.
// The window keeps them in its
// settings as the key and value texts ToSettings gives; FromSettings reads
// them back, passing over anything it does not understand, so broken
// settings cost a record, never the program.
#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/neighbourhood.h"

#include "puzzle/daily_puzzle.h"
#include "puzzle/difficulty.h"
#include "puzzle/game_figures.h"
#include "puzzle/puzzle.h"

namespace kvadrilon {

// A row of the records: a puzzle's type and difficulty, or a free game's
// type (no difficulty).
struct StatisticsKey {
    NeighbourhoodType type = NeighbourhoodType::Four;
    std::optional<Difficulty> difficulty;

    bool operator==(const StatisticsKey&) const = default;
};

// The rows, for each type the free games first, then easy to expert (type 8
// has no expert puzzles).
std::vector<StatisticsKey> StatisticsKeys();

// A game at its finish: its figures (the records keep its time, its aids
// and its undos), the numbered puzzle it was, if any, and for «Задача дня»
// the date it was started for (not the date of the finish).  With no aid it
// is a clean finish.
struct FinishedGame {
    GameFigures figures;
    std::optional<PuzzleIdentity> puzzle;
    std::optional<CivilDate> day;

    bool Clean() const { return figures.Aids() == 0; }
};

struct GameRecord {
    int started = 0;
    int finished = 0;
    // Of the finished games; empty while none was finished.
    std::optional<std::int64_t> bestSeconds;
    std::optional<int> fewestHints;  // aids: hints and evaluations
    std::optional<int> fewestUndos;
    int clean = 0;
    std::optional<std::int64_t> bestCleanSeconds;

    bool operator==(const GameRecord&) const = default;
};

// A numbered puzzle solved: its first finish, which stays, and its best
// clean time over every finish.
struct PuzzleRecord {
    PuzzleIdentity identity;
    std::int64_t firstSeconds = 0;
    int firstHints = 0;
    std::optional<std::int64_t> bestCleanSeconds;
    // When it was first solved, in the order of the records: larger is later.
    std::int64_t order = 0;

    bool operator==(const PuzzleRecord&) const = default;
};

using SettingsValues = std::map<std::string, std::string>;

class GameStatistics {
public:
    // A type other than 4, 6 or 8 counts nowhere.  A finish with a day of
    // «Задача дня» keeps that day as solved, once however often, when the
    // puzzle is that day's (DailyPuzzle); the day counts also for a puzzle
    // solved before.
    void GameStarted(const StatisticsKey& key);
    // Each best is kept on its own: the fastest game need not be the one
    // with the fewest hints.  A finish counts as a start too when no start
    // was counted for it (a game begun before the records were kept).
    void GameFinished(const StatisticsKey& key, const FinishedGame& game);
    GameRecord Record(const StatisticsKey& key) const;
    // The puzzles solved, the one solved first last of all.
    std::vector<PuzzleRecord> SolvedPuzzles() const;
    const PuzzleRecord* Solved(const PuzzleIdentity& identity) const;
    // The days of «Задача дня» solved, earliest first.
    std::vector<CivilDate> DaysSolved() const;
    // The current run: the days solved one after another up to today, or up
    // to yesterday while today's is not solved yet; a day missed ends it,
    // and with neither today nor yesterday solved it is 0.
    int RunOfDays(const CivilDate& today) const;
    void Reset();

    // Keys "type6/hard/started", "type4/free/best_seconds", ...; rows never
    // played and bests not yet set are left out.  A puzzle solved:
    // "puzzle/6/hard/12345/first_seconds", ".../first_hints", ".../order",
    // ".../best_clean_seconds".  A day of «Задача дня» solved:
    // "daily/2027-01-02" = "1".
    SettingsValues ToSettings() const;
    static GameStatistics FromSettings(const SettingsValues& values);

    bool operator==(const GameStatistics&) const = default;

private:
    static constexpr int Rows = 1 + static_cast<int>(std::size(Difficulties));
    static int Slot(const StatisticsKey& key);
    static void KeepFinish(GameRecord& record, const FinishedGame& game);
    GameRecord records_[NeighbourhoodTypeCount * Rows];
    std::vector<PuzzleRecord> puzzles_;  // in the order they were first solved
    std::vector<long long> days_;        // DaysSinceEpoch of the days solved, ascending, each once
};

}  // namespace kvadrilon
