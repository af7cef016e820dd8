// «Задача дня» played to its finish counts its day in the records: the day
// it was started for, also when the finish comes after midnight, once
// however often it is finished, through a restart and a game kept for the
// next run; the same puzzle opened otherwise counts no day.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/daily_puzzle.h"
#include "scripted_game.h"

namespace kvadrilon::testing {
namespace {

// The records as the window keeps them, made from the game's events.
struct RecordKeeper : GameListener {
    GameStatistics statistics;
    int finishes = 0;
    void RecordStarted(const StatisticsKey& key) override { statistics.GameStarted(key); }
    void RecordFinished(const StatisticsKey& key, const FinishedGame& game) override {
        ++finishes;
        statistics.GameFinished(key, game);
    }
};

// The window's calendar, which the test turns on.
struct DailyGame : Game {
    RecordKeeper records;
    CivilDate today{2027, 1, 4};  // a Monday: an easy puzzle

    DailyGame() {
        form.Today = [this] { return today; };
        form.Game().AddListener(&records);
    }

    // Lays the puzzle's completion on its open cells as the player would,
    // at most so many chips.
    void LaySolution(const PuzzleIdentity& identity, int most = 64) {
        const Puzzle puzzle = MakePuzzle(identity);
        for (int q = 0; q < 64 && most > 0; ++q)
            if (form.Game().CurrentPosition().Cells[q] == 0) {
                Play("move; take " + std::to_string(puzzle.completion[q]) + "; board " + std::to_string(CellX(q)) +
                     " " + std::to_string(CellY(q)));
                --most;
            }
    }
};

TEST(DailyDays, ThePuzzleOfTheDayFinishedAfterMidnightCountsForItsDay) {
    DailyGame game;
    game.form.N22Click();
    const PuzzleIdentity monday = DailyPuzzle({2027, 1, 4});
    ASSERT_EQ(game.form.Game().PuzzleInPlay(), monday);
    EXPECT_EQ(GameProbe::DailyInPlay(game.form.Game()), (CivilDate{2027, 1, 4}));
    game.LaySolution(monday, 3);  // some chips before midnight ...
    ASSERT_EQ(game.form.Game().LaidChips(), MakePuzzle(monday).figures.givens + 3);
    game.today = {2027, 1, 5};
    game.LaySolution(monday);  // ... and the rest after it
    ASSERT_TRUE(game.form.Game().Filled());
    EXPECT_EQ(game.records.finishes, 1);
    EXPECT_EQ(game.records.statistics.DaysSolved(), std::vector<CivilDate>{CivilDate({2027, 1, 4})});
    EXPECT_EQ(game.records.statistics.RunOfDays(game.today), 1) << "yesterday's puzzle solved, today's still ahead";
    ASSERT_NE(game.records.statistics.Solved(monday), nullptr);

    // Tuesday's puzzle the next day makes a run of two.
    game.form.N22Click();
    ASSERT_EQ(game.form.Game().PuzzleInPlay(), DailyPuzzle({2027, 1, 5}));
    game.LaySolution(DailyPuzzle({2027, 1, 5}));
    ASSERT_TRUE(game.form.Game().Filled());
    EXPECT_EQ(game.records.statistics.DaysSolved(),
              (std::vector<CivilDate>{CivilDate({2027, 1, 4}), CivilDate({2027, 1, 5})}));
    EXPECT_EQ(game.records.statistics.RunOfDays(game.today), 2);
    // A day missed, and the run is gone.
    EXPECT_EQ(game.records.statistics.RunOfDays({2027, 1, 7}), 0);
}

TEST(DailyDays, ADayFinishedAgainAfterARestartCountsOnce) {
    DailyGame game;
    game.form.N22Click();
    const PuzzleIdentity monday = DailyPuzzle(game.today);
    game.LaySolution(monday);
    ASSERT_TRUE(game.form.Game().Filled());
    game.form.N41Click();  // «Начать задачу заново»: still the day's puzzle
    EXPECT_EQ(GameProbe::DailyInPlay(game.form.Game()), game.today);
    game.LaySolution(monday);
    ASSERT_TRUE(game.form.Game().Filled());
    game.form.N22Click();  // and «Задача дня» once more the same day
    game.LaySolution(monday);
    EXPECT_EQ(game.records.finishes, 3);
    EXPECT_EQ(game.records.statistics.DaysSolved(), std::vector<CivilDate>{game.today});
    EXPECT_EQ(game.records.statistics.RunOfDays(game.today), 1);
}

TEST(DailyDays, TheSamePuzzleOpenedOtherwiseCountsNoDay) {
    DailyGame game;
    const PuzzleIdentity monday = DailyPuzzle(game.today);
    game.form.OpenPuzzle(monday);  // as from the list of puzzles solved
    EXPECT_FALSE(GameProbe::DailyInPlay(game.form.Game()));
    game.LaySolution(monday);
    ASSERT_TRUE(game.form.Game().Filled());
    EXPECT_EQ(game.records.finishes, 1);
    EXPECT_TRUE(game.records.statistics.DaysSolved().empty());

    // A new game ends the day's puzzle, and with it the day.
    game.form.N22Click();
    EXPECT_TRUE(GameProbe::DailyInPlay(game.form.Game()));
    game.Play("new");
    EXPECT_FALSE(GameProbe::DailyInPlay(game.form.Game()));
}

TEST(DailyDays, ADailyPuzzleKeptForTheNextRunCountsItsDayThere) {
    DailyGame game;
    game.form.N22Click();
    const PuzzleIdentity monday = DailyPuzzle(game.today);
    game.LaySolution(monday, 2);
    const std::optional<RememberedGame> kept = game.form.Game().Remembered();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->daily, (CivilDate{2027, 1, 4}));
    // The file it is kept in gives it back with its day.
    const auto read = DecodeRememberedGame(EncodeRememberedGame(*kept));
    ASSERT_TRUE(std::holds_alternative<RememberedGame>(read));

    DailyGame next;
    next.today = {2027, 1, 6};  // two days later
    ASSERT_TRUE(next.form.Game().Resume(std::get<RememberedGame>(read)));
    EXPECT_EQ(GameProbe::DailyInPlay(next.form.Game()), (CivilDate{2027, 1, 4}));
    next.LaySolution(monday);
    ASSERT_TRUE(next.form.Game().Filled());
    EXPECT_EQ(next.records.statistics.DaysSolved(), std::vector<CivilDate>{CivilDate({2027, 1, 4})});
    EXPECT_EQ(next.records.statistics.RunOfDays(next.today), 0) << "the 5th missed";
}

}  // namespace
}  // namespace kvadrilon::testing
