// Two windows of the program at once: the one started second says so and
// keeps nothing, so the first one's kept game stays as the first leaves it,
// and the records that both count at the same moment are all kept.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "game_program.h"
#include "gui_support.h"
#include "puzzle/remembered_game.h"
#include "qt/statistics_settings.h"

namespace kvadrilon::testing {
namespace {

// The settings folder of a child that counts records; set only in the child.
constexpr char RecordsVariable[] = "KV_TEST_RECORDS";
constexpr int GamesPerChild = 120;
const StatisticsKey Started{NeighbourhoodType::Six, Difficulty::Hard}, Finished{NeighbourhoodType::Four, std::nullopt};

// Runs in the child only: a window's keeper counting games as fast as it can.
TEST(TwoWindowsChild, CountsGames) {
    if (!qEnvironmentVariableIsSet(RecordsVariable)) GTEST_SKIP() << "runs in a child process";
    App();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable(RecordsVariable));
    qt::StatisticsKeeper keeper;
    for (int k = 0; k < GamesPerChild; ++k) {
        keeper.RecordStarted(Started);
        if (k % 3 == 0) keeper.RecordFinished(Finished, {100 + k, k % 5, 0});
    }
}

TEST(TwoWindows, RecordsCountedByBothAtOnceAreAllKept) {
    App();
    QTemporaryDir settings;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(RecordsVariable), settings.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess children[2];
    for (QProcess& child : children) {
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=TwoWindowsChild.*"), QStringLiteral("--gtest_brief=1")});
    }
    for (QProcess& child : children) {
        ASSERT_TRUE(child.waitForFinished(120000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    }
    // The children's settings file, read as the program reads its own.
    QSettings file(settings.filePath(QStringLiteral("Kvadrilon/kvadrilon.conf")), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Statistics"));
    SettingsValues values;
    for (const QString& key : file.allKeys()) values[key.toStdString()] = file.value(key).toString().toStdString();
    const GameStatistics records = GameStatistics::FromSettings(values);
    EXPECT_EQ(records.Record(Started).started, 2 * GamesPerChild);
    const int finishes = 2 * ((GamesPerChild + 2) / 3);
    EXPECT_EQ(records.Record(Finished).finished, finishes);
    EXPECT_EQ(records.Record(Finished).started, finishes) << "each finish counted as its start";
    EXPECT_EQ(records.Record(Finished).bestSeconds, 100);
}

// The second program starts while the first holds the kept game: it says so,
// and whatever it does leaves the first one's file alone.
TEST(TwoWindows, TheSecondProgramSaysSoAndLeavesTheFirstOnesKeptGame) {
    App();
    QTemporaryDir home;
    const QString kept = home.filePath(QStringLiteral("data/Kvadrilon/kvadrilon/game.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kept).absolutePath()));
    RememberedGame game;
    game.type = NeighbourhoodType::Six;
    Cell(game.board, 2, 4) = 213;
    game.stock[ChipIndex(213)] = UsedChip;
    ASSERT_EQ(SaveRememberedGame(QFile::encodeName(kept).toStdString(), game), 0);
    const std::string before = EncodeRememberedGame(game);

    QProcessEnvironment folders;
    folders.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    folders.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(folders);
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(KV_GAME_PROGRAM), {QStringLiteral("--lang"), QStringLiteral("en")});
    ASSERT_TRUE(first.waitForStarted(30000));
    // The first one holds the lock once it has read the game.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo::exists(kept + QStringLiteral(".lock")) || first.state() == QProcess::NotRunning; },
        60000));
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();

    const GameProgramReport second =
        RunGameUntilItReports({QStringLiteral("--lang"), QStringLiteral("en")}, folders, "another window");
    EXPECT_TRUE(second.reported);
    EXPECT_TRUE(second.running) << "the second one plays on";
    EXPECT_TRUE(second.error.contains("the game of this window is not kept")) << second.error.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(30000);

    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), before);
    EXPECT_TRUE(QFileInfo(kept).absoluteDir().entryList({QStringLiteral("game-unread-*")}).isEmpty());
}

}  // namespace
}  // namespace kvadrilon::testing
