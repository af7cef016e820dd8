// How the game program starts: its command line, answered with no display
// where nothing needs one, and a position file named on it (a double-click on
// a .pos file) opened through «Загрузка»'s own load.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include "files/position_file.h"
#include "game_program.h"
#include "gui_support.h"
#include "i18n/language.h"
#include "model/chips.h"
#include "qt/game_command_line.h"
#include "qt/start_position.h"
#include "run_program.h"

#include <sys/resource.h>

namespace kvadrilon::testing {
namespace {

// The start of the game is checked at three depths: the command line is read in this process and
// the resulting GameCommand examined, a start file is opened in the fixture's window, and the
// built program is run as a child whose output and state are watched. The reader takes a flag for
// whether the toolkit has already had its options, and the tests cover both readings. Runs of the
// built program get temporary settings folders, so the user's own settings neither sway the result
// nor change. Limits on threads and file size are set in the child alone.
const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

class GameCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override { App(); }
    // Reading the command line sets the language; the other tests speak Russian.
    void TearDown() override { i18n::SetLanguage(i18n::Language::Russian); }

    // Puts the program's name in front, since the reader expects a full argument list with the
    // name first. With `toolkitStarted` true, an option that is still unknown is an error; with
    // false, help and version are answered but an unknown option is let through, as it may be one
    // of the toolkit's.
    static qt::GameCommand Read(QStringList arguments, bool toolkitStarted = true) {
        arguments.prepend(QStringLiteral("kvadrilon"));
        return qt::ReadGameCommandLine(arguments, toolkitStarted);
    }
};

TEST_F(GameCommandLineTest, StartsWithTheFileAndTheLanguageItNames) {
    struct Case {
        QStringList arguments;
        QString file;
        std::optional<i18n::Language> language;
    } cases[] = {
        {{}, {}, std::nullopt},
        {{QStringLiteral("game.pos")}, QStringLiteral("game.pos"), std::nullopt},
        {{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("/tmp/a b.pos")},
         QStringLiteral("/tmp/a b.pos"),
         i18n::Language::English},
        {{QStringLiteral("--lang=ru")}, {}, i18n::Language::Russian},
    };
    // Without --lang the language stays nullopt rather than becoming Russian, so the caller can
    // tell "not chosen" from a choice. The file name with a space has to come through as one
    // argument, and both spellings, "--lang en" and "--lang=ru", have to work.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const qt::GameCommand command = Read(c.arguments);
        EXPECT_FALSE(command.exit);
        EXPECT_EQ(command.positionFile, c.file);
        EXPECT_EQ(command.language, c.language);
    }
}

TEST_F(GameCommandLineTest, RefusesAWrongUseWithStatus2OnceTheToolkitHasItsOptions) {
    // The four wrong uses are an unknown option, a second file, a language code that does not
    // exist and --lang with no value after it.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--frobnicate")},
          QStringList{QStringLiteral("one.pos"), QStringLiteral("two.pos")},
          QStringList{QStringLiteral("--lang"), QStringLiteral("xx")}, QStringList{QStringLiteral("--lang")}}) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const qt::GameCommand command = Read(arguments);
        EXPECT_EQ(command.exit, 2);
        // A refusal goes to the error text alone, so output piped elsewhere stays empty.
        EXPECT_TRUE(command.output.isEmpty());
        EXPECT_TRUE(command.error.startsWith(QStringLiteral("kvadrilon: "))) << command.error.toStdString();
        EXPECT_TRUE(command.error.contains(QStringLiteral("--help")));
    }
    // Before the toolkit has read -platform and the like, nothing is refused.
    EXPECT_FALSE(
        Read({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("game.pos")}, false).exit);
}

