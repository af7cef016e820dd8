// «Статистика» in «Помощь»: the records as the settings keep them, kept up
// by the games the window plays, and «Сбросить» asked first; in both
// languages, every text in full.
#include <gtest/gtest.h>

#include <tuple>

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>

#include "gui_support.h"
#include "i18n/language.h"
#include "messages/time_text.h"
#include "puzzle/daily_puzzle.h"
#include "qt/settings.h"
#include "qt/statistics_dialog.h"
#include "qt/statistics_settings.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

using Row = std::vector<QString>;

// The rows of StatisticsKeys(): the type's free games first, then easy to hard.
constexpr int FourFree = 0, FourMedium = 2, SixHard = 8, EightFree = 10, EightEasy = 11;

// Checks the records from both ends. Some tests write them into the settings and read the dialog's
// texts; others play in the window and read the settings back. The dialog is reached through the
// menu and examined while it is open, from inside its modal loop. The settings and the language
// are shared by the whole process, so each test starts with empty statistics and leaves empty
// statistics and Russian behind.
class StatisticsDialogTest : public ::testing::Test, public WindowFixture {
protected:
    void SetUp() override { qt::SetStatisticsSetting({}); }
    void TearDown() override {
        i18n::SetLanguage(i18n::Language::Russian);
        qt::SetStatisticsSetting({});
    }

    // Fills three kinds of rows. Free games of type 4: three started, two finished. Type 6 hard:
    // one finished without hints. Type 8 easy: started twice, not finished, so its bests have
    // nothing to show.
    static GameStatistics SomeRecords() {
        GameStatistics s;
        for (int k = 0; k < 3; ++k) s.GameStarted({NeighbourhoodType::Four, std::nullopt});
        // Each best is taken for itself. Out of 65 s with 2 undos and 1 hint, and 80 s with 0
        // undos and 3 hints, come the time 1:05, 1 hint and 0 undos, though no single game had all
        // three. Both used hints, so the count of clean games stays 0.
        s.GameFinished({NeighbourhoodType::Four, std::nullopt}, {{.Seconds = 65, .Undos = 2, .Hints = 1}});
        s.GameFinished({NeighbourhoodType::Four, std::nullopt}, {{.Seconds = 80, .Undos = 0, .Hints = 3}});
        s.GameStarted({NeighbourhoodType::Six, Difficulty::Hard});
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 1:02:05. With no hints used,
        // the same time is also the best clean one.
        s.GameFinished({NeighbourhoodType::Six, Difficulty::Hard}, {{.Seconds = 3725, .Undos = 4, .Hints = 0}});
        s.GameStarted({NeighbourhoodType::Eight, Difficulty::Easy});
        s.GameStarted({NeighbourhoodType::Eight, Difficulty::Easy});
        return s;
    }

    // Opens the dialog from «Помощь» as a player does, runs `inside` while
    // it is up, and closes it unless `inside` did; false when no dialog came.
    bool OpenFromTheMenu(const std::function<void(qt::StatisticsDialog&)>& inside) {
        auto* help = Child<QMenu>("N2");
        QAction* item = help ? help->findChild<QAction*>(QStringLiteral("N20")) : nullptr;
        // Being a child of the menu is not enough, as an action can exist without being listed in
        // it.
        if (!item || !help->actions().contains(item)) return false;
        // Kept in the fixture, so a test can check the item's caption after the dialog has closed.
        caption = Caption(item->text());
        bool seen = false;
        // The timer and the flag can be locals captured by reference, because trigger() does not
        // return while the dialog is open and the timer is gone when this method ends.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<qt::StatisticsDialog*>(QApplication::activeModalWidget());
            // The second condition keeps `inside` from running twice.
            if (!dialog || seen) return;
            seen = true;
            poll.stop();
            inside(*dialog);
            // Without this the modal loop would go on and trigger() would not return. It also runs
            // after a failed ASSERT in `inside`, which leaves that lambda alone.
            if (dialog->isVisible()) dialog->CloseButton()->click();
        });
        poll.start();
        item->trigger();
        return seen;
    }

    // Starts at column 1, since column 0 holds the type, in a cell that spans several rows. An
    // index into the result is thus one less than the table's column.
    static Row RowTexts(const QTableWidget& table, int row) {
        Row texts;
        for (int column = 1; column < table.columnCount(); ++column) texts.push_back(table.item(row, column)->text());
        return texts;
    }

    // Every text shows in full and the table needs no scroll bar.
    static void ExpectEverythingShows(const QTableWidget& table) {
        const QHeaderView& header = *table.horizontalHeader();
        // The header's length is the sum of its columns; if it were wider than the viewport, a
        // scroll bar would be needed. The next line does the same for the rows.
        EXPECT_LE(header.length(), table.viewport()->width());
        EXPECT_LE(table.verticalHeader()->length(), table.viewport()->height());
        for (int column = 0; column < table.columnCount(); ++column) {
            const QString title = table.horizontalHeaderItem(column)->text();
            // Strictly less, because a section as wide as its text would leave no room for the
            // margins around it.
            EXPECT_LT(header.fontMetrics().horizontalAdvance(title), header.sectionSize(column)) << title.toStdString();
            for (int row = 0; row < table.rowCount(); ++row) {
                const QString text = table.item(row, column)->text();
                EXPECT_LT(table.fontMetrics().horizontalAdvance(text), table.columnWidth(column)) << text.toStdString();
                EXPECT_LE(table.fontMetrics().height(), table.rowHeight(row));
            }
        }
    }

    QString caption;
};

