// «Задача дня»: one numbered puzzle for each date, the same for everyone.
// The level follows the week, easy on Monday and Tuesday, medium on
// Wednesday and Thursday, hard on Friday and Saturday, expert on Sunday; the
// type goes round 4, 6, 8 from day to day (Sunday's round 4, 6 from week to
// week, as type 8 has no expert puzzles); the number is drawn from the date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzle/puzzle.h"

namespace kvadrilon {

// A day of the proleptic Gregorian calendar.
struct CivilDate {
    int year = 2000, month = 1, day = 1;  // month 1..12, day 1..31

    bool operator==(const CivilDate&) const = default;
};

// Days since 1970-01-01 (negative before it).
long long DaysSinceEpoch(const CivilDate& date);

// A day that is on the calendar, of the years 1 to 9999.
bool IsCivilDate(const CivilDate& date);
// The day so many days after 1970-01-01; the inverse of DaysSinceEpoch.
CivilDate DateOfDays(long long days);
// "2027-01-02", as the records keep a date; ReadDate takes back exactly
// what DateText gives of a date that IsCivilDate holds, and nothing else.
std::string DateText(const CivilDate& date);
std::optional<CivilDate> ReadDate(std::string_view text);

PuzzleIdentity DailyPuzzle(const CivilDate& date);

}  // namespace kvadrilon