TEST_F(GameCommandLineTest, HelpAndVersionComeInTheChosenLanguage) {
    const qt::GameCommand english =
        Read({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")}, false);
    EXPECT_EQ(english.exit, 0);
    for (const char* option : {"--help", "--version", "--lang", "--instructions-path", ".pos"})
        EXPECT_TRUE(english.output.contains(QLatin1String(option))) << option;
    // One Cyrillic letter anywhere in the English help means that a passage was left untranslated.
    EXPECT_FALSE(english.output.contains(Cyrillic)) << english.output.toStdString();

    // Here --lang follows --help, the reverse of the English case: the help may not be composed
    // until the whole line has been read.
    const qt::GameCommand russian =
        Read({QStringLiteral("--help"), QStringLiteral("--lang"), QStringLiteral("ru")}, false);
    EXPECT_EQ(russian.exit, 0);
    EXPECT_TRUE(russian.output.contains(QStringLiteral("Показать версию")));

    // This process is the test program, so the version is set by hand before the reading. The
    // expected line is the application's name, one space, the version and a newline.
    QCoreApplication::setApplicationVersion(QStringLiteral(KV_PROJECT_VERSION));
    const qt::GameCommand version = Read({QStringLiteral("--version")}, false);
    EXPECT_EQ(version.exit, 0);
    EXPECT_EQ(version.output, QCoreApplication::applicationName() + QStringLiteral(" " KV_PROJECT_VERSION "\n"));
}

// The built program, as a terminal or a packaging tool runs it: no display.
TEST(GameProgram, AnswersHelpAndVersionWithoutADisplay) {
    QTemporaryDir config;
    const auto run = [&](const char* option) {
        // env -u takes both display variables away, and xcb is the X11 platform, which cannot
        // start without a display. An offscreen setting inherited from the test run would hide the
        // fault looked for here: a program that starts its graphics before it answers --help would
        // pass with it, but fails with xcb.
        return RunProgram("/usr/bin/env",
                          {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb",
                           "XDG_CONFIG_HOME=" + config.path().toStdString(), KV_GAME_PROGRAM, "--lang", "en", option});
    };
    const ProgramRun help = run("--help");
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_NE(help.out.find("--instructions-path"), std::string::npos) << help.out;
    const ProgramRun version = run("--version");
    EXPECT_EQ(version.status, 0) << version.err;
    // The whole output is compared, so any extra line on standard output fails the test.
    EXPECT_EQ(version.out, "kvadrilon " KV_PROJECT_VERSION "\n");
}

// The built program hands the file named on its command line to the window.
TEST(GameProgram, ReportsAStartFileThatDoesNotLoadAndStartsTheGame) {
    App();
    QTemporaryDir config;
    // The folder is new, so the file cannot exist. The spaces in its name also check that the path
    // reaches the program in one piece.
    const QString missing = config.filePath(QStringLiteral("no such game.pos"));
    QProcessEnvironment folders;
    folders.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // The path is awaited as the bytes of the file system's encoding. Reading stops once it has
    // been seen, so the words checked below have to come no later than the path in the report.
    const GameProgramReport report = RunGameUntilItReports({QStringLiteral("--lang"), QStringLiteral("en"), missing},
                                                           folders, QFile::encodeName(missing));
    const QByteArray& error = report.error;
    // `reported` is also true when the program simply ended, so it proves little without the
    // checks on `running` and on the text.
    EXPECT_TRUE(report.reported);
    EXPECT_TRUE(report.running) << "the game goes on after the report";
    EXPECT_TRUE(error.contains("kvadrilon: The position in")) << error.toStdString();
}

class StartPositionTest : public ::testing::Test, public WindowFixture {
protected:
    // Only builds a path in the test's temporary folder and creates nothing, which is why
    // "missing.pos" really is missing.
    QString File(const char* name) const { return files_.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir files_;
};

TEST_F(StartPositionTest, OpensTheFileAsALoadThatCanBeUndone) {
    // The braces zero the board, and 0 is an empty cell.
    TBoard board{};
    TStock stock = FullStock();
    Cell(board, 2, 4) = 213;
    // Board and stock have to agree: chip 213 lies at 2,4, so its place in the stock is marked as
    // used.
    stock[ChipIndex(213)] = UsedChip;
    const QString file = File("start game.pos");
    ASSERT_EQ(SavePositionFile(QFile::encodeName(file).toStdString(), board, stock).code, 0);

    qt::OpenStartPosition(Window(), file);
    EXPECT_TRUE(answers.boxes.empty());
    EXPECT_EQ(Cell(Form().Game().Board(), 2, 4), 213);
    EXPECT_EQ(Form().Game().Stock()[ChipIndex(213)], UsedChip);
    EXPECT_FALSE(Form().PositionUnsaved()) << "a loaded file is as it was saved";
    // One Ctrl+Z takes back the whole load: cell 2,4 goes from 213 to 0, and the label names what
    // was undone.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(Form().Game().Board(), 2, 4), 0);
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("Отменено: загрузка позиции"));
}

TEST_F(StartPositionTest, AFileThatDoesNotLoadIsNamedAndTheGameStartsAsUsual) {
    // Two different failures go through the same loop: a file that is not there, and one that
    // opens but holds no position.
    const QString broken = File("broken.pos");
    ASSERT_TRUE(WriteTextFile(broken, "not a position\n"));
    for (const QString& file : {File("missing.pos"), broken}) {
        SCOPED_TRACE(file.toStdString());
        // Cleared on each pass, so that the count of one box below belongs to this file alone.
        answers.boxes.clear();
        qt::OpenStartPosition(Window(), file);
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].icon, QMessageBox::Critical);
        // StartPositionFailure is given no reason here, which yields the opening part of the
        // message. The box has to begin with that part and be longer than it, so the wording of
        // the reason itself is left free.
        EXPECT_TRUE(answers.boxes[0].text.startsWith(qt::StartPositionFailure(file, QString())))
            << answers.boxes[0].text.toStdString();
        EXPECT_GT(answers.boxes[0].text.size(), qt::StartPositionFailure(file, QString()).size()) << "with the reason";
        // A failed load leaves the full stock in place and adds no undo step, so there is nothing
        // for the player to take back.
        EXPECT_EQ(Form().Game().Stock(), FullStock());
        EXPECT_TRUE(Window().isVisible());
        EXPECT_FALSE(Form().Game().CanUndo());
    }
}

}  // namespace
}  // namespace kvadrilon::testing

