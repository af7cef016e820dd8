// The window played under a tight limit on its address space: the jobs that
// run short of memory or threads break off as not decided, the labels say
// so, and the game goes on; nothing aborts.  The window runs in a child
// process of the test, which limits itself (RLIMIT_AS) a little above what
// it already uses, tighter and tighter, down to nothing more.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QProcess>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>

#include "gui_support.h"
#include "model/rules.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

constexpr char ChildVariable[] = "KV_TEST_ADDRESS_SPACE";
constexpr char BrokeOff[] = "a job broke off";

// The address space the process has mapped now.
std::uint64_t MappedBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// The soft limit, or none: the hard one stays, so it can be lifted again.
bool LimitAddressSpace(std::optional<std::uint64_t> bytes) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0) return false;
    limit.rlim_cur = bytes ? std::min<rlim_t>(*bytes, limit.rlim_max) : limit.rlim_max;
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

bool BrokenOff(WindowFixture& window) {
    return window.LabelText("Label108") == QStringLiteral("Решаемость не установлена") ||
           window.LabelText("Label1").contains(QStringLiteral("не хватило ресурсов"));
}

// A legal move of the position, drawn with the generator: a free chip that
// fits an empty cell; false on a board where none fits.
bool RandomMove(const TForm1& form, std::mt19937& random, int& chip, int& cell) {
    const kvadrilon::Game& game = form.Game();
    std::vector<std::pair<int, int>> moves;
    for (int q = 0; q < 64; ++q) {
        if (Cell(game.Board(), CellX(q), CellY(q)) != 0) continue;
        const TChipSet fits = CandidateChips(game.Neighbourhood(), game.Stock(), game.Board(), CellX(q), CellY(q));
        for (int c = 0; c < 64; ++c)
            if (Contains(fits, c)) moves.emplace_back(c, q);
    }
    if (moves.empty()) return false;
    std::tie(chip, cell) = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
    return true;
}

// Runs in the child only: six chips of a type-6 game laid freely, then with
// the address space limited to what is mapped and a few megabytes more,
// tighter run by run, moves checked live (by repair and search) and taken
// back, and the solve of «Найти решение».
TEST(MemoryLimitChild, PlaysUnderTighterAndTighterLimits) {
    if (!qEnvironmentVariableIsSet(ChildVariable)) GTEST_SKIP() << "runs in a child process";
    WindowFixture window;
    window.Child<QAction>("tip6")->trigger();
    std::mt19937 random(33);
    const TestPosition complete = CompleteBoard(6);
    const auto settle = [&] { return QTest::qWaitFor([&] { return !window.Form().Polling(); }, 300000); };
    const auto play = [&] {
        int chip = 0, cell = 0;
        if (!RandomMove(window.Form(), random, chip, cell)) return false;
        window.ClickChip(chip);
        window.ClickCell("Image1", CellX(cell), CellY(cell));
        return true;
    };
    int brokeOff = 0;
    for (const int megabytes : {64, 16, 4, 2, 1, 0}) {
        window.Key(Qt::Key_F2);  // «Заново»
        // Six chips of a complete board: completable, and a real search
        // to find how.
        std::vector<int> cells(64);
        std::iota(cells.begin(), cells.end(), 0);
        std::shuffle(cells.begin(), cells.end(), random);
        for (int k = 0; k < 6; ++k) {
            window.ClickChip(ChipIndex(Cell(complete.board, CellX(cells[k]), CellY(cells[k]))));
            window.ClickCell("Image1", CellX(cells[k]), CellY(cells[k]));
        }
        ASSERT_TRUE(settle());
        // Moves away from the completion the checks found: each is checked
        // by repairing that completion, then searched, then taken back.
        ASSERT_TRUE(LimitAddressSpace(MappedBytes() + (std::uint64_t{1} << 20) * megabytes));
        bool settled = true;
        for (int move = 0; move < 8 && settled; ++move) {
            if (move == 4) window.Child<QAction>("N14")->trigger();
            else play();
            settled = settle();
            if (BrokenOff(window)) {
                ++brokeOff;
                std::printf("%s at %d MB above what was mapped: «%s» «%s»\n", BrokeOff, megabytes,
                            window.LabelText("Label1").toUtf8().constData(),
                            window.LabelText("Label108").toUtf8().constData());
            }
            if (move != 4) window.Key(Qt::Key_Z, Qt::ControlModifier);  // «Отменить»
            settled = settled && settle();
        }
        ASSERT_TRUE(LimitAddressSpace(std::nullopt));
        ASSERT_TRUE(settled);
    }
    // Whether a job runs short at all depends on what the heap holds free and
    // which thread stacks the system keeps for reuse; none may abort.
    std::printf("%d jobs broke off\n", brokeOff);

    // With the limit lifted the game goes on, and the next check answers.
    window.Press("Button8");  // «Ход»
    while (play()) {
        ASSERT_TRUE(settle());
        if (window.LabelText("Label108") != QStringLiteral("Решаемость не установлена")) break;
    }
    EXPECT_NE(window.LabelText("Label108"), QStringLiteral("Решаемость не установлена"));
}

TEST(MemoryLimit, JobsThatRunShortBreakOffAndTheWindowPlaysOn) {
    App();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    // One heap for every thread: what a job allocates then needs new address
    // space, rather than room that another thread's heap holds in reserve.
    environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(environment);
    // Threads get stacks of the size of the stack limit: small ones, so that
    // the limit meets the jobs' own memory rather than their threads' stacks.
    child.setChildProcessModifier([] {
        const rlimit stack{1 << 20, 1 << 20};
        ::setrlimit(RLIMIT_STACK, &stack);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=MemoryLimitChild.*"), QStringLiteral("--gtest_brief=1")});
    ASSERT_TRUE(child.waitForFinished(600000));
    const QByteArray out = child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "no abort\n" << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString() << child.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains("jobs broke off")) << out.toStdString();
    std::printf("%s", out.constData());
}

}  // namespace
}  // namespace kvadrilon::testing