TEST_F(StatisticsDialogTest, ShowsTheRecordsOfTheSettingsInEitherLanguage) {
    qt::SetStatisticsSetting(SomeRecords());
    // The headers include the type column and the rows do not: nine headers against eight texts in
    // each row.
    const struct {
        i18n::Language language;
        const char* caption;
        Row headers;
        Row fourFree, sixHard, eightEasy, eightFree;
        const char* buttons[2];
    } languages[] = {
        {i18n::Language::Russian,
         "Статистика",
         {"Тип", "Игра", "Начато", "Завершено", "Лучшее время", "Меньше подсказок", "Меньше отмен", "Без подсказок",
          "Лучшее без подсказок"},
         {"Свободная игра", "3", "2", "1:05", "1", "0", "0", "—"},
         {"Трудная", "1", "1", "1:02:05", "0", "4", "1", "1:02:05"},
         {"Лёгкая", "2", "0", "—", "—", "—", "0", "—"},
         {"Свободная игра", "0", "0", "—", "—", "—", "0", "—"},
         {"Сбросить", "Закрыть"}},
        {i18n::Language::English,
         "Statistics",
         {"Type", "Game", "Started", "Finished", "Best time", "Fewest hints", "Fewest undos", "Clean",
          "Best clean time"},
         {"Free game", "3", "2", "1:05", "1", "0", "0", "—"},
         {"Hard", "1", "1", "1:02:05", "0", "4", "1", "1:02:05"},
         {"Easy", "2", "0", "—", "—", "—", "0", "—"},
         {"Free game", "0", "0", "—", "—", "—", "0", "—"},
         {"Reset", "Close"}},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.caption);
        i18n::SetLanguage(l.language);
        QCoreApplication::processEvents();  // the window retranslates itself on the LanguageChange event
        ASSERT_TRUE(OpenFromTheMenu([&](qt::StatisticsDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(l.caption));
            const QTableWidget& table = *dialog.Table();
            // Five rows each for types 4 and 6 and four for type 8.
            ASSERT_EQ(table.rowCount(), 14);
            ASSERT_EQ(table.columnCount(), static_cast<int>(l.headers.size()));
            for (int column = 0; column < table.columnCount(); ++column)
                EXPECT_EQ(table.horizontalHeaderItem(column)->text(), l.headers[column]);
            EXPECT_EQ(RowTexts(table, FourFree), l.fourFree);
            EXPECT_EQ(RowTexts(table, SixHard), l.sixHard);
            EXPECT_EQ(RowTexts(table, EightEasy), l.eightEasy);
            EXPECT_EQ(RowTexts(table, EightFree), l.eightFree);
            // The type stands once beside its rows: five, and four for type 8,
            // which has no expert puzzles.
            for (const auto& [row, type, span] : {std::tuple{0, "4", 5}, {5, "6", 5}, {10, "8", 4}}) {
                // The blocks cover rows 0 to 4, 5 to 9 and 10 to 13, which is all 14.
                EXPECT_EQ(table.rowSpan(row, 0), span);
                EXPECT_EQ(table.item(row, 0)->text(), QString::fromLatin1(type));
            }
            EXPECT_EQ(table.editTriggers(), QAbstractItemView::NoEditTriggers);
            EXPECT_EQ(dialog.ResetButton()->text(), QString::fromUtf8(l.buttons[0]));
            EXPECT_EQ(dialog.CloseButton()->text(), QString::fromUtf8(l.buttons[1]));
            ExpectEverythingShows(table);
            // The buttons, too, are wholly inside the dialog.
            EXPECT_TRUE(dialog.rect().contains(dialog.ResetButton()->geometry()));
        }));
        EXPECT_EQ(caption, QString::fromUtf8(l.caption));
    }
}