namespace kvadrilon::testing {
namespace {

// A system that lets the user run fewer threads than the window needs: the
// program says so in words and ends, rather than hang in its painting.
TEST(GameProgram, TooFewProcessSlotsAreRefusedInWords) {
    App();
    QTemporaryDir home;
    QProcessEnvironment folders;
    // Both the data and the settings folder are moved, so no game kept by an earlier run and no
    // saved option takes part.
    folders.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    folders.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const GameProgramReport report =
        RunGameUntilItReports({QStringLiteral("--lang"), QStringLiteral("en")}, folders, "threads", [] {
            // Soft and hard limit are both 4. The lambda runs in the child before the program
            // replaces it, so the test process keeps its own limit while the game inherits this
            // one. The message checked below quotes the same number, so the two change together.
            const rlimit few{4, 4};
            ::setrlimit(RLIMIT_NPROC, &few);
        });
    EXPECT_TRUE(report.reported);
    EXPECT_FALSE(report.running);
    EXPECT_TRUE(report.error.contains("kvadrilon: The system allows at most 4 processes and threads"))
        << report.error.toStdString();
}

// Under a limit on the size of the files it writes, the program's first
// write (the lock beside the kept game) fails and the game goes on: the
// signal of the limit ends nothing.
TEST(GameProgram, AFileSizeLimitFailsTheWritesAndEndsNothing) {
    App();
    QTemporaryDir home;
    const QString kept = home.filePath(QStringLiteral("data/Kvadrilon/kvadrilon/game.txt"));
    // The folders have to exist before the file can be written into them.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kept).absolutePath()));
    // A kept game that cannot be read makes the program say "was not resumed", the text awaited
    // below. It is written here by the test, before any limit applies.
    ASSERT_TRUE(WriteTextFile(kept, "not a game\n"));
    QProcessEnvironment folders;
    folders.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    folders.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const GameProgramReport report =
        RunGameUntilItReports({QStringLiteral("--lang"), QStringLiteral("en")}, folders, "was not resumed", [] {
            // The limit is one byte, so a longer write to a file fails. The system also sends
            // SIGXFSZ, which by default ends the process. Pipes are not counted, so the report on
            // standard error still gets through.
            const rlimit one{1, 1};
            ::setrlimit(RLIMIT_FSIZE, &one);
        });
    EXPECT_TRUE(report.reported);
    // This is the check that matters: a program ended by the signal would also count as
    // `reported`, but it would no longer be running.
    EXPECT_TRUE(report.running) << report.error.toStdString();
}

}  // namespace
}  // namespace kvadrilon::testing
