#include "puzzle/game_statistics.h"

#include <algorithm>
#include <limits>

#include "puzzle/whole_number.h"

namespace kvadrilon {

namespace {

constexpr int Types[] = {4, 6, 8};
constexpr int MaxCount = std::numeric_limits<int>::max();
// A hundred years: far beyond any game, and a bound for a broken value.
constexpr std::int64_t MaxSeconds = 100LL * 366 * 24 * 3600;

std::string RowName(const StatisticsKey& key) {
    return "type" + std::to_string(key.type) + "/" +
           (key.difficulty ? std::string(DifficultyName(*key.difficulty)) : std::string("free"));
}

template <typename T>
void KeepLeast(std::optional<T>& best, T value) {
    if (!best || value < *best) best = value;
}

}  // namespace

std::vector<StatisticsKey> StatisticsKeys() {
    std::vector<StatisticsKey> keys;
    for (const int type : Types) {
        keys.push_back({type, std::nullopt});
        for (const Difficulty d : Difficulties)
            if (HasDifficulty(type, d)) keys.push_back({type, d});
    }
    return keys;
}

int GameStatistics::Slot(const StatisticsKey& key) {
    const int type = key.type == 4 ? 0 : key.type == 6 ? 1 : key.type == 8 ? 2 : -1;
    if (type < 0) return -1;
    if (key.difficulty && !HasDifficulty(key.type, *key.difficulty)) return -1;
    return type * Rows + (key.difficulty ? 1 + static_cast<int>(*key.difficulty) : 0);
}

void GameStatistics::GameStarted(const StatisticsKey& key) {
    const int slot = Slot(key);
    if (slot < 0) return;
    GameRecord& r = records_[slot];
    if (r.started < MaxCount) ++r.started;
}

void GameStatistics::GameFinished(const StatisticsKey& key, const FinishedGame& game) {
    const int slot = Slot(key);
    if (slot < 0) return;
    GameRecord& r = records_[slot];
    if (r.finished < MaxCount) ++r.finished;
    r.started = std::max(r.started, r.finished);
    KeepLeast(r.bestSeconds, std::clamp<std::int64_t>(game.seconds, 0, MaxSeconds));
    KeepLeast(r.fewestHints, std::max(game.hints, 0));
    KeepLeast(r.fewestUndos, std::max(game.undos, 0));
}

GameRecord GameStatistics::Record(const StatisticsKey& key) const {
    const int slot = Slot(key);
    return slot < 0 ? GameRecord{} : records_[slot];
}

void GameStatistics::Reset() { *this = GameStatistics{}; }

SettingsValues GameStatistics::ToSettings() const {
    SettingsValues values;
    for (const StatisticsKey& key : StatisticsKeys()) {
        const GameRecord& r = records_[Slot(key)];
        if (r.started == 0 && r.finished == 0) continue;
        const std::string row = RowName(key) + "/";
        values[row + "started"] = std::to_string(r.started);
        values[row + "finished"] = std::to_string(r.finished);
        if (r.bestSeconds) values[row + "best_seconds"] = std::to_string(*r.bestSeconds);
        if (r.fewestHints) values[row + "fewest_hints"] = std::to_string(*r.fewestHints);
        if (r.fewestUndos) values[row + "fewest_undos"] = std::to_string(*r.fewestUndos);
    }
    return values;
}

GameStatistics GameStatistics::FromSettings(const SettingsValues& values) {
    GameStatistics statistics;
    for (const StatisticsKey& key : StatisticsKeys()) {
        const std::string row = RowName(key) + "/";
        const auto read = [&](const char* name, std::int64_t to) -> std::optional<std::int64_t> {
            const auto found = values.find(row + name);
            return found == values.end() ? std::nullopt : ParseWholeNumber(found->second, 0, to);
        };
        GameRecord& r = statistics.records_[Slot(key)];
        r.finished = static_cast<int>(read("finished", MaxCount).value_or(0));
        // A count that does not fit the others is mended, not believed:
        // every finished game was started.
        r.started = std::max(r.finished, static_cast<int>(read("started", MaxCount).value_or(0)));
        // Bests belong to finished games only.
        if (r.finished == 0) continue;
        r.bestSeconds = read("best_seconds", MaxSeconds);
        if (const auto hints = read("fewest_hints", MaxCount)) r.fewestHints = static_cast<int>(*hints);
        if (const auto undos = read("fewest_undos", MaxCount)) r.fewestUndos = static_cast<int>(*undos);
    }
    return statistics;
}

}  // namespace kvadrilon
