// The player's records: what a finished and an abandoned game change, and
// the settings' texts, read back as written and mended or passed over when
// broken.
#include <gtest/gtest.h>

#include "neighbourhood_types.h"
#include "puzzle/game_statistics.h"

namespace kvadrilon {
namespace {

// Checks the GameStatistics class. GameStarted and GameFinished change a row chosen by type and
// level, or by type alone for free games, and Record reads that row back. Finishes that carry a
// puzzle identity are also kept one by one and read through Solved and SolvedPuzzles. ToSettings
// turns all of it into a flat map of text keys and FromSettings rebuilds it, so the tests compare
// whole objects after the round trip. Each test fills its own object; the two constant keys are
// all they share.
const StatisticsKey HardSix{NeighbourhoodType::Six, Difficulty::Hard};
const StatisticsKey FreeFour{NeighbourhoodType::Four, std::nullopt};

TEST(Statistics, FinishedAndAbandonedGames) {
    GameStatistics s;
    s.GameStarted(HardSix);  // abandoned
    s.GameStarted(HardSix);
    s.GameFinished(HardSix, {{.Seconds = 300, .Undos = 2, .Hints = 4}});
    s.GameStarted(HardSix);
    // Faster, but with more hints and undos: each best is kept on its own.
    s.GameFinished(HardSix, {{.Seconds = 200, .Undos = 5, .Hints = 6}});
    s.GameStarted(FreeFour);
    // The fields run started, finished, best seconds, fewest hints, fewest undos. Three starts and
    // two finishes give 3 and 2, and the bests are min(300, 200) = 200, min(4, 6) = 4 and min(2,
    // 5) = 2, taken from different games.
    EXPECT_EQ(s.Record(HardSix), (GameRecord{3, 2, 200, 4, 2}));
    EXPECT_EQ(s.Record(FreeFour), (GameRecord{1, 0, std::nullopt, std::nullopt, std::nullopt}));
    // Other rows are untouched, and a type that is none counts nowhere.
    EXPECT_EQ(s.Record({NeighbourhoodType::Six, Difficulty::Easy}), GameRecord{});
    EXPECT_EQ(s.Record({NeighbourhoodType::Six, std::nullopt}), GameRecord{});
    s.GameStarted({NoType, std::nullopt});
    EXPECT_EQ(s.Record({NoType, std::nullopt}), GameRecord{});
    s.Reset();
    EXPECT_EQ(s, GameStatistics{});
}

TEST(Statistics, AFinishWithoutAStartCountsAsBoth) {
    GameStatistics s;
    // No GameStarted comes before this, so the finish has to raise both counts, or a row would
    // show more finished than started games. Negative figures enter the bests as 0: -5 seconds is
    // kept as 0, and so is -1 hint.
    s.GameFinished(FreeFour, {{.Seconds = -5, .Undos = 0, .Hints = -1}});
    EXPECT_EQ(s.Record(FreeFour), (GameRecord{1, 1, 0, 0, 0}));
}

TEST(Statistics, SettingsAreReadBackAsWritten) {
    GameStatistics s;
    s.GameStarted(HardSix);
    s.GameFinished(HardSix, {{.Seconds = 125, .Undos = 0, .Hints = 1}});
    s.GameStarted(FreeFour);
    const SettingsValues values = s.ToSettings();
    // A row with a start writes its finished count even when that is 0, as for type4/free, but a
    // best that was never set has no key at all. The finish took a hint, and its clean count of 0
    // leaves no key either.
    const SettingsValues expected = {
        {"type4/free/finished", "0"},     {"type4/free/started", "1"},      {"type6/hard/best_seconds", "125"},
        {"type6/hard/fewest_hints", "1"}, {"type6/hard/fewest_undos", "0"}, {"type6/hard/finished", "1"},
        {"type6/hard/started", "1"},
    };
    EXPECT_EQ(values, expected);
    EXPECT_EQ(GameStatistics::FromSettings(values), s);
    // An empty map is valid input and reads as records with nothing in them.
    EXPECT_EQ(GameStatistics::FromSettings({}), GameStatistics{});
}

TEST(Statistics, BrokenSettingsAreMendedOrPassedOver) {
    const GameRecord none{};
    // Each case pairs the raw texts with the row they must yield for HardSix. A count is taken
    // only as plain digits within range, so a letter, a sign, a leading space or twenty nines drop
    // that key alone. Started is then raised to finished where it is lower: "abc" with 2 finished
    // gives 2 and 2, and 1 with 4 gives 4 and 4.
    struct Case {
        SettingsValues values;
        GameRecord hardSix;
    } cases[] = {
        {{{"type6/hard/started", "abc"}, {"type6/hard/finished", "2"}},
         {2, 2, std::nullopt, std::nullopt, std::nullopt}},
        {{{"type6/hard/started", "-3"}}, none},
        {{{"type6/hard/started", "+3"}}, none},
        {{{"type6/hard/started", " 3"}}, none},
        {{{"type6/hard/started", "99999999999999999999"}}, none},
        {{{"type6/hard/started", "1"}, {"type6/hard/finished", "4"}}, {4, 4, std::nullopt, std::nullopt, std::nullopt}},
        // Bests without a finished game are no one's.
        {{{"type6/hard/started", "3"}, {"type6/hard/best_seconds", "10"}},
         {3, 0, std::nullopt, std::nullopt, std::nullopt}},
        {{{"type6/hard/finished", "1"}, {"type6/hard/best_seconds", "x"}, {"type6/hard/fewest_hints", "2"}},
         {1, 1, std::nullopt, 2, std::nullopt}},
        {{{"type6/Hard/started", "3"}, {"type7/hard/started", "3"}, {"junk", ""}}, none},
    };
    for (const Case& c : cases) {
        const GameStatistics s = GameStatistics::FromSettings(c.values);
        // The failure text shows just the first pair of the case, so a case needs at least one
        // pair for begin() to be valid.
        EXPECT_EQ(s.Record(HardSix), c.hardSix) << c.values.begin()->first << "=" << c.values.begin()->second;
        // No other row may pick up anything, which also covers the keys with a wrong capital or an
        // unknown type.
        for (const StatisticsKey& key : StatisticsKeys())
            if (!(key == HardSix)) {
                EXPECT_EQ(s.Record(key), GameRecord{});
            }
    }
}

// Makes the finish of a numbered puzzle with its undos left at their default. The cast is needed
// because braces do not allow a narrowing from a 64-bit integer to double.
FinishedGame Of(const PuzzleIdentity& puzzle, std::int64_t seconds, int aids) {
    return {{.Seconds = static_cast<double>(seconds), .Hints = aids}, puzzle};
}

// Each puzzle keeps its first finish; solved again it betters only its own
// best clean time, and its level's row counts it once, by its first finish.
TEST(Statistics, APuzzleKeepsItsFirstFinishAndItsBestCleanTime) {
    // The first two share the HardSix row and differ only by number, so they show what is kept per
    // puzzle and what per row. The third belongs to another row.
    const PuzzleIdentity a{NeighbourhoodType::Six, Difficulty::Hard, 12345},
        b{NeighbourhoodType::Six, Difficulty::Hard, 77}, c{NeighbourhoodType::Four, Difficulty::Easy, 5};
    GameStatistics s;
    s.GameStarted(HardSix);
    s.GameFinished(HardSix, Of(a, 120, 0));
    s.GameStarted(HardSix);
    s.GameFinished(HardSix, Of(a, 13, 0));  // the same number again, faster
    s.GameStarted(HardSix);
    s.GameFinished(HardSix, Of(b, 300, 2));
    s.GameStarted(HardSix);
    // The first finish of this puzzle took two hints, so it has no clean time until this one sets
    // it to 200. The row stays as it was.
    s.GameFinished(HardSix, Of(b, 200, 0));
    s.GameFinished({NeighbourhoodType::Four, Difficulty::Easy}, Of(c, 50, 1));

    // Four starts, but two finishes, one for each puzzle. The best is min(120, 300) = 120, and the
    // later 13 and 200 do not count. Hints and undos are 0 from the first puzzle, whose first
    // finish is also the one clean finish, at 120 seconds.
    GameRecord hard{4, 2, 120, 0, 0, 1, 120};
    EXPECT_EQ(s.Record(HardSix), hard) << "started each attempt, finished and bettered by first finishes alone";
    ASSERT_NE(s.Solved(a), nullptr);
    EXPECT_EQ(s.Solved(a)->firstSeconds, 120) << "the first finish stays";
    EXPECT_EQ(s.Solved(a)->bestCleanSeconds, 13);
    EXPECT_EQ(s.Solved(b)->firstSeconds, 300);
    EXPECT_EQ(s.Solved(b)->firstHints, 2);
    EXPECT_EQ(s.Solved(b)->bestCleanSeconds, 200);
    EXPECT_EQ(s.Solved({NeighbourhoodType::Six, Difficulty::Hard, 1}), nullptr);
    std::vector<PuzzleIdentity> newestFirst;
    for (const PuzzleRecord& p : s.SolvedPuzzles()) newestFirst.push_back(p.identity);
    EXPECT_EQ(newestFirst, (std::vector<PuzzleIdentity>{c, b, a}));

    // Free games have no number: every finish counts.
    s.GameFinished(FreeFour, {{.Seconds = 90, .Undos = 1, .Hints = 0}});
    s.GameFinished(FreeFour, {{.Seconds = 80, .Undos = 0, .Hints = 3}});
    // The best time of 80 comes from the second game and the fewest hints from the first. Only the
    // first is clean, as it took no hints; its undo does not matter. Hence one clean finish, with
    // 90 as its time.
    EXPECT_EQ(s.Record(FreeFour), (GameRecord{2, 2, 80, 0, 0, 1, 90}));

    const SettingsValues values = s.ToSettings();
    // A puzzle's keys are built from type, level and number, and its first time and best clean
    // time are stored apart, so 120 and 13 both survive.
    EXPECT_EQ(values.at("puzzle/6/hard/12345/first_seconds"), "120");
    EXPECT_EQ(values.at("puzzle/6/hard/12345/best_clean_seconds"), "13");
    EXPECT_EQ(values.at("type6/hard/clean"), "1");
    EXPECT_EQ(GameStatistics::FromSettings(values), s);
}

// The records kept before puzzles and clean finishes were counted read as
// they were, with none of either; broken puzzle keys are passed over.
TEST(Statistics, EarlierRecordsAreCarriedOverAndBrokenPuzzlesPassedOver) {
    const SettingsValues earlier = {
        {"type6/hard/started", "5"},      {"type6/hard/finished", "2"},     {"type6/hard/best_seconds", "120"},
        {"type6/hard/fewest_hints", "1"}, {"type6/hard/fewest_undos", "3"},
    };
    const GameStatistics s = GameStatistics::FromSettings(earlier);
    EXPECT_EQ(s.Record(HardSix), (GameRecord{5, 2, 120, 1, 3, 0, std::nullopt}));
    EXPECT_TRUE(s.SolvedPuzzles().empty());
    // Writing the old records back adds no key, not even a clean count of 0.
    EXPECT_EQ(s.ToSettings(), earlier);

    SettingsValues broken = earlier;
    for (const char* row : {"puzzle/6/hard/0/", "puzzle/5/hard/7/", "puzzle/6/extreme/7/", "puzzle/6/hard/x/",
                            "puzzle/6/hard/08/", "puzzle/6/hard/9/"}) {
        // Every row gets well-formed values, so it is the key that must rule it out: number 0,
        // type 5, an unknown level, a number that is no number, or one with a leading zero. Only
        // the row of number 9 has a good key, and it loses its time below.
        broken[std::string(row) + "first_seconds"] = "10";
        broken[std::string(row) + "first_hints"] = "0";
        broken[std::string(row) + "order"] = "1";
    }
    broken["puzzle/6/hard/9/first_seconds"] = "ten";
    broken["puzzle/6/hard/10/first_seconds"] = "40";
    broken["puzzle/6/hard/10/first_hints"] = "0";
    broken["puzzle/6/hard/10/order"] = "3";
    broken["type6/hard/clean"] = "7";  // more than were finished
    const GameStatistics read = GameStatistics::FromSettings(broken);
    ASSERT_EQ(read.SolvedPuzzles().size(), 1u);
    EXPECT_EQ(read.SolvedPuzzles()[0].identity, (PuzzleIdentity{NeighbourhoodType::Six, Difficulty::Hard, 10}));
    // No best clean time was written for this puzzle. It follows from the first finish, which took
    // 0 hints and 40 seconds.
    EXPECT_EQ(read.SolvedPuzzles()[0].bestCleanSeconds, 40) << "a clean first finish is a clean time";
    // The clean count may not exceed the finished one, so 7 is cut to 2.
    EXPECT_EQ(read.Record(HardSix).clean, 2);
}

TEST(Statistics, RowsOfEveryTypeAndItsLevels) {
    // Free, easy, medium, hard and expert for 4 and 6; type 8 has no expert.
    const auto keys = StatisticsKeys();
    // Two types with five rows and one with four make 14. Free comes first within a type, which
    // puts expert at index 4.
    ASSERT_EQ(keys.size(), 14u);
    EXPECT_EQ(keys.front(), FreeFour);
    EXPECT_EQ(keys[4], (StatisticsKey{NeighbourhoodType::Four, Difficulty::Expert}));
    EXPECT_EQ(keys.back(), (StatisticsKey{NeighbourhoodType::Eight, Difficulty::Hard}));
    GameStatistics s;
    // A start for a row that does not exist is ignored, so nothing is left to write.
    s.GameStarted({NeighbourhoodType::Eight, Difficulty::Expert});
    EXPECT_TRUE(s.ToSettings().empty());
}

TEST(Statistics, RecordsKeptBeforeTheExpertLevelStillRead) {
    const GameStatistics s = GameStatistics::FromSettings({{"type6/hard/started", "3"},
                                                           {"type6/hard/finished", "2"},
                                                           {"type6/hard/best_seconds", "95"},
                                                           {"type4/easy/started", "1"},
                                                           {"type8/expert/started", "4"}});
    EXPECT_EQ(s.Record({NeighbourhoodType::Six, Difficulty::Hard}).started, 3);
    EXPECT_EQ(s.Record({NeighbourhoodType::Six, Difficulty::Hard}).finished, 2);
    EXPECT_EQ(s.Record({NeighbourhoodType::Six, Difficulty::Hard}).bestSeconds, 95);
    // This row has no finished key; a missing count does not spoil the one that is there.
    EXPECT_EQ(s.Record({NeighbourhoodType::Four, Difficulty::Easy}).started, 1);
    EXPECT_EQ(s.Record({NeighbourhoodType::Eight, Difficulty::Expert}), GameRecord{})
        << "a row no type 8 game can have";
}

}  // namespace
}  // namespace kvadrilon
