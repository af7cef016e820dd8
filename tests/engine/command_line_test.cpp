// kvadrilon-cli as a program: --help and --version at either level, wrong
// uses, and file names that are not valid UTF-8.
#include <gtest/gtest.h>

#include "russian_interface.h"

#include <filesystem>
#include <random>
#include <string>

#include "files/position_file.h"
#include "run_program.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

ProgramRun Cli(const std::vector<std::string>& arguments) { return RunProgram(KV_CLI, arguments); }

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
        EXPECT_EQ(run.out.substr(0, c.starts.size()), c.starts) << run.out;
        EXPECT_EQ(run.err, "");
    }
    // The program's usage names every command; a command's help says what it takes.
    const std::string usage = Cli({"--help"}).out;
    EXPECT_NE(usage.find("kvadrilon-cli evaluate FILE.pos"), std::string::npos);
    EXPECT_NE(usage.find("kvadrilon-cli --help | --version"), std::string::npos);
    EXPECT_NE(Cli({"evaluate", "--help"}).out.find("--confirm continue|cancel"), std::string::npos);
}

TEST(CommandLine, AWrongUseShowsTheUsageOnStderrWithStatusTwo) {
    const struct {
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {{}, "kvadrilon-cli: "},
        {{"bogus"}, "kvadrilon-cli: неизвестная команда «bogus»"},
        {{"--bogus"}, "kvadrilon-cli: неизвестная команда «--bogus»"},
        {{"evaluate", "--bogus"}, "kvadrilon-cli evaluate: Unknown option 'bogus'."},
        {{"evaluate", "--help", "--bogus"}, "kvadrilon-cli evaluate: Unknown option 'bogus'."},
        {{"render"}, "kvadrilon-cli render: one position file is needed"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Cli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.problem;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, c.problem.size()), c.problem) << run.err;
        EXPECT_NE(run.err.find("\nusage: kvadrilon-cli "), std::string::npos) << run.err;
    }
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
    EXPECT_EQ(run.out.rfind("{\"variants\": ", 0), 0u) << run.out;
    // The name reaches the file layer unchanged: one byte more is another file.
    const ProgramRun missing = Cli({"evaluate", name + "x", "--cell", "6:1"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "File not found\n");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kvadrilon::testing
