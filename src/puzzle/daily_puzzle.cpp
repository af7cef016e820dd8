#include "puzzle/daily_puzzle.h"

#include "puzzle/puzzle_random.h"

namespace kvadrilon {

long long DaysSinceEpoch(const CivilDate& date) {
    // Counted in eras of 400 years from 1 March 0000, so that a leap day
    // ends its year.
    const long long y = date.year - (date.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

PuzzleIdentity DailyPuzzle(const CivilDate& date) {
    const long long days = DaysSinceEpoch(date);
    // 1970-01-01 was a Thursday: Monday is 0.
    const int weekday = static_cast<int>(((days + 3) % 7 + 7) % 7);
    constexpr Difficulty Week[7] = {Difficulty::Easy, Difficulty::Easy, Difficulty::Medium, Difficulty::Medium,
                                    Difficulty::Hard, Difficulty::Hard, Difficulty::Expert};
    PuzzleIdentity identity;
    identity.difficulty = Week[weekday];
    const long long week = (days + 3 - weekday) / 7;
    if (identity.difficulty == Difficulty::Expert) identity.type = ((week % 2) + 2) % 2 == 0 ? 4 : 6;
    else identity.type = 4 + 2 * static_cast<int>(((days % 3) + 3) % 3);
    std::uint64_t seed = 0x4461'696C'7950'757Aull ^ static_cast<std::uint64_t>(days);
    identity.number = FirstPuzzleNumber + static_cast<int>(SplitMix64(seed) % LastPuzzleNumber);
    return identity;
}

}  // namespace kvadrilon
