// The game kept between runs in the window: a good, a missing and a broken
// file at the start, a position file on the command line that wins, the
// file written every few moves and on quitting (not on a cancelled quit),
// removed once the board is filled, the type chosen last and the window's
// place.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAction>
#include <QDir>
#include <QSettings>
#include <algorithm>
#include <climits>
#include <variant>

#include "files/position_file.h"
#include "game_program.h"
#include "gui_support.h"
#include "puzzle/remembered_game.h"
#include "qt/kept_game.h"
#include "qt/settings.h"
#include "qt/start_position.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

std::string SystemPath(const QString& file) { return QFile::encodeName(file).toStdString(); }

class KeptGameTest : public ::testing::Test, public WindowFixture {
protected:
    void SetUp() override {
        QSettings settings(QStringLiteral("Kvadrilon"), QStringLiteral("kvadrilon"));
        settings.remove(QStringLiteral("Neighbourhood"));
        settings.remove(QStringLiteral("WindowPosition"));
    }
    // The lock beside the kept file goes before the folder does.
    void TearDown() override { Window().KeepGameIn(QString()); }

    // QTemporaryDir does not make the subfolder "kept". Keep makes it for a prepared file; in a
    // test that starts without Keep, the window has to make it when it first writes.
    QString File() const { return files_.filePath(QStringLiteral("kept/game.txt")); }
    QString Other(const char* name) const { return files_.filePath(QString::fromLatin1(name)); }

    // A free game of one chip, 213 on column 2, row 4, under type 6.
    static RememberedGame OneChip() {
        RememberedGame game;
        game.type = NeighbourhoodType::Six;
        Cell(game.board, 2, 4) = 213;
        game.stock[ChipIndex(213)] = UsedChip;
        game.figures = {300, 1, 0, 0, 0};
        game.record = StatisticsKey{NeighbourhoodType::Six, std::nullopt};
        return game;
    }
    void Keep(const RememberedGame& game) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(File()).absolutePath()));
        ASSERT_EQ(SaveRememberedGame(SystemPath(File()), game), 0);
    }
    std::optional<RememberedGame> Kept() const {
        const RememberedGameRead read = LoadRememberedGame(SystemPath(File()));
        if (const auto* game = std::get_if<RememberedGame>(&read)) return *game;
        return std::nullopt;
    }
    qt::KeptGame& Start(bool positionFileOpened = false) {
        qt::KeptGame& kept = Window().KeepGameIn(File());
        kept.StartGame(positionFileOpened);
        return kept;
    }
    // The files set aside beside the kept one.
    QStringList SetAside() const {
        return QFileInfo(File()).absoluteDir().entryList({QStringLiteral("game-unread-*.txt")},
                                                         QDir::Files | QDir::System, QDir::Name);
    }
    QString Beside(const QString& name) const { return QFileInfo(File()).absoluteDir().filePath(name); }
    bool Checked(const char* item) { return Child<QAction>(item)->isChecked(); }
    bool StartUp() { return Form().Game().Stock() == FullStock() && Form().Game().Board() == TBoard{}; }
    // Lays chip k of the stock on the cell by clicks, as a player does.
    void Lay(int chip, int column, int row) {
        ClickChip(chip);
        ClickCell("Image1", column, row);
    }
    // The k-th of chips laid apart from each other, so that any chips fit.
    void LayApart(int k) { Lay(k, 2 * (k % 4), 2 * (k / 4)); }
    // Closes the window through the quit question, answered as given.
    void Quit(QMessageBox::StandardButton answer = QMessageBox::No) {
        answers.buttons.push_back(answer);
        Window().close();
    }

private:
    QTemporaryDir files_;
};

TEST_F(KeptGameTest, AGoodFileIsTheFirstGame) {
    Keep(OneChip());
    Start();
    EXPECT_TRUE(answers.boxes.empty());
    EXPECT_EQ(Cell(Form().Game().Board(), 2, 4), 213);
    EXPECT_EQ(Form().Game().Neighbourhood(), NeighbourhoodType::Six);
    EXPECT_TRUE(Checked("tip6"));
    EXPECT_FALSE(Checked("tip4"));
    EXPECT_EQ(LabelText("Label110"), QStringLiteral("Выложено: 1 из 64"));
    EXPECT_FALSE(Child<QAction>("N11")->isEnabled()) << "nothing to undo";
    EXPECT_GE(GameProbe::Figures(Form().Game()).Seconds, 300);
}

