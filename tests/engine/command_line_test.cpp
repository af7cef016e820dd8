// kvadrilon-cli as a program: --help and --version at either level, wrong
// uses, and file names that are not valid UTF-8.
#include <gtest/gtest.h>

#include <fstream>

#include "russian_interface.h"

#include <filesystem>
#include <random>
#include <string>

#include "files/position_file.h"
#include "run_program.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

// Starts the program anew for each call and collects its status and both output streams. The run
// sees the environment as the test has set it by then, which the language tests below depend on.
ProgramRun Cli(const std::vector<std::string>& arguments) { return RunProgram(KV_CLI, arguments); }

// Help is answered before the other arguments are judged: evaluate needs neither its file nor its
// cell for it, and the cell 9:9, refused in a real run, does no harm beside -h. At command level
// --version still gives the program's name and number, not the command's.
TEST(CommandLine, HelpAndVersionAnswerOnStdoutWithStatusZero) {
    const struct {
        std::vector<std::string> arguments;
        std::string starts;
    } cases[] = {
        {{"--help"}, "usage: kvadrilon-cli render FILE.pos"},
        {{"-h"}, "usage: kvadrilon-cli render FILE.pos"},
        {{"--version"}, "kvadrilon-cli 1.0.0\n"},
        {{"evaluate", "--help"}, "usage: kvadrilon-cli evaluate FILE.pos --cell C:R"},
        {{"evaluate", "-h", "--cell", "9:9"}, "usage: kvadrilon-cli evaluate FILE.pos --cell C:R"},
        {{"evaluate", "--version"}, "kvadrilon-cli 1.0.0\n"},
        {{"render", "--help"}, "usage: kvadrilon-cli render FILE.pos"},
        {{"render", "--version"}, "kvadrilon-cli 1.0.0\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Cli(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments[0] << " " << run.err;
        // Compares the beginning alone, so the rest of a help text can change freely. Output
        // shorter than the expected start is no error for substr and simply compares unequal.
        EXPECT_EQ(run.out.substr(0, c.starts.size()), c.starts) << run.out;
        EXPECT_EQ(run.err, "");
    }
    // The program's usage names every command; a command's help says what it takes.
    const std::string usage = Cli({"--help"}).out;
    EXPECT_NE(usage.find("kvadrilon-cli evaluate FILE.pos"), std::string::npos);
    EXPECT_NE(usage.find("kvadrilon-cli --help | --version"), std::string::npos);
    EXPECT_NE(Cli({"evaluate", "--help"}).out.find("--confirm continue|cancel"), std::string::npos);
}

// An unknown option outranks --help: evaluate with --help and --bogus is refused, while a bad
// value beside -h in the test above is not. No --lang is given, so the Russian texts come from the
// environment of the run.
TEST(CommandLine, AWrongUseShowsTheUsageOnStderrWithStatusTwo) {
    const struct {
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {{}, "kvadrilon-cli: "},
        {{"bogus"}, "kvadrilon-cli: неизвестная команда «bogus»"},
        {{"--bogus"}, "kvadrilon-cli: неизвестная команда «--bogus»"},
        {{"evaluate", "--bogus"}, "kvadrilon-cli evaluate: неизвестный параметр «bogus»\n"},
        {{"evaluate", "--help", "--bogus"}, "kvadrilon-cli evaluate: неизвестный параметр «bogus»\n"},
        {{"render"}, "kvadrilon-cli render: нужен один файл позиции\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Cli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.problem;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, c.problem.size()), c.problem) << run.err;
        // The newline in front makes sure that the usage starts on a line of its own, after the
        // problem.
        EXPECT_NE(run.err.find("\nusage: kvadrilon-cli "), std::string::npos) << run.err;
    }
}

// Each problem as Russian and as English; --lang comes first or last.
TEST(CommandLine, AWrongUseIsToldInTheLanguageOfTheRun) {
    // Nothing here creates a.pos, and still the status is 2 and not 1: the arguments are judged
    // before the file is opened. Several values lie just outside their range, such as column 9 of
    // 8 and the number 0 where counting starts at 1.
    const struct {
        std::vector<std::string> arguments;
        std::string russian, english;
    } cases[] = {
        {{}, "kvadrilon-cli: не указана команда", "kvadrilon-cli: no command given"},
        {{"evaluate", "--bogus"},
         "kvadrilon-cli evaluate: неизвестный параметр «bogus»",
         "kvadrilon-cli evaluate: unknown option “bogus”"},
        {{"render", "--bogus", "-q"},
         "kvadrilon-cli render: неизвестные параметры: bogus, q",
         "kvadrilon-cli render: unknown options: bogus, q"},
        {{"evaluate", "a.pos", "--cell"},
         "kvadrilon-cli evaluate: после «--cell» не указано значение",
         "kvadrilon-cli evaluate: no value after “--cell”"},
        {{"solve", "a.pos", "--json=yes"},
         "kvadrilon-cli solve: параметр «--json» не принимает значения",
         "kvadrilon-cli solve: “--json” takes no value"},
        {{"solve"}, "kvadrilon-cli solve: нужен один файл позиции", "kvadrilon-cli solve: one position file is needed"},
        {{"render", "a.pos", "--board", "b.png"},
         "kvadrilon-cli render: нужны оба параметра, --board и --stock",
         "kvadrilon-cli render: both --board and --stock are needed"},
        {{"render", "a.pos", "--board", "", "--stock", "s.png"},
         "kvadrilon-cli render: имя файла для картинки пусто",
         "kvadrilon-cli render: an output file name is empty"},
        {{"evaluate", "a.pos"},
         "kvadrilon-cli evaluate: нужен параметр --cell",
         "kvadrilon-cli evaluate: --cell is needed"},
        {{"evaluate", "a.pos", "--cell", "9:1"},
         "kvadrilon-cli evaluate: клетка — столбец:строка, каждое от 1 до 8, а не «9:1»",
         "kvadrilon-cli evaluate: the cell is column:row, each 1 to 8, not “9:1”"},
        {{"evaluate", "a.pos", "--cell", "1:1", "--depth", "five"},
         "kvadrilon-cli evaluate: глубина — целое число, а не «five»",
         "kvadrilon-cli evaluate: the depth is a whole number, not “five”"},
        {{"evaluate", "a.pos", "--cell", "1:1", "--confirm", "maybe"},
         "kvadrilon-cli evaluate: ответ — continue или cancel, а не «maybe»",
         "kvadrilon-cli evaluate: the answer is continue or cancel, not “maybe”"},
        {{"evaluate", "a.pos", "--cell", "1:1", "--repeat", "0"},
         "kvadrilon-cli evaluate: число повторов — от 1 до 1000000, а не «0»",
         "kvadrilon-cli evaluate: the repeat count is 1 to 1000000, not “0”"},
        {{"evaluate", "a.pos", "--cell", "1:1", "--threads", "2000"},
         "kvadrilon-cli evaluate: число потоков — от 1 до 1024, а не «2000»",
         "kvadrilon-cli evaluate: the thread count is 1 to 1024, not “2000”"},
        {{"solve", "a.pos", "--neighbourhood", "5"},
         "kvadrilon-cli solve: тип соседства — 4, 6 или 8, а не «5»",
         "kvadrilon-cli solve: the neighbourhood type is 4, 6 or 8, not “5”"},
        {{"generate", "--neighbourhood", "4", "--difficulty", "easy"},
         "kvadrilon-cli generate: нужен параметр --number",
         "kvadrilon-cli generate: --number is needed"},
        {{"generate", "extra"},
         "kvadrilon-cli generate: лишний аргумент «extra»",
         "kvadrilon-cli generate: unexpected argument “extra”"},
        {{"generate", "--neighbourhood", "5", "--difficulty", "easy", "--number", "1"},
         "kvadrilon-cli generate: тип соседства — 4, 6 или 8, а не «5»",
         "kvadrilon-cli generate: the neighbourhood type is 4, 6 or 8, not “5”"},
        {{"generate", "--neighbourhood", "4", "--difficulty", "fiendish", "--number", "1"},
         "kvadrilon-cli generate: трудность — easy, medium или hard, а не «fiendish»",
         "kvadrilon-cli generate: the difficulty is easy, medium or hard, not “fiendish”"},
        {{"generate", "--neighbourhood", "4", "--difficulty", "easy", "--number", "0"},
         "kvadrilon-cli generate: номер задачи — от 1 до 999999, а не «0»",
         "kvadrilon-cli generate: the puzzle number is 1 to 999999, not “0”"},
        // The solver waits at most 10^9 seconds: a longer limit is refused with that bound.
        {{"solve", "a.pos", "--time-limit", "1e308"},
         "kvadrilon-cli solve: предел времени — число секунд от 0 до 1000000000, а не «1e308»",
         "kvadrilon-cli solve: the time limit is a number of seconds from 0 to 1000000000, not “1e308”"},
    };
    for (const auto& c : cases) {
        // Russian runs first, then English, on the same case.
        for (const bool english : {false, true}) {
            // A copy for each run, since the case is const and the language option must not pile
            // up.
            std::vector<std::string> arguments = c.arguments;
            // The two runs also cover both spellings and both places: two arguments before the
            // command, or one joined argument at the very end. In the Russian run of the case that
            // ends in --cell, --lang=ru follows it directly and must not be taken for the cell's
            // value.
            if (english) arguments.insert(arguments.begin(), {"--lang", "en"});
            else arguments.push_back("--lang=ru");
            const std::string& problem = english ? c.english : c.russian;
            const ProgramRun run = Cli(arguments);
            EXPECT_EQ(run.status, 2) << problem;
            // One character more than the problem is compared, the line break, so the message must
            // end there and not merely begin as expected.
            EXPECT_EQ(run.err.substr(0, problem.size() + 1), problem + "\n") << run.err;
        }
    }
    EXPECT_NE(Cli({"--lang", "ru"}).err.find("--lang CODE: язык текстов, ru или en"), std::string::npos);
    EXPECT_NE(Cli({"--lang", "en"}).err.find("--lang CODE: the language of the texts, ru or en"), std::string::npos);
}

// The code xx cannot choose a language for its own refusal, so the message falls back to the one
// the run would have without --lang.
TEST(CommandLine, AnUnknownLanguageIsToldInTheLanguageTheRunWouldHaveHad) {
    // No settings file of the player's chooses a language: the locale's, Russian, decides.
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("kv-settings-" + std::to_string(std::random_device{}()));
    // The folder is never created, so the program finds no settings there. The remove_all at the
    // end then has nothing to delete, which is not an error.
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", settings.c_str(), 1), 0);
    const ProgramRun run = Cli({"solve", "a.pos", "--lang", "xx"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "kvadrilon-cli: --lang: нет языка «xx»; есть ru, en");
    std::filesystem::remove_all(settings);
}

// A repeat is refused even where it changes nothing, as with --json twice or --lang en twice. The
// message names the option, so each case expects its own.
TEST(CommandLine, AnOptionGivenTwiceIsRefusedByName) {
    const struct {
        std::vector<std::string> arguments;
        std::string first;
    } cases[] = {
        {{"generate", "--neighbourhood", "4", "--difficulty", "easy", "--number", "1", "--number", "2"},
         "kvadrilon-cli generate: option --number is given more than once"},
        {{"render", "a.pos", "--board", "b.png", "--stock", "s.png", "--board", "c.png"},
         "kvadrilon-cli render: option --board is given more than once"},
        {{"evaluate", "a.pos", "--cell", "1:1", "--depth", "2", "--depth", "3"},
         "kvadrilon-cli evaluate: option --depth is given more than once"},
        {{"solve", "a.pos", "--json", "--json"}, "kvadrilon-cli solve: option --json is given more than once"},
        // Told, as an unknown language is, in the system's language.
        {{"--lang", "en", "solve", "a.pos", "--lang", "en"},
         "kvadrilon-cli: параметр --lang указан больше одного раза"},
    };
    // Taken by value, because the arguments are edited below.
    for (auto c : cases) {
        c.arguments.insert(c.arguments.begin(), {"--lang=en"});
        // The last case brings its own --lang in front. With the added option it would be
        // --lang=en, --lang, en and so on, three languages in all, so the added one is taken out
        // again and the case runs as written.
        if (c.arguments[1] == "--lang") c.arguments.erase(c.arguments.begin());
        const ProgramRun run = Cli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.first;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.first);
        EXPECT_NE(run.err.find("usage: kvadrilon-cli"), std::string::npos) << run.err;
    }
}

// The language of the texts is the system's unless --lang says otherwise,
// whatever the game's menu has chosen.
TEST(CommandLine, TheLanguageIsTheSystemsNotTheGamesChoice) {
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("kv-settings-" + std::to_string(std::random_device{}()));
    // Puts a settings file that chooses English where XDG_CONFIG_HOME will point. If the program
    // heeded it, the run under the Russian locale would answer in English and fail.
    std::filesystem::create_directories(settings / "Kvadrilon");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program starts.
    std::ofstream(settings / "Kvadrilon" / "kvadrilon.conf") << "[General]\nLanguage=en\n";
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", settings.c_str(), 1), 0);
    const char* const before = std::getenv("LC_ALL");
    // The text is copied because setenv may invalidate what getenv returned. After the loop the
    // old pointer is tested for null but no longer read.
    const std::string kept = before ? before : "";
    for (const char* locale : {"ru_RU.UTF-8", "en_GB.UTF-8"}) {
        ASSERT_EQ(::setenv("LC_ALL", locale, 1), 0);
        const ProgramRun run = Cli({"solve"});
        EXPECT_EQ(run.status, 2);
        // The first letter of the locale, r or e, picks the expected text.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), locale[0] == 'r'
                                                             ? "kvadrilon-cli solve: нужен один файл позиции"
                                                             : "kvadrilon-cli solve: one position file is needed")
            << locale;
    }
    // A variable that was not set is removed again and not left empty, so later runs see the
    // environment as it was.
    if (before) ::setenv("LC_ALL", kept.c_str(), 1);
    else ::unsetenv("LC_ALL");
    std::filesystem::remove_all(settings);
}

// The arguments are right and the folder is missing, so the status is 1. The whole of stderr is
// compared: unlike after a wrong use, no usage may follow the message.
TEST(CommandLine, AFileThatCannotBeWrittenIsNamedWithItsError) {
    const ProgramRun run = Cli({"generate", "--neighbourhood", "4", "--difficulty", "easy", "--number", "1", "--output",
                                "/nonexistent/p.pos"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kvadrilon-cli generate: не удалось записать /nonexistent/p.pos: File not found\n");
}

// The search's question is the game's text, and comes in the run's language.
TEST(CommandLine, TheConfirmationIsAskedInTheLanguageOfTheRun) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("kv-ask-" + std::to_string(std::random_device{}()) + ".pos"))
            .string();
    TestPosition p = CompleteBoard(4);
    // Lifts 40 to 63, which is 24 of the 64, and leaves 40 chips on the board.
    for (int c = 40; c < 64; ++c) Lift(p, {c});
    ASSERT_EQ(SavePositionFile(file, p.board, p.stock).code, 0);
    const ProgramRun run =
        Cli({"evaluate", file, "--cell", "6:1", "--depth", "30", "--confirm", "cancel", "--lang", "en"});
    // Removed before the first check on the run, so that a failed assertion does not leave the
    // file behind. The output is already in run.
    std::filesystem::remove(file);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::size_t start = run.out.find("confirmation (cancel): ");
    // Has to stop the test here: substr with npos as its start would throw.
    ASSERT_NE(start, std::string::npos) << run.out;
    // The question may run over several lines, so it is cut at the line that begins with "search:
    // ". Should that line be absent, the length becomes very large and substr takes the rest of
    // the output.
    const std::string question = run.out.substr(start, run.out.find("\nsearch: ", start) - start);
    EXPECT_NE(question.find("55000"), std::string::npos) << question;
    // Cyrillic letters are two bytes in UTF-8, the first 0xD0 or 0xD1.
    EXPECT_EQ(question.find_first_of("\xD0\xD1"), std::string::npos) << question;
}

TEST(CommandLine, AFileNameThatIsNotUtf8IsOpenedAsGiven) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kv-names-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    TestPosition p = CompleteBoard(4);
    for (int c = 40; c < 64; ++c) Lift(p, {c});
    // Latin-1 "é", a lone continuation byte, an encoded surrogate.
    const std::string name = (folder / "partie-\xe9-\x80-\xed\xa0\x80.pos").string();
    ASSERT_EQ(SavePositionFile(name, p.board, p.stock).code, 0);
    const ProgramRun run = Cli({"evaluate", name, "--cell", "6:1", "--depth", "2", "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    // rfind from position 0 can match at the very beginning only, so nothing may be printed before
    // the JSON.
    EXPECT_EQ(run.out.rfind("{\"variants\": ", 0), 0u) << run.out;
    // The name reaches the file layer unchanged: one byte more is another file.
    const ProgramRun missing = Cli({"evaluate", name + "x", "--cell", "6:1"});
    EXPECT_EQ(missing.status, 1);
    // In the message each byte that is not valid UTF-8 becomes one U+FFFD: one for E9, one for 80
    // and three for ED A0 80, five in all. The text on stderr thus stays valid while the file is
    // looked up by its original bytes.
    EXPECT_EQ(missing.err, "kvadrilon-cli evaluate: не удалось загрузить " + folder.string() +
                               "/partie-\uFFFD-\uFFFD-\uFFFD\uFFFD\uFFFD.posx: File not found\n");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kvadrilon::testing