TEST_F(StatisticsDialogTest, TheItemStandsBetweenTheHelpAndTheAbout) {
    QStringList names;
    for (QAction* action : Child<QMenu>("N2")->actions()) names << action->objectName();
    // The whole menu is compared, so an item added anywhere in it needs a place in this list.
    EXPECT_EQ(names, (QStringList{QStringLiteral("N7"), QStringLiteral("N20"), QStringLiteral("About")}));
}

// A puzzle of the complete board of type 4 with four chips lifted.
Puzzle NearlyDonePuzzle(std::vector<int>& lifted) {
    // Starts from a full board so that four clicks finish the game. The lifted cells go back to
    // the caller, who has to fill them again.
    TestPosition p = CompleteBoard(4);
    lifted = {5, 21, 42, 60};
    // The same board and stock are given as source and as result, so the lifts add up: after the
    // loop all four chips are off the board.
    for (const int q : lifted) LiftChip(p.board, p.stock, CellX(q), CellY(q), p.board, p.stock);
    Puzzle puzzle;
    // The identity is given by hand and the board was not made from it. The type and the level
    // decide which row of the statistics the game counts in.
    puzzle.identity = {NeighbourhoodType::Four, Difficulty::Medium, 77};
    puzzle.board = p.board;
    puzzle.stock = p.stock;
    return puzzle;
}

TEST_F(StatisticsDialogTest, TheGamesOfTheWindowAreKeptAtOnce) {
    ClickChip(ChipIndex(111));
    ClickCell("Image1", 0, 0);
    // Read straight from the settings, with neither the dialog opened nor the window closed in
    // between.
    EXPECT_EQ(qt::StatisticsSetting().Record({NeighbourhoodType::Four, std::nullopt}).started, 1)
        << "a free game from its first chip";

    std::vector<int> lifted;
    const Puzzle puzzle = NearlyDonePuzzle(lifted);
    // The live check off: in a puzzle it is an aid, and whether its verdict
    // comes between two clicks is the machine's business.
    Window().Handle([&] {
        Form().Game().SetLiveCheck(false);
        Form().Game().StartPuzzle(puzzle);
    });
    const TestPosition complete = CompleteBoard(4);
    for (const int q : lifted) {
        // The chip for each gap is read from the complete board, so the filled board is a right
        // one and the game counts as finished.
        ClickChip(ChipIndex(Cell(complete.board, CellX(q), CellY(q))));
        ClickCell("Image1", CellX(q), CellY(q));
    }
    ASSERT_TRUE(Form().Game().Filled());
    const GameRecord record = qt::StatisticsSetting().Record({NeighbourhoodType::Four, Difficulty::Medium});
    EXPECT_EQ(record.started, 1);
    EXPECT_EQ(record.finished, 1);
    // Empty until a game of this kind is finished; it is dereferenced below, so the test stops
    // here if it is missing.
    ASSERT_TRUE(record.bestSeconds);
    EXPECT_EQ(record.fewestHints, 0);
    EXPECT_EQ(record.fewestUndos, 0);

    ASSERT_TRUE(OpenFromTheMenu([&](qt::StatisticsDialog& dialog) {
        // Starting the puzzle left the free game's row at one started and none finished; the two
        // kinds are counted apart.
        EXPECT_EQ(RowTexts(*dialog.Table(), FourFree), (Row{"Свободная игра", "1", "0", "—", "—", "—", "0", "—"}));
        // The game ran on the real clock, so the expected text is worked out from the stored
        // record. No hint was used, hence the same time stands in both time columns.
        const QString time = QString::fromStdString(TimeText(*record.bestSeconds));
        EXPECT_EQ(RowTexts(*dialog.Table(), FourMedium), (Row{"Средняя", "1", "1", time, "0", "0", "1", time}));
    }));
}