TEST_F(KeptGameTest, AMissingOrBrokenFileGivesTheStartUpUnderTheTypeChosenLast) {
    const std::string good = EncodeRememberedGame(OneChip());
    const QByteArray broken[] = {"", "kvadrilon game 1\n", QByteArray::fromStdString(good.substr(0, good.size() - 9)),
                                 QByteArray::fromStdString(good).replace("type 6", "type 7")};
    for (const std::optional<QByteArray>& text :
         {std::optional<QByteArray>{}, std::optional{broken[0]}, std::optional{broken[1]}, std::optional{broken[2]},
          std::optional{broken[3]}}) {
        SCOPED_TRACE(text ? text->left(60).toStdString() : "missing");
        WindowFixture fresh;
        qt::SetNeighbourhoodSetting(NeighbourhoodType::Eight);
        QFile::remove(File());
        if (text) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(File()).absolutePath()));
            ASSERT_TRUE(WriteTextFile(File(), *text));
        }
        fresh.Window().KeepGameIn(File()).StartGame(false);
        EXPECT_TRUE(fresh.answers.boxes.empty()) << "no box";
        EXPECT_EQ(fresh.Form().Game().Stock(), FullStock());
        EXPECT_EQ(fresh.Form().Game().Neighbourhood(), NeighbourhoodType::Eight);
        EXPECT_TRUE(fresh.Child<QAction>("tip8")->isChecked());
        EXPECT_FALSE(fresh.Form().PositionUnsaved());
        EXPECT_FALSE(fresh.Form().Game().CanUndo());
    }
}

// A file the start cannot take is set aside beside it, told below the
// board, and never removed or written over: the next writes make a new one.
TEST_F(KeptGameTest, AFileTheStartCannotReadIsSetAsideAndKept) {
    const QByteArray good = QByteArray::fromStdString(EncodeRememberedGame(OneChip()));
    const struct {
        const char* what;
        std::optional<QByteArray> text;  // none: a FIFO, which is not read
    } cases[] = {
        {"unreadable", std::nullopt},
        {"a malformed line", QByteArray(good).replace("\ntype 6\n", "\ntype 6\ncolour blue\n")},
        {"a figure out of range", QByteArray(good).replace("figures 300 1 ", "figures 300 2147483647 ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : SetAside()) QFile::remove(Beside(name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(File()).absolutePath()));
        if (c.text) ASSERT_TRUE(WriteTextFile(File(), *c.text));
        else ASSERT_EQ(mkfifo(QFile::encodeName(File()).constData(), 0600), 0);
        WindowFixture fresh;
        fresh.Window().KeepGameIn(File()).StartGame(false);
        EXPECT_EQ(fresh.Form().Game().Stock(), FullStock()) << "the start-up";
        const QStringList aside = SetAside();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(fresh.LabelText("Label1"),
                  QStringLiteral("Игру прошлого раза не прочесть: файл отложен как ") + aside[0]);
        EXPECT_FALSE(QFileInfo::exists(File()));
        if (c.text) {
            QFile kept(Beside(aside[0]));
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), *c.text);
        } else {
            EXPECT_FALSE(QFileInfo(Beside(aside[0])).isFile()) << "the FIFO itself";
        }
        for (int k = 0; k < qt::KeptGame::ChangesBetweenWrites; ++k) {
            fresh.ClickChip(k);
            fresh.ClickCell("Image1", 2 * (k % 4), 2 * (k / 4));
        }
        ASSERT_TRUE(Kept()) << "a game of its own";
        EXPECT_EQ(SetAside(), aside);
        fresh.answers.buttons.push_back(QMessageBox::No);
        fresh.Window().close();
        EXPECT_EQ(SetAside(), aside) << "the quit writes its own file only";
    }
}

