// The days of «Задача дня» in the records: each day solved once, the run of
// days up to today or yesterday, across a month's end, a year's end and a
// leap day, broken by a day missed; and the settings' keys, read back as
// written, with broken ones passed over and the earlier records as before.
#include <gtest/gtest.h>

#include "puzzle/daily_puzzle.h"
#include "puzzle/game_statistics.h"

namespace kvadrilon {
namespace {

StatisticsKey KeyOf(const PuzzleIdentity& puzzle) { return {puzzle.type, puzzle.difficulty}; }

// The finish of the day's puzzle, started from «Задача дня» on that day.
void SolveDay(GameStatistics& s, const CivilDate& day, std::int64_t seconds = 100, int aids = 0) {
    const PuzzleIdentity puzzle = DailyPuzzle(day);
    s.GameStarted(KeyOf(puzzle));
    s.GameFinished(KeyOf(puzzle), {{.Seconds = static_cast<double>(seconds), .Undos = 0, .Hints = aids}, puzzle, day});
}

GameStatistics Solved(std::initializer_list<CivilDate> days) {
    GameStatistics s;
    for (const CivilDate& day : days) SolveDay(s, day);
    return s;
}

TEST(DailyDays, DatesAreWrittenAndReadAsTheRecordsKeepThem) {
    EXPECT_EQ(DateText({2027, 1, 2}), "2027-01-02");
    EXPECT_EQ(DateText({987, 12, 31}), "0987-12-31");
    EXPECT_EQ(ReadDate("2027-01-02"), (CivilDate{2027, 1, 2}));
    EXPECT_EQ(ReadDate("2028-02-29"), (CivilDate{2028, 2, 29}));
    for (const char* broken : {"2027-02-29", "2100-02-29", "2027-04-31", "2027-13-01", "2027-00-10", "2027-01-00",
                               "0000-01-01", "2027-1-2", "2027-01-2", "20270102", "2027/01/02", " 2027-01-02",
                               "2027-01-02 ", "+027-01-02", "2027-+1-02", "2027-01-0x", "", "02-01-2027"})
        EXPECT_FALSE(ReadDate(broken)) << broken;
    // DateOfDays undoes DaysSinceEpoch, leap days and centuries included.
    for (long long day = DaysSinceEpoch({1899, 12, 1}); day < DaysSinceEpoch({2101, 3, 1}); ++day) {
        const CivilDate date = DateOfDays(day);
        ASSERT_TRUE(IsCivilDate(date)) << day;
        ASSERT_EQ(DaysSinceEpoch(date), day);
        ASSERT_EQ(ReadDate(DateText(date)), date);
    }
    EXPECT_EQ(DateOfDays(-1), (CivilDate{1969, 12, 31}));
    EXPECT_EQ(DateOfDays(0), (CivilDate{1970, 1, 1}));
}

TEST(DailyDays, ADaySolvedTwiceCountsOnce) {
    GameStatistics s;
    SolveDay(s, {2027, 1, 5}, 300, 2);
    SolveDay(s, {2027, 1, 3});
    SolveDay(s, {2027, 1, 5}, 40);  // the same day's puzzle again
    EXPECT_EQ(s.DaysSolved(), (std::vector<CivilDate>{{2027, 1, 3}, {2027, 1, 5}}));
    // Its puzzle, too, keeps its first finish alone.
    ASSERT_NE(s.Solved(DailyPuzzle({2027, 1, 5})), nullptr);
    EXPECT_EQ(s.Solved(DailyPuzzle({2027, 1, 5}))->firstSeconds, 300);
    EXPECT_EQ(s.Record(KeyOf(DailyPuzzle({2027, 1, 5}))).finished, 1);
    s.Reset();
    EXPECT_TRUE(s.DaysSolved().empty());
    EXPECT_EQ(s.RunOfDays({2027, 1, 5}), 0);
}

TEST(DailyDays, OnlyTheDaysOwnPuzzleStartedForItCountsTheDay) {
    const CivilDate day{2027, 1, 4};
    const PuzzleIdentity puzzle = DailyPuzzle(day);
    GameStatistics s;
    // The same puzzle from «Новая задача…»: solved, but no day.
    s.GameFinished(KeyOf(puzzle), {{.Seconds = 60, .Undos = 0, .Hints = 0}, puzzle, std::nullopt});
    EXPECT_TRUE(s.DaysSolved().empty());
    // Another puzzle with the day, a day that is none, and a free game.
    const PuzzleIdentity other{puzzle.type, puzzle.difficulty, puzzle.number == 1 ? 2 : 1};
    s.GameFinished(KeyOf(other), {{.Seconds = 60, .Undos = 0, .Hints = 0}, other, day});
    s.GameFinished(KeyOf(puzzle), {{.Seconds = 60, .Undos = 0, .Hints = 0}, puzzle, CivilDate{2027, 2, 30}});
    s.GameFinished({NeighbourhoodType::Four, std::nullopt},
                   {{.Seconds = 60, .Undos = 0, .Hints = 0}, std::nullopt, day});
    EXPECT_TRUE(s.DaysSolved().empty());
    // The day's puzzle solved before: «Задача дня» still counts its day.
    s.GameFinished(KeyOf(puzzle), {{.Seconds = 30, .Undos = 0, .Hints = 1}, puzzle, day});
    EXPECT_EQ(s.DaysSolved(), std::vector<CivilDate>{day});
    EXPECT_EQ(s.Solved(puzzle)->firstSeconds, 60);
}

TEST(DailyDays, TheRunEndsTodayOrYesterdayAndADayMissedBreaksIt) {
    const GameStatistics s = Solved({{2027, 1, 1}, {2027, 1, 2}, {2027, 1, 4}, {2027, 1, 5}, {2027, 1, 6}});
    EXPECT_EQ(s.RunOfDays({2027, 1, 6}), 3) << "up to today";
    EXPECT_EQ(s.RunOfDays({2027, 1, 7}), 3) << "today's puzzle still ahead";
    EXPECT_EQ(s.RunOfDays({2027, 1, 8}), 0) << "yesterday missed";
    EXPECT_EQ(s.RunOfDays({2027, 1, 3}), 2) << "the 3rd missed: the run of the 1st and 2nd, up to yesterday";
    EXPECT_EQ(s.RunOfDays({2027, 1, 4}), 1) << "the 3rd missed";
    EXPECT_EQ(s.RunOfDays({2027, 1, 2}), 2);
    EXPECT_EQ(s.RunOfDays({2026, 12, 31}), 0) << "days after today are not in the run";
    EXPECT_EQ(s.RunOfDays({2027, 2, 30}), 0) << "a today that is no day";
    EXPECT_EQ(GameStatistics{}.RunOfDays({2027, 1, 6}), 0);
}

TEST(DailyDays, TheRunGoesOnAcrossAMonthsEndAYearsEndAndALeapDay) {
    const GameStatistics month = Solved({{2027, 1, 30}, {2027, 1, 31}, {2027, 2, 1}, {2027, 2, 2}});
    EXPECT_EQ(month.RunOfDays({2027, 2, 2}), 4);
    EXPECT_EQ(month.RunOfDays({2027, 2, 3}), 4);
    EXPECT_EQ(month.RunOfDays({2027, 2, 1}), 3);

    const GameStatistics year = Solved({{2026, 12, 30}, {2026, 12, 31}, {2027, 1, 1}});
    EXPECT_EQ(year.RunOfDays({2027, 1, 1}), 3);
    EXPECT_EQ(year.RunOfDays({2027, 1, 2}), 3);

    const GameStatistics leap = Solved({{2028, 2, 27}, {2028, 2, 28}, {2028, 2, 29}, {2028, 3, 1}});
    EXPECT_EQ(leap.RunOfDays({2028, 3, 1}), 4);
    // In a common year the 28th of February is followed by the 1st of March.
    const GameStatistics common = Solved({{2027, 2, 28}, {2027, 3, 1}});
    EXPECT_EQ(common.RunOfDays({2027, 3, 1}), 2);
    // Solved in any order, the run is the same.
    const GameStatistics backwards = Solved({{2027, 1, 1}, {2026, 12, 31}, {2026, 12, 30}});
    EXPECT_EQ(backwards.DaysSolved(), year.DaysSolved());
    EXPECT_EQ(backwards.RunOfDays({2027, 1, 2}), 3);
}

TEST(DailyDays, TheSettingsReadBackAsWritten) {
    GameStatistics s = Solved({{2026, 12, 31}, {2027, 1, 1}, {2027, 3, 9}});
    const SettingsValues values = s.ToSettings();
    EXPECT_EQ(values.at("daily/2026-12-31"), "1");
    EXPECT_EQ(values.at("daily/2027-01-01"), "1");
    EXPECT_EQ(values.at("daily/2027-03-09"), "1");
    std::size_t days = 0;
    for (const auto& [key, value] : values) days += key.rfind("daily/", 0) == 0 ? 1 : 0;
    EXPECT_EQ(days, 3u);
    const GameStatistics read = GameStatistics::FromSettings(values);
    EXPECT_EQ(read, s);
    EXPECT_EQ(read.RunOfDays({2027, 1, 2}), 2);
    EXPECT_EQ(GameStatistics{}.ToSettings(), SettingsValues{});
}

TEST(DailyDays, BrokenSettingsArePassedOverAndEarlierRecordsReadAsBefore) {
    // Records kept before the days were: the same records, no day.
    const SettingsValues earlier = {
        {"type6/hard/started", "5"},           {"type6/hard/finished", "2"},
        {"type6/hard/best_seconds", "120"},    {"puzzle/6/hard/10/first_seconds", "40"},
        {"puzzle/6/hard/10/first_hints", "1"}, {"puzzle/6/hard/10/order", "1"},
    };
    const GameStatistics before = GameStatistics::FromSettings(earlier);
    EXPECT_TRUE(before.DaysSolved().empty());
    EXPECT_EQ(before.ToSettings(), earlier);

    SettingsValues broken = earlier;
    for (const char* key : {"daily/2027-02-29", "daily/2027-1-05", "daily/2027-01-05/", "daily/ 2027-01-05", "daily/",
                            "daily", "Daily/2027-01-06", "daily/0000-12-31", "daily/10000-01-01", "daily/2027-01-07x"})
        broken[key] = "1";
    // A real day whose value is not the one the records write.
    int day = 10;
    for (const char* value : {"", "0", "2", "yes", " 1", "1 ", "01", "true"})
        broken["daily/2027-01-" + std::to_string(day++)] = value;
    broken["daily/2027-01-09"] = "1";  // the one day that reads
    const GameStatistics read = GameStatistics::FromSettings(broken);
    EXPECT_EQ(read.DaysSolved(), std::vector<CivilDate>{CivilDate({2027, 1, 9})});
    // The rest of the records are not disturbed by what was passed over.
    EXPECT_EQ(read.Record({NeighbourhoodType::Six, Difficulty::Hard}),
              before.Record({NeighbourhoodType::Six, Difficulty::Hard}));
    EXPECT_EQ(read.SolvedPuzzles(), before.SolvedPuzzles());
    SettingsValues mended = earlier;
    mended["daily/2027-01-09"] = "1";
    EXPECT_EQ(read.ToSettings(), mended) << "written back, the broken keys are gone";
}

}  // namespace
}  // namespace kvadrilon