TEST_F(StatisticsDialogTest, ResetAsksFirstAndKeepsEverythingUnlessTheAnswerIsYes) {
    for (const auto& [language, question] : {std::pair{i18n::Language::Russian, "Сбросить всю статистику?"},
                                             std::pair{i18n::Language::English, "Reset all the statistics?"}}) {
        SCOPED_TRACE(question);
        i18n::SetLanguage(language);
        QCoreApplication::processEvents();
        // Written anew in each pass, because the pass before ended by clearing them.
        qt::SetStatisticsSetting(SomeRecords());
        ASSERT_TRUE(OpenFromTheMenu([&](qt::StatisticsDialog& dialog) {
            const Row before = RowTexts(*dialog.Table(), FourFree);
            // Unscripted, the box takes its default answer: no.
            answers.boxes.clear();
            dialog.ResetButton()->click();
            ASSERT_EQ(answers.boxes.size(), 1u);
            EXPECT_EQ(answers.boxes[0].icon, QMessageBox::Question);
            EXPECT_EQ(answers.boxes[0].text, QString::fromUtf8(question));
            // After No, neither the stored records nor the table on the screen may have changed.
            EXPECT_EQ(qt::StatisticsSetting(), SomeRecords());
            EXPECT_EQ(RowTexts(*dialog.Table(), FourFree), before);

            // Queued just before the second click; put in earlier, it would have answered the
            // first question.
            answers.buttons.push_back(QMessageBox::Yes);
            dialog.ResetButton()->click();
            EXPECT_EQ(answers.boxes.size(), 2u);
            EXPECT_EQ(qt::StatisticsSetting(), GameStatistics{});
            // The stored keys must be gone, not set to zero. Comparing with empty statistics alone
            // would not tell the two apart.
            QSettings settings = qt::ProgramSettings();
            settings.beginGroup(QStringLiteral("Statistics"));
            EXPECT_TRUE(settings.allKeys().isEmpty());
            // Position 1 is the column of games started, as the type column is left out of the
            // row; position 3 below is the best time.
            for (const int row : {FourFree, SixHard, EightEasy})
                EXPECT_EQ(RowTexts(*dialog.Table(), row).at(1), QStringLiteral("0"));
            EXPECT_EQ(RowTexts(*dialog.Table(), FourFree).at(3), QStringLiteral("—"));
            ExpectEverythingShows(*dialog.Table());
        }));
    }
}

// The finish of the day's puzzle, started from «Задача дня» on that day.
void SolveDay(GameStatistics& s, const CivilDate& day) {
    // Takes the puzzle that belongs to the day, as the menu item would, and files it under its own
    // type and level.
    const PuzzleIdentity puzzle = DailyPuzzle(day);
    // The day given last is what makes this finish count as a solved day; the other finishes in
    // these tests leave it out.
    s.GameFinished({puzzle.type, puzzle.difficulty}, {{.Seconds = 100, .Undos = 0, .Hints = 0}, puzzle, day});
}