TEST_F(KeptGameTest, OnlyTheLatestFewFilesSetAsideAreKept) {
    constexpr int runs = qt::KeptGame::SetAsideKept + 3;
    for (int k = 0; k < runs; ++k) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(File()).absolutePath()));
        ASSERT_TRUE(WriteTextFile(File(), "not a game " + QByteArray::number(k) + "\n"));
        WindowFixture fresh;
        fresh.Window().KeepGameIn(File()).StartGame(false);
    }
    QList<QByteArray> kept;
    for (const QString& name : SetAside()) {
        QFile file(Beside(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        kept.push_back(file.readAll());
    }
    std::sort(kept.begin(), kept.end());
    QList<QByteArray> latest;
    for (int k = runs - qt::KeptGame::SetAsideKept; k < runs; ++k)
        latest.push_back("not a game " + QByteArray::number(k) + "\n");
    EXPECT_EQ(kept, latest);
}

// A file that someone else wrote while the window ran is not this run's to
// replace: it is set aside before the window's own game is written.
TEST_F(KeptGameTest, AFileWrittenBySomeoneElseMeanwhileIsSetAsideNotReplaced) {
    Keep(OneChip());
    Start();
    RememberedGame other = OneChip();
    other.figures.Moves = 7;
    Keep(other);
    LayApart(0);
    for (int k = 1; k < qt::KeptGame::ChangesBetweenWrites; ++k) LayApart(k);
    ASSERT_TRUE(Kept());
    EXPECT_EQ(Kept()->board, Form().Game().Board());
    const QStringList aside = SetAside();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(std::get<RememberedGame>(LoadRememberedGame(SystemPath(Beside(aside[0])))), other);
}

// A second window while this one keeps the game says so below the board and
// keeps nothing: not the game, not the type, not its place.
TEST_F(KeptGameTest, ASecondWindowSaysSoAndKeepsNothing) {
    Keep(OneChip());
    ASSERT_TRUE(Start().Keeping());
    qt::SetNeighbourhoodSetting(NeighbourhoodType::Six);
    const std::optional<QPoint> place = qt::WindowPositionSetting();

    WindowFixture second;
    qt::KeptGame& kept = second.Window().KeepGameIn(File());
    kept.StartGame(false);
    EXPECT_FALSE(kept.Keeping());
    EXPECT_EQ(second.LabelText("Label1"), QStringLiteral("Игра уже идёт в другом окне: эта не запоминается"));
    EXPECT_EQ(second.Form().Game().Stock(), FullStock()) << "the start-up, not the kept game";
    second.Child<QAction>("tip8")->trigger();
    for (int k = 0; k < 2 * qt::KeptGame::ChangesBetweenWrites; ++k) {
        second.ClickChip(k);
        second.ClickCell("Image1", 2 * (k % 4), 2 * (k / 4));
    }
    second.answers.buttons.push_back(QMessageBox::No);
    second.Window().close();
    EXPECT_EQ(Kept(), OneChip());
    EXPECT_EQ(qt::NeighbourhoodSetting(), NeighbourhoodType::Six);
    EXPECT_EQ(qt::WindowPositionSetting(), place);
    EXPECT_TRUE(SetAside().isEmpty());
}

TEST_F(KeptGameTest, APositionFileOnTheCommandLineWinsOverTheKeptGame) {
    Keep(OneChip());
    TBoard board{};
    TStock stock = FullStock();
    Cell(board, 7, 7) = 444;
    stock[ChipIndex(444)] = UsedChip;
    const QString pos = Other("named.pos");
    ASSERT_EQ(SavePositionFile(SystemPath(pos), board, stock).code, 0);
    ASSERT_TRUE(qt::OpenStartPosition(Window(), pos));
    Start(true);
    EXPECT_EQ(Form().Game().Board(), board);
    EXPECT_EQ(Form().Game().Neighbourhood(), NeighbourhoodType::Four);
    EXPECT_EQ(Kept(), OneChip()) << "kept as it was until the game is written";
    Quit();
    ASSERT_TRUE(Kept());
    EXPECT_EQ(Kept()->board, board);

    // A named file that does not load leaves the kept game to go on with.
    Keep(OneChip());
    WindowFixture next;
    EXPECT_FALSE(qt::OpenStartPosition(next.Window(), Other("missing.pos")));
    next.Window().KeepGameIn(File()).StartGame(false);
    EXPECT_EQ(Cell(next.Form().Game().Board(), 2, 4), 213);
}

TEST_F(KeptGameTest, TheGameIsWrittenEveryFewMovesAndOnQuittingNotOnACancel) {
    Start();
    LayApart(0);
    LayApart(1);
    EXPECT_FALSE(QFile::exists(File())) << "not after every move";
    ClickChip(0);  // a click that changes nothing counts nothing
    LayApart(2);
    LayApart(3);
    EXPECT_FALSE(QFile::exists(File()));
    LayApart(4);
    ASSERT_TRUE(Kept()) << "after " << qt::KeptGame::ChangesBetweenWrites << " changes";
    EXPECT_EQ(Kept()->board, Form().Game().Board());
    EXPECT_EQ(Kept()->figures.Moves, 5);

    LayApart(5);
    EXPECT_NE(Kept()->board, Form().Game().Board());
    Child<QAction>("tip8")->trigger();
    // The game kept loses nothing: quitting asks nothing.
    Window().close();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(answers.boxes.empty()) << "no quit question";
    ASSERT_TRUE(Kept());
    EXPECT_EQ(Kept()->board, Form().Game().Board());
    EXPECT_EQ(Kept()->type, NeighbourhoodType::Eight);
    EXPECT_EQ(qt::NeighbourhoodSetting(), NeighbourhoodType::Eight);
    EXPECT_EQ(qt::WindowPositionSetting(), Window().pos());

    // The next run goes on with it, with the history gone.
    WindowFixture next;
    next.Window().KeepGameIn(File()).StartGame(false);
    EXPECT_EQ(next.Form().Game().Board(), Form().Game().Board());
    EXPECT_EQ(next.Form().Game().Neighbourhood(), NeighbourhoodType::Eight);
    EXPECT_FALSE(next.Form().Game().CanUndo());
    EXPECT_FALSE(next.Form().PositionUnsaved()) << "the quit question was answered for this position";
}

TEST_F(KeptGameTest, AFinishedGameLeavesNothingToGoOnWith) {
    TestPosition last = CompleteBoard(4);
    // The chip must be read before Lift empties the cell. It is laid back later as the 64th and
    // last one.
    const std::int32_t chip = Cell(last.board, 3, 6);
    Lift(last, {CellIndex(3, 6)});
    RememberedGame game;
    game.board = last.board;
    game.stock = last.stock;
    Keep(game);
    Start();
    ASSERT_EQ(Form().Game().Board(), last.board);
    Lay(ChipIndex(chip), 3, 6);
    ASSERT_TRUE(Form().Game().Filled());
    EXPECT_FALSE(QFile::exists(File())) << "removed at the finish";
    // Quitting writes the game as a rule, so this checks that a filled board is not written back
    // after its removal.
    Quit(QMessageBox::No);
    EXPECT_FALSE(QFile::exists(File()));

    WindowFixture next;
    next.Window().KeepGameIn(File()).StartGame(false);
    EXPECT_EQ(next.Form().Game().Stock(), FullStock());
    EXPECT_EQ(next.Form().Game().Board(), TBoard{});
}

TEST_F(KeptGameTest, ANewGameLeftEmptyIsNoGameToKeep) {
    Keep(OneChip());
    Start();
    Key(Qt::Key_F2);  // «Заново»
    ASSERT_TRUE(StartUp());
    // The file from Keep is still there at this point and has to go; otherwise the next run would
    // bring back the game that F2 gave up.
    Quit(QMessageBox::No);
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(KeptGameTest, AFolderThatCannotBeWrittenCostsOnlyTheKeeping) {
    const QString blocker = Other("not a folder");
    ASSERT_TRUE(WriteTextFile(blocker, "a file where the folder would be\n"));
    qt::KeptGame& kept = Window().KeepGameIn(blocker + QStringLiteral("/game.txt"));
    kept.StartGame(false);
    for (int k = 0; k < qt::KeptGame::ChangesBetweenWrites; ++k) LayApart(k);
    // A game that cannot be kept is asked about, and a cancelled quit
    // keeps the window.
    Quit(QMessageBox::Cancel);
    EXPECT_TRUE(Window().isVisible());
    Quit(QMessageBox::No);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(answers.boxes.size() == 2 && answers.boxes[0].icon == QMessageBox::Question &&
                answers.boxes[1].icon == QMessageBox::Question)
        << "the quit question and no other box";
}

TEST_F(KeptGameTest, TheWindowStandsWhereItWasLeftUnlessThatIsOffEveryScreen) {
    const QPoint placed = Window().pos();
    struct Case {
        QPoint kept;
        bool taken;
    } cases[] = {{QPoint(40, 30), true},
                 {QPoint(-5000, 40), false},
                 {QPoint(40, 100000), false},
                 // Where the window's size added to the place would overflow.
                 {QPoint(INT_MAX - 5, INT_MAX - 5), false},
                 {QPoint(INT_MIN + 5, 40), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept.x());
        qt::SetWindowPositionSetting(c.kept);
        WindowFixture fresh;
        fresh.Window().move(placed);
        fresh.Window().KeepGameIn(File()).PlaceWindow();
        EXPECT_EQ(fresh.Window().pos(), c.taken ? c.kept : placed);
    }
}

// The built program looks for the kept game in its data folder at the start.
TEST(GameProgram, ReadsTheKeptGameOfItsDataFolderAtTheStart) {
    App();
    QTemporaryDir home;
    const QString kept = home.filePath(QStringLiteral("data/Kvadrilon/kvadrilon/game.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kept).absolutePath()));
    ASSERT_TRUE(WriteTextFile(kept, "kvadrilon game 1\ntype 5\n"));
    QProcessEnvironment folders;
    folders.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    folders.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const GameProgramReport report =
        RunGameUntilItReports({QStringLiteral("--lang"), QStringLiteral("en")}, folders, "was not resumed");
    const QByteArray& error = report.error;
    EXPECT_TRUE(report.reported);
    EXPECT_TRUE(report.running) << "the game goes on after the report";
    EXPECT_TRUE(error.contains("kvadrilon: The game in") && error.contains(QFile::encodeName(kept)))
        << error.toStdString();
}

}  // namespace
}  // namespace kvadrilon::testing
