/*
 * Keeps the player's records: a row of counts and bests for each type and level, a list of solved
 * puzzles, and the days whose daily puzzle was solved. GameStarted and GameFinished feed them, and
 * the queries read them without changing anything. ToSettings writes all three as text keys and
 * FromSettings reads them back, skipping or mending what does not hold together. The key names are
 * therefore a storage format, and both directions must build them alike through RowName, PuzzleRow
 * and DailyPrefix.
 */
#include "puzzle/game_statistics.h"

#include <algorithm>
#include <limits>

#include "puzzle/whole_number.h"

namespace kvadrilon {

namespace {

constexpr int MaxCount = std::numeric_limits<int>::max();
// A hundred years: far beyond any game, and a bound for a broken value.
constexpr std::int64_t MaxSeconds = 100LL * 366 * 24 * 3600;

// A key without a level is the type's row for free games, stored under "free" in the level's
// place.
std::string RowName(const StatisticsKey& key) {
    return "type" + std::to_string(KeyOf(key.type)) + "/" +
           (key.difficulty ? std::string(DifficultyName(*key.difficulty)) : std::string("free"));
}

// An empty best takes any value; after that only a smaller one replaces it.
template <typename T>
void KeepLeast(std::optional<T>& best, T value) {
    if (!best || value < *best) best = value;
}

// The closing slash ends the number, so that the row of puzzle 1 is not a prefix of the row of
// puzzle 12.
std::string PuzzleRow(const PuzzleIdentity& identity) {
    return "puzzle/" + std::to_string(KeyOf(identity.type)) + "/" + std::string(DifficultyName(identity.difficulty)) +
           "/" + std::to_string(identity.number) + "/";
}

// The puzzles of "puzzle/<type>/<difficulty>/<number>/..." keys; one whose
// identity is none or whose first finish does not read is passed over.
std::vector<PuzzleRecord> ReadPuzzles(const SettingsValues& values) {
    std::vector<PuzzleRecord> puzzles;
    const std::string prefix = "puzzle/";
    // The keys are sorted, so those with the prefix stand together and the walk ends at the first
    // one without it.
    for (auto it = values.lower_bound(prefix); it != values.end() && it->first.rfind(prefix, 0) == 0; ++it) {
        // Each puzzle once, at its first key.
        const std::string& key = it->first;
        // Finds the slashes after the type, the level and the number, passing npos along if one is
        // missing. In "puzzle/6/hard/12/order" they are at 8, 13 and 16.
        const std::size_t a = key.find('/', prefix.size()), b = a == std::string::npos ? a : key.find('/', a + 1);
        const std::size_t c = b == std::string::npos ? b : key.find('/', b + 1);
        if (c == std::string::npos) continue;
        const auto type = ParseWholeNumber(key.substr(prefix.size(), a - prefix.size()), 0, MaxCount);
        const auto difficulty = ParseDifficulty(key.substr(a + 1, b - a - 1));
        const auto number = ParseWholeNumber(key.substr(b + 1, c - b - 1), FirstPuzzleNumber, LastPuzzleNumber);
        const auto known = type ? TypeOfKey(*type) : std::nullopt;
        if (!known || !difficulty || !number) continue;
        const PuzzleIdentity identity{*known, *difficulty, static_cast<int>(*number)};
        // Only the spelling that PuzzleRow writes counts, because the lookups below build their
        // keys with it and would miss the values under another one.
        if (!IsPuzzleIdentity(identity) || PuzzleRow(identity) != key.substr(0, c + 1)) continue;
        bool seen = false;
        // A puzzle has several keys, and each of them leads here.
        for (const PuzzleRecord& p : puzzles) seen |= p.identity == identity;
        if (seen) continue;
        const auto read = [&](const char* name, std::int64_t to) -> std::optional<std::int64_t> {
            const auto found = values.find(PuzzleRow(identity) + name);
            return found == values.end() ? std::nullopt : ParseWholeNumber(found->second, 0, to);
        };
        const auto seconds = read("first_seconds", MaxSeconds);
        const auto hints = read("first_hints", MaxCount);
        const auto order = read("order", MaxSeconds);
        // These three are required; a missing or unreadable best clean time only leaves that field
        // empty.
        if (!seconds || !hints || !order) continue;
        PuzzleRecord p{identity, *seconds, static_cast<int>(*hints), read("best_clean_seconds", MaxSeconds), *order};
        // A clean first finish is a clean time too.
        if (p.firstHints == 0) KeepLeast(p.bestCleanSeconds, p.firstSeconds);
        puzzles.push_back(p);
    }
    // A stable sort leaves puzzles with equal order values in the order of their keys.
    std::stable_sort(puzzles.begin(), puzzles.end(),
                     [](const PuzzleRecord& x, const PuzzleRecord& y) { return x.order < y.order; });
    return puzzles;
}

const std::string DailyPrefix = "daily/";
// What a day solved keeps as its value; any other value is none of ours.
const std::string DaySolved = "1";

// The days of "daily/<date>" keys, ascending and each once; a key whose
// date is not a real day written as DateText writes it, or whose value is
// not DaySolved, is passed over.
std::vector<long long> ReadDays(const SettingsValues& values) {
    std::vector<long long> days;
    for (auto it = values.lower_bound(DailyPrefix); it != values.end() && it->first.rfind(DailyPrefix, 0) == 0; ++it) {
        // Whatever follows the prefix must be the date and nothing more, as ReadDate accepts
        // exactly ten characters.
        const std::optional<CivilDate> date = ReadDate(std::string_view(it->first).substr(DailyPrefix.size()));
        if (!date || it->second != DaySolved) continue;
        days.push_back(DaysSinceEpoch(*date));
    }
    // The keys' order is the dates' order; sorted all the same.
    std::sort(days.begin(), days.end());
    // Lookups and insertions in days_ search it by halves, so it must be ascending; unique needs
    // the sort before it as well.
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

}  // namespace

// The free row comes first for each type, then its levels. ToSettings and FromSettings walk this
// list, so a row that is left out here is neither saved nor loaded.
std::vector<StatisticsKey> StatisticsKeys() {
    std::vector<StatisticsKey> keys;
    for (const NeighbourhoodRow& row : NeighbourhoodRows) {
        const NeighbourhoodType type = row.type;
        keys.push_back({type, std::nullopt});
        for (const Difficulty d : Difficulties)
            if (HasDifficulty(type, d)) keys.push_back({type, d});
    }
    return keys;
}

// Each type takes a block of Rows records: place 0 for free games, then one place for each level
// by its enum value. Hard, for example, is at 3 in its type's block. A type or level that does not
// exist gives -1, which callers check before indexing.
int GameStatistics::Slot(const StatisticsKey& key) {
    if (!IsNeighbourhoodType(key.type)) return -1;
    const int type = TypeSlot(key.type);
    if (key.difficulty && !HasDifficulty(key.type, *key.difficulty)) return -1;
    // A level the type lacks still has its place in the block, so the places of the others don't
    // depend on the type.
    return type * Rows + (key.difficulty ? 1 + static_cast<int>(*key.difficulty) : 0);
}

void GameStatistics::GameStarted(const StatisticsKey& key) {
    const int slot = Slot(key);
    if (slot < 0) return;
    GameRecord& r = records_[slot];
    // Counts stop at the largest int instead of overflowing.
    if (r.started < MaxCount) ++r.started;
}

// Adds one finish to a row. The bests for time, hints and undos take any finish, while the clean
// count and the clean time take only those without aids.
void GameStatistics::KeepFinish(GameRecord& r, const FinishedGame& game) {
    if (r.finished < MaxCount) ++r.finished;
    // Keeps started from falling below finished when a finish comes in without its start having
    // been counted.
    r.started = std::max(r.started, r.finished);
    const std::int64_t seconds = std::clamp<std::int64_t>(game.figures.WholeSeconds(), 0, MaxSeconds);
    KeepLeast(r.bestSeconds, seconds);
    // Despite the field's name, this is the sum of hints and evaluations.
    KeepLeast(r.fewestHints, std::max(game.figures.Aids(), 0));
    KeepLeast(r.fewestUndos, std::max(game.figures.Undos, 0));
    if (!game.Clean()) return;
    if (r.clean < MaxCount) ++r.clean;
    KeepLeast(r.bestCleanSeconds, seconds);
}

// Enters a finish in up to three places: the day, the puzzle and the row of its level. A key
// without a slot leaves all of them untouched. The day goes first, because a puzzle solved before
// returns early and its day would otherwise be lost.
void GameStatistics::GameFinished(const StatisticsKey& key, const FinishedGame& game) {
    const int slot = Slot(key);
    if (slot < 0) return;
    const std::int64_t seconds = std::clamp<std::int64_t>(game.figures.WholeSeconds(), 0, MaxSeconds);
    // A day counts only if the puzzle is the one that DailyPuzzle gives for it; the date is
    // checked before it is used for that.
    if (game.day && game.puzzle && IsCivilDate(*game.day) && DailyPuzzle(*game.day) == *game.puzzle) {
        const long long day = DaysSinceEpoch(*game.day);
        // lower_bound gives the place that keeps days_ ascending, and a day already there is not
        // added again.
        const auto at = std::lower_bound(days_.begin(), days_.end(), day);
        if (at == days_.end() || *at != day) days_.insert(at, day);
    }
    if (game.puzzle && IsPuzzleIdentity(*game.puzzle)) {
        for (PuzzleRecord& p : puzzles_) {
            if (!(p.identity == *game.puzzle)) continue;
            // Solved again: the first finish stays, and so does its level's row.
            if (game.Clean()) KeepLeast(p.bestCleanSeconds, seconds);
            return;
        }
        PuzzleRecord solved{*game.puzzle, seconds, std::max(game.figures.Aids(), 0), std::nullopt, 1};
        if (game.Clean()) solved.bestCleanSeconds = seconds;
        // The new puzzle goes after all the others: with orders 1, 2 and 5 it gets 6, and the
        // first one ever gets 1.
        for (const PuzzleRecord& p : puzzles_) solved.order = std::max(solved.order, p.order + 1);
        puzzles_.push_back(solved);
    }
    // Reached by the first finish of a numbered puzzle and by each finish of a game without a
    // valid puzzle identity.
    KeepFinish(records_[slot], game);
}

std::vector<PuzzleRecord> GameStatistics::SolvedPuzzles() const {
    std::vector<PuzzleRecord> solved = puzzles_;
    // Latest first, the reverse of the order in which ReadPuzzles leaves them.
    std::stable_sort(solved.begin(), solved.end(),
                     [](const PuzzleRecord& a, const PuzzleRecord& b) { return a.order > b.order; });
    return solved;
}

// The pointer leads into puzzles_, so it must not be kept across a GameFinished that may add a
// puzzle, or across a Reset or an assignment.
const PuzzleRecord* GameStatistics::Solved(const PuzzleIdentity& identity) const {
    for (const PuzzleRecord& p : puzzles_)
        if (p.identity == identity) return &p;
    return nullptr;
}

std::vector<CivilDate> GameStatistics::DaysSolved() const {
    std::vector<CivilDate> dates;
    for (const long long day : days_) dates.push_back(DateOfDays(day));
    return dates;
}

// Counts back from today, or from yesterday if today is not solved. With days 10, 11 and 12
// solved, the run is 3 on day 12 and on day 13, and 0 on day 14.
int GameStatistics::RunOfDays(const CivilDate& today) const {
    if (!IsCivilDate(today)) return 0;
    const auto solved = [&](long long day) { return std::binary_search(days_.begin(), days_.end(), day); };
    long long day = DaysSinceEpoch(today);
    // Today's puzzle may still be ahead: the run up to yesterday stands.
    if (!solved(day)) --day;
    int run = 0;
    while (solved(day)) {
        ++run;
        --day;
    }
    return run;
}

GameRecord GameStatistics::Record(const StatisticsKey& key) const {
    const int slot = Slot(key);
    // An unknown key gives an empty record, so the caller can't tell it from a row with no games
    // yet.
    return slot < 0 ? GameRecord{} : records_[slot];
}

void GameStatistics::Reset() { *this = GameStatistics{}; }

SettingsValues GameStatistics::ToSettings() const {
    SettingsValues values;
    for (const StatisticsKey& key : StatisticsKeys()) {
        // Indexed without a check, so Slot must accept each key that StatisticsKeys lists; the
        // same holds in FromSettings.
        const GameRecord& r = records_[Slot(key)];
        // Rows without games are left out, and FromSettings reads a missing row back as zeros.
        if (r.started == 0 && r.finished == 0) continue;
        const std::string row = RowName(key) + "/";
        values[row + "started"] = std::to_string(r.started);
        values[row + "finished"] = std::to_string(r.finished);
        if (r.bestSeconds) values[row + "best_seconds"] = std::to_string(*r.bestSeconds);
        if (r.fewestHints) values[row + "fewest_hints"] = std::to_string(*r.fewestHints);
        if (r.fewestUndos) values[row + "fewest_undos"] = std::to_string(*r.fewestUndos);
        if (r.clean > 0) values[row + "clean"] = std::to_string(r.clean);
        if (r.bestCleanSeconds) values[row + "best_clean_seconds"] = std::to_string(*r.bestCleanSeconds);
    }
    for (const PuzzleRecord& p : puzzles_) {
        const std::string row = PuzzleRow(p.identity);
        values[row + "first_seconds"] = std::to_string(p.firstSeconds);
        values[row + "first_hints"] = std::to_string(p.firstHints);
        values[row + "order"] = std::to_string(p.order);
        if (p.bestCleanSeconds) values[row + "best_clean_seconds"] = std::to_string(*p.bestCleanSeconds);
    }
    for (const long long day : days_) values[DailyPrefix + DateText(DateOfDays(day))] = DaySolved;
    return values;
}

// Starts from empty statistics and takes over what reads as a number in range. A bad value costs
// only its own field in the rows of the levels, but a puzzle or day that does not read is dropped
// whole.
GameStatistics GameStatistics::FromSettings(const SettingsValues& values) {
    GameStatistics statistics;
    for (const StatisticsKey& key : StatisticsKeys()) {
        const std::string row = RowName(key) + "/";
        const auto read = [&](const char* name, std::int64_t to) -> std::optional<std::int64_t> {
            const auto found = values.find(row + name);
            return found == values.end() ? std::nullopt : ParseWholeNumber(found->second, 0, to);
        };
        GameRecord& r = statistics.records_[Slot(key)];
        // Read first, because the started and clean counts are both bounded by it.
        r.finished = static_cast<int>(read("finished", MaxCount).value_or(0));
        // A count that does not fit the others is mended, not believed:
        // every finished game was started.
        r.started = std::max(r.finished, static_cast<int>(read("started", MaxCount).value_or(0)));
        // Bests belong to finished games only.
        if (r.finished == 0) continue;
        r.bestSeconds = read("best_seconds", MaxSeconds);
        if (const auto hints = read("fewest_hints", MaxCount)) r.fewestHints = static_cast<int>(*hints);
        if (const auto undos = read("fewest_undos", MaxCount)) r.fewestUndos = static_cast<int>(*undos);
        // Records kept before clean finishes were counted have none.
        r.clean = std::min(r.finished, static_cast<int>(read("clean", MaxCount).value_or(0)));
        if (r.clean > 0) r.bestCleanSeconds = read("best_clean_seconds", MaxSeconds);
    }
    statistics.puzzles_ = ReadPuzzles(values);
    statistics.days_ = ReadDays(values);
    return statistics;
}

}  // namespace kvadrilon