// The days of «Задача дня» solved and the current run, counted up to the
// window's today, with the Russian forms for one, a few and many days;
// «Сбросить» clears them with the rest.
TEST_F(StatisticsDialogTest, TheDaysOfTheDailyPuzzleAndTheRunOfDaysShowInEitherLanguage) {
    GameStatistics s = SomeRecords();
    // With the two days below this makes 24 solved: 1 to 22 January, 30 December and 29 January.
    // The gap on 31 December keeps the long run from reaching back past 1 January.
    for (int day = 1; day <= 22; ++day) SolveDay(s, {2027, 1, day});
    SolveDay(s, {2026, 12, 30});  // the 31st missed
    SolveDay(s, {2027, 1, 29});
    qt::SetStatisticsSetting(s);
    // The total stays 24 whatever today is, while the run is counted back from today. On the 23rd,
    // not solved itself, it still stands at 22 through the day before; on the 21st it is 21,
    // leaving out the later 22nd. On the 25th neither that day nor the 24th is solved, so it is 0.
    // The Russian cases cover 1 and 21 with "день", 22 with "дня", and 0, 5 and 12 with "дней".
    const struct {
        i18n::Language language;
        CivilDate today;
        const char* line;
    } cases[] = {
        {i18n::Language::Russian, {2027, 1, 23}, "Задач дня решено: 24, подряд: 22 дня"},
        {i18n::Language::Russian, {2027, 1, 21}, "Задач дня решено: 24, подряд: 21 день"},
        {i18n::Language::Russian, {2027, 1, 29}, "Задач дня решено: 24, подряд: 1 день"},
        {i18n::Language::Russian, {2027, 1, 5}, "Задач дня решено: 24, подряд: 5 дней"},
        {i18n::Language::Russian, {2027, 1, 12}, "Задач дня решено: 24, подряд: 12 дней"},
        {i18n::Language::Russian, {2027, 1, 25}, "Задач дня решено: 24, подряд: 0 дней"},
        {i18n::Language::English, {2027, 1, 23}, "Daily puzzles solved: 24, current run: 22 days"},
        {i18n::Language::English, {2027, 1, 30}, "Daily puzzles solved: 24, current run: 1 day"},
        {i18n::Language::English, {2027, 1, 25}, "Daily puzzles solved: 24, current run: 0 days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        i18n::SetLanguage(c.language);
        QCoreApplication::processEvents();
        // Set before the dialog opens, and with the date copied into the lambda, which stays in
        // the form after this pass of the loop.
        Form().Today = [today = c.today] { return today; };
        ASSERT_TRUE(OpenFromTheMenu([&](qt::StatisticsDialog& dialog) {
            const QLabel& line = *dialog.DailyLine();
            EXPECT_EQ(line.text(), QString::fromUtf8(c.line));
            EXPECT_TRUE(line.isVisible());
            EXPECT_LE(line.fontMetrics().horizontalAdvance(line.text()), line.width()) << "the line shows in full";
        }));
    }

    i18n::SetLanguage(i18n::Language::Russian);
    QCoreApplication::processEvents();
    // A day on which the run would be 22, so the zero after the reset comes from the cleared
    // records and not from the date.
    Form().Today = [] { return CivilDate{2027, 1, 22}; };
    ASSERT_TRUE(OpenFromTheMenu([&](qt::StatisticsDialog& dialog) {
        answers.buttons.push_back(QMessageBox::Yes);
        dialog.ResetButton()->click();
        // The line has to follow the reset while the dialog is still open.
        EXPECT_EQ(dialog.DailyLine()->text(), QStringLiteral("Задач дня решено: 0, подряд: 0 дней"));
    }));
    EXPECT_TRUE(qt::StatisticsSetting().DaysSolved().empty());
    QSettings settings = qt::ProgramSettings();
    settings.beginGroup(QStringLiteral("Statistics"));
    EXPECT_TRUE(settings.allKeys().isEmpty());
}

// «Задача дня» from the menu, played to its finish by the player's clicks,
// keeps its day in the settings at once, and the dialog counts it.
TEST_F(StatisticsDialogTest, ThePuzzleOfTheDayPlayedInTheWindowCountsItsDay) {
    const CivilDate monday{2027, 1, 4};
    // The day has to be fixed before the item is triggered, since it decides both the puzzle and
    // the day it is filed under.
    Form().Today = [monday] { return monday; };
    auto* item = Child<QAction>("N22");
    ASSERT_NE(item, nullptr);
    item->trigger();
    const PuzzleIdentity identity = DailyPuzzle(monday);
    ASSERT_EQ(Form().Game().PuzzleInPlay(), identity);
    // Made again from its identity for the sake of the completion, which tells the chip that
    // belongs in each empty cell.
    const Puzzle puzzle = MakePuzzle(identity);
    // Cells filled by the puzzle itself are passed over; the position is read afresh for each
    // cell, as every click changes it.
    for (int q = 0; q < 64; ++q)
        if (Form().Game().CurrentPosition().Cells[q] == 0) {
            ClickChip(ChipIndex(puzzle.completion[q]));
            ClickCell("Image1", CellX(q), CellY(q));
        }
    ASSERT_TRUE(Form().Game().Filled());
    EXPECT_EQ(qt::StatisticsSetting().DaysSolved(), std::vector<CivilDate>{monday});
    QSettings settings = qt::ProgramSettings();
    // Pins the stored form, one key for each day, written year-month-day with leading zeros.
    // Changing it would lose sight of the days players have already saved.
    EXPECT_EQ(settings.value(QStringLiteral("Statistics/daily/2027-01-04")).toString(), QStringLiteral("1"));
    ASSERT_TRUE(OpenFromTheMenu([&](qt::StatisticsDialog& dialog) {
        EXPECT_EQ(dialog.DailyLine()->text(), QStringLiteral("Задач дня решено: 1, подряд: 1 день"));
    }));
}

// The puzzles solved, newest first with their first finish, and one of them
// opened again from the list, in either language.
TEST_F(StatisticsDialogTest, ThePuzzlesSolvedAreListedAndOneOpensAgain) {
    GameStatistics s = SomeRecords();
    const PuzzleIdentity first{NeighbourhoodType::Six, Difficulty::Hard, 12345},
        second{NeighbourhoodType::Four, Difficulty::Easy, 77};
    // 754 seconds are 12:34, the time the list has to go on showing for this puzzle.
    s.GameFinished({NeighbourhoodType::Six, Difficulty::Hard}, {{.Seconds = 754, .Undos = 0, .Hints = 3}, first});
    s.GameFinished({NeighbourhoodType::Four, Difficulty::Easy}, {{.Seconds = 65, .Undos = 2, .Hints = 0}, second});
    // The same puzzle once more, in 20 seconds and without hints. It must neither add a row, nor
    // replace the figures of the first finish, nor move the puzzle above the one solved after it.
    s.GameFinished({NeighbourhoodType::Six, Difficulty::Hard},
                   {{.Seconds = 20, .Undos = 0, .Hints = 0}, first});  // again, and faster
    for (const auto& [language, rows, title] :
         {std::tuple{i18n::Language::English,
                     std::vector<Row>{{"4", "Easy", "77", "1:05", "0"}, {"6", "Hard", "12345", "12:34", "3"}},
                     "Puzzles solved, the latest first:"},
          std::tuple{i18n::Language::Russian,
                     std::vector<Row>{{"4", "Лёгкая", "77", "1:05", "0"}, {"6", "Трудная", "12345", "12:34", "3"}},
                     "Решённые задачи, последняя первой:"}}) {
        SCOPED_TRACE(title);
        i18n::SetLanguage(language);
        QCoreApplication::processEvents();
        qt::SetStatisticsSetting(s);
        ASSERT_TRUE(OpenFromTheMenu([&](qt::StatisticsDialog& dialog) {
            EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("SolvedTitle"))->text(), QString::fromUtf8(title));
            const QTableWidget& table = *dialog.SolvedTable();
            // Three finishes but two puzzles. The finishes from SomeRecords name no puzzle and so
            // do not appear in this list.
            ASSERT_EQ(table.rowCount(), 2);
            for (int row = 0; row < 2; ++row) {
                Row texts;
                // Starts at column 0, unlike RowTexts: here each row carries its own type.
                for (int column = 0; column < table.columnCount(); ++column)
                    texts.push_back(table.item(row, column)->text());
                EXPECT_EQ(texts, rows[row]);
            }
            ExpectEverythingShows(table);
            EXPECT_FALSE(dialog.OpenButton()->isEnabled()) << "nothing chosen yet";
            // Row 1 is the older of the two, the hard puzzle 12345 of type 6, which is the one
            // expected in play afterwards.
            dialog.SolvedTable()->selectRow(1);
            ASSERT_TRUE(dialog.OpenButton()->isEnabled());
            dialog.OpenButton()->click();
        }));
        EXPECT_EQ(Form().Game().PuzzleInPlay(), first);
        // The puzzle opens at its beginning, with no moves carried over from the time it was
        // solved.
        EXPECT_FALSE(Form().Game().CanUndo()) << "from its start";
    }
}

}  // namespace
}  // namespace kvadrilon::testing
