// What the window keeps survives a kill and a full disk: the kept game and
// the records, written as the window writes them, killed with SIGKILL at
// random points of the writes, always read back whole as the old or the new;
// a disk that takes no more costs one message and leaves the old file whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>
#include <random>
#include <variant>

#include "gui_support.h"
#include "puzzle/remembered_game.h"
#include "qt/kept_game.h"
#include "qt/statistics_settings.h"

namespace kvadrilon::testing {
namespace {

// The folder a writing child works in; set only in the child.
constexpr char FolderVariable[] = "KV_TEST_KILL_FOLDER";
const StatisticsKey Counted{NeighbourhoodType::Eight, Difficulty::Medium};

std::string GameFile(const QString& folder) {
    return QFile::encodeName(folder + QStringLiteral("/game.txt")).toStdString();
}

// The kept game's moves, or -1 when the file does not read as a game.
int KeptMoves(const QString& folder) {
    const RememberedGameRead read = LoadRememberedGame(GameFile(folder));
    if (const auto* game = std::get_if<RememberedGame>(&read)) return game->figures.Moves;
    return -1;
}

// The records as the settings file holds them, read as the program reads them.
std::optional<GameRecord> Records(const QString& folder) {
    QSettings file(folder + QStringLiteral("/settings/Kvadrilon/kvadrilon.conf"), QSettings::IniFormat);
    if (file.status() != QSettings::NoError) return std::nullopt;
    file.beginGroup(QStringLiteral("Statistics"));
    SettingsValues values;
    for (const QString& key : file.allKeys()) values[key.toStdString()] = file.value(key).toString().toStdString();
    return GameStatistics::FromSettings(values).Record(Counted);
}

// Runs in the child only: writes the next kept game and counts the next
// start, over and over, until it is killed.
TEST(KillSafetyChild, WritesUntilKilled) {
    const QString folder = qEnvironmentVariable(FolderVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs in a child process";
    App();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder + QStringLiteral("/settings"));
    RememberedGame game;
    game.type = NeighbourhoodType::Six;
    Cell(game.board, 2, 4) = 213;
    game.stock[ChipIndex(213)] = UsedChip;
    game.figures.Moves = std::max(0, KeptMoves(folder));
    qt::StatisticsKeeper keeper;
    std::printf("writing\n");
    std::fflush(stdout);
    for (;;) {
        ++game.figures.Moves;
        ASSERT_EQ(SaveRememberedGame(GameFile(folder), game), 0);
        keeper.RecordStarted(Counted);
    }
}

TEST(KillSafety, WhatAKilledWriteLeavesReadsAsTheOldOrTheNew) {
    App();
    QTemporaryDir folder;
    std::mt19937 random(209);
    constexpr int kills = 209;
    int moves = 0, started = 0;
    for (int k = 0; k < kills; ++k) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(FolderVariable), folder.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=KillSafetyChild.*"), QStringLiteral("--gtest_brief=1")});
        ASSERT_TRUE(child.waitForStarted(30000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return child.canReadLine() || child.waitForReadyRead(100); }, 60000))
            << "the child never started writing";
        // A random point of the writes that follow.
        ::usleep(std::uniform_int_distribution<int>(0, 120000)(random));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(30000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "killed while it wrote";

        const int kept = KeptMoves(folder.path());
        ASSERT_GE(kept, moves) << "kill " << k << ": the old game or a newer one";
        moves = kept;
        const std::optional<GameRecord> records = Records(folder.path());
        ASSERT_TRUE(records) << "kill " << k;
        ASSERT_GE(records->started, started) << "kill " << k << ": the old records or newer ones";
        started = records->started;
    }
    EXPECT_GT(moves, 0);
    EXPECT_GT(started, 0);
    std::printf("%d kills: %d games written, %d starts counted\n", kills, moves, started);
}

// Standard error of this process, into a pipe (which no file-size limit
// cuts) for as long as it lives.
class CapturedError {
public:
    CapturedError() : saved_(::dup(2)) {
        std::fflush(stderr);
        if (::pipe(pipe_) == 0) ::dup2(pipe_[1], 2);
    }
    ~CapturedError() { Release(); }
    QByteArray Release() {
        if (saved_ < 0) return said_;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
        ::close(pipe_[1]);
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipe_[0], buffer, sizeof buffer)) > 0;) said_.append(buffer, n);
        ::close(pipe_[0]);
        return said_;
    }

private:
    int saved_;
    int pipe_[2] = {-1, -1};
    QByteArray said_;
};

class FullDiskTest : public ::testing::Test, public WindowFixture {
protected:
    void TearDown() override { Window().KeepGameIn(QString()); }
    QString File() const { return files_.filePath(QStringLiteral("game.txt")); }
    void LayApart(int k) {
        ClickChip(k);
        ClickCell("Image1", 2 * (k % 4), 2 * (k / 4));
    }

private:
    QTemporaryDir files_;
};

// Under a file-size limit smaller than a kept game, every later write of it
// fails: one message on stderr, and the file written before stays whole.
TEST_F(FullDiskTest, AWriteThatFailsCostsOneMessageAndLeavesTheOldFileWhole) {
    qt::KeptGame& kept = Window().KeepGameIn(File());
    kept.StartGame(false);
    for (int k = 0; k < qt::KeptGame::ChangesBetweenWrites; ++k) LayApart(k);
    const RememberedGameRead read = LoadRememberedGame(QFile::encodeName(File()).toStdString());
    ASSERT_TRUE(std::holds_alternative<RememberedGame>(read));
    const RememberedGame before = std::get<RememberedGame>(read);

    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{100, limit.rlim_max};
    CapturedError error;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int k = qt::KeptGame::ChangesBetweenWrites; k < 3 * qt::KeptGame::ChangesBetweenWrites; ++k) LayApart(k);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, signal);
    const QByteArray said = error.Release();

    EXPECT_EQ(said.count("kvadrilon: "), 1) << said.toStdString();
    EXPECT_TRUE(said.contains("File too large")) << said.toStdString();
    const RememberedGameRead after = LoadRememberedGame(QFile::encodeName(File()).toStdString());
    ASSERT_TRUE(std::holds_alternative<RememberedGame>(after));
    EXPECT_EQ(std::get<RememberedGame>(after), before);
    EXPECT_EQ(QDir(QFileInfo(File()).absolutePath()).entryList(QDir::Files).size(), 2) << "the game and its lock";
}

}  // namespace
}  // namespace kvadrilon::testing
