/*
 * Converts between calendar dates and day counts, and derives the puzzle of a date from its day
 * count alone. DailyPuzzle takes the level from the weekday, then the type from a rotation among
 * the types that have that level, then the number from a mixed seed. No state is kept, so a change
 * to the table, the rotation or the seed changes the puzzles of past dates too.
 */
#include "puzzle/daily_puzzle.h"

#include <cstdio>

#include "model/neighbourhood.h"
#include "puzzle/difficulty.h"
#include "puzzle/puzzle_random.h"
#include "puzzle/whole_number.h"

namespace kvadrilon {

long long DaysSinceEpoch(const CivilDate& date) {
    // Counted in eras of 400 years from 1 March 0000, so that a leap day
    // ends its year.
    const long long y = date.year - (date.month <= 2 ? 1 : 0);
    // Division rounds towards zero, so negative years are shifted first to round down: year -1
    // gives -400 / 400 = -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // Months count from March as 0, and (153 * m + 2) / 5 is the number of days before month m: 0
    // for March, 306 for January.
    const long long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool IsCivilDate(const CivilDate& date) {
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1) return false;
    constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    return date.day <= Days[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
}

CivilDate DateOfDays(long long days) {
    // DaysSinceEpoch backwards, in the same eras from 1 March 0000.
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    // The three corrections take out the leap days, so that the last day of an era, 146096, gives
    // 145999 / 365 = 399 and not 400.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long m = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * m + 2) / 5 + 1);
    const int month = static_cast<int>(m < 10 ? m + 3 : m - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

std::string DateText(const CivilDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<CivilDate> ReadDate(std::string_view text) {
    // The length is checked first, as the fixed positions below rely on it.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = ParseWholeNumber(text.substr(0, 4), 1, 9999);
    const auto month = ParseWholeNumber(text.substr(5, 2), 1, 12);
    const auto day = ParseWholeNumber(text.substr(8, 2), 1, 31);
    if (!year || !month || !day) return std::nullopt;
    const CivilDate date{static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day)};
    // The field ranges alone would let 2027-02-30 through.
    if (!IsCivilDate(date)) return std::nullopt;
    return date;
}

PuzzleIdentity DailyPuzzle(const CivilDate& date) {
    const long long days = DaysSinceEpoch(date);
    // 1970-01-01 was a Thursday: Monday is 0.
    const int weekday = static_cast<int>(((days + 3) % 7 + 7) % 7);
    constexpr Difficulty Week[7] = {Difficulty::Easy, Difficulty::Easy, Difficulty::Medium, Difficulty::Medium,
                                    Difficulty::Hard, Difficulty::Hard, Difficulty::Expert};
    PuzzleIdentity identity;
    identity.difficulty = Week[weekday];
    // Taking off the weekday leaves a multiple of 7, so Monday to Sunday share one week number,
    // also before 1970.
    const long long week = (days + 3 - weekday) / 7;
    // The types that have the day's level take turns: by the week on the
    // master's day, by the day otherwise.
    NeighbourhoodType types[NeighbourhoodTypeCount];
    int count = 0;
    for (const NeighbourhoodRow& row : NeighbourhoodRows)
        if (HasDifficulty(row.type, identity.difficulty)) types[count++] = row.type;
    const long long turn = identity.difficulty == Difficulty::Expert ? week : days;
    // count must not be zero, so each level in Week needs at least one type that has it. A
    // negative turn wraps round: -1 with three types picks the last.
    identity.type = types[((turn % count) + count) % count];
    std::uint64_t seed = 0x4461'696C'7950'757Aull ^ static_cast<std::uint64_t>(days);
    identity.number = FirstPuzzleNumber + static_cast<int>(SplitMix64(seed) % LastPuzzleNumber);
    return identity;
}

}  // namespace kvadrilon
