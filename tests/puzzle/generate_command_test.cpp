// kvadrilon-cli generate, run as a program: the same puzzle as the library
// makes, as JSON with exactly its keys and as a position file, and the exit
// status 2 for every bad argument.
#include <gtest/gtest.h>

#include "russian_interface.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "cli_command.h"
#include "files/position_file.h"
#include "puzzle/puzzle.h"

namespace kvadrilon::testing {
namespace {

CliResult RunCli(const std::string& arguments) { return RunCliCommand("generate", arguments); }

// Writes a cell as column:row, both counted from 1, so x = 3 and y = 1 become 4:2.
std::string CellText(int cell) { return std::to_string(CellX(cell) + 1) + ":" + std::to_string(CellY(cell) + 1); }

// The neutral cells, figures and grade are literals, so a change in what the generator makes for
// number 2024 fails here even if the library and the program still agree.
TEST(GenerateCommand, JsonHoldsTheLibrarysPuzzle) {
    const Puzzle p = MakePuzzle({NeighbourhoodType::Six, Difficulty::Medium, 2024});
    const CliResult r = RunCli("--neighbourhood 6 --difficulty medium --number 2024 --json");
    ASSERT_EQ(r.status, 0);
    std::string expected = "{\"type\": 6, \"difficulty\": \"medium\", \"number\": 2024, \"givens\": [";
    // The givens are expected in the order of givenCells, so their order in the JSON is checked as
    // well as their contents.
    for (std::size_t k = 0; k < p.givenCells.size(); ++k)
        expected += std::string(k ? ", " : "") + "{\"cell\": \"" + CellText(p.givenCells[k]) +
                    "\", \"chip\": " + std::to_string(Cell(p.board, CellX(p.givenCells[k]), CellY(p.givenCells[k]))) +
                    "}";
    // The three figures cover the board: 26 + 2 + 36 = 64. The expected text stops at generate_ns
    // because the time taken differs from run to run.
    expected +=
        "], \"neutral_cells\": [\"4:2\", \"4:4\"], \"figures\": {\"givens\": 26, \"neutral_cells\": 2, "
        "\"open_cells\": 36}, \"grade\": \"partner\", \"completions\": 1, \"generate_ns\": ";
    EXPECT_EQ(r.output.substr(0, expected.size()), expected);
    // The only line break is the last character, so the whole object stands on one line.
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1);
    EXPECT_EQ(r.output.substr(r.output.size() - 2), "}\n");
}

TEST(GenerateCommand, WritesTheStartPositionAndPrintsTheBoard) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kv-generate-" + std::to_string(std::random_device{}()) + ".pos"))
            .string();
    const CliResult r = RunCli("--lang ru --neighbourhood 8 --difficulty hard --number 999999 --output " + path);
    ASSERT_EQ(r.status, 0);
    const Puzzle p = MakePuzzle({NeighbourhoodType::Eight, Difficulty::Hard, 999999});
    std::ifstream in(path, std::ios::binary);
    std::stringstream written;
    // The file is read into memory and removed before the comparisons.
    written << in.rdbuf();
    std::filesystem::remove(path);
    EXPECT_EQ(written.str(), EncodePosition(p.board, p.stock));
    EXPECT_EQ(r.output.substr(0, r.output.find('\n')), "Задача 8 · трудная · №999999");
    // The top row of the board: column by column, 0 for an open cell.
    std::string top;
    // Each number is set right-aligned in three places with a space between, so an open cell is
    // two spaces and a 0, and the row is 8 * 3 + 7 = 31 characters. The padding relies on no value
    // being longer than three characters, as 3 - v.size() is unsigned.
    for (int x = 0; x < 8; ++x) {
        const std::string v = std::to_string(Cell(p.board, x, 0));
        top += (x ? " " : "") + std::string(3 - v.size(), ' ') + v;
    }
    EXPECT_EQ(r.output.substr(r.output.find('\n') + 1, top.size()), top);
}

TEST(GenerateCommand, BadArgumentsEndWithStatusTwo) {
    // The numbers 0 and 1000000 lie just outside the accepted range, whose upper end 999999 is
    // used above. Names are matched with their case, so Easy is refused, and expert is refused for
    // neighbourhood 8.
    for (const char* arguments : {
             "",
             "--difficulty easy --number 5",
             "--neighbourhood 6 --number 5",
             "--neighbourhood 6 --difficulty easy",
             "--neighbourhood 5 --difficulty easy --number 5",
             "--neighbourhood 6 --difficulty extreme --number 5",
             "--neighbourhood 6 --difficulty Easy --number 5",
             "--neighbourhood 6 --difficulty easy --number 0",
             "--neighbourhood 6 --difficulty easy --number 1000000",
             "--neighbourhood 6 --difficulty easy --number +5",
             "--neighbourhood 6 --difficulty easy --number 5x",
             "--neighbourhood 6 --difficulty easy --number -5",
             "--neighbourhood 6 --difficulty easy --number 5 extra",
             "--neighbourhood 6 --difficulty easy --number 5 --colour red",
             "--neighbourhood 8 --difficulty expert --number 5",
         })
        EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
}

// The arguments are good and only the writing fails, hence status 1 where a bad argument gives 2.
// The test relies on that folder not existing.
TEST(GenerateCommand, AnUnwritableOutputEndsWithStatusOne) {
    EXPECT_EQ(RunCli("--neighbourhood 4 --difficulty easy --number 1 --output /nonexistent-folder/p.pos").status, 1);
}

}  // namespace
}  // namespace kvadrilon::testing

namespace kvadrilon::testing {
namespace {

// An output that cannot be written (a full disk behind standard output) is
// said in words and ends with status 1, whatever the command printed.
TEST(CommandLine, StandardOutputThatCannotBeWrittenIsAFailure) {
    for (const char* arguments :
         {"generate --neighbourhood 4 --difficulty easy --number 1",
          "generate --neighbourhood 8 --difficulty hard --number 7 --json", "--help", "--version", "generate --help"}) {
        SCOPED_TRACE(arguments);
        // The order of the redirections matters: standard error is first joined to the pipe, and
        // only then is standard output sent to /dev/full, where writes fail as on a full disk. The
        // other way round, the error message would go to /dev/full as well.
        const std::string line = std::string(KV_CLI) + " --lang en " + arguments + " 2>&1 >/dev/full";
        FILE* pipe = popen(line.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string error;
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) error.append(buffer, n);
        // pclose waits for the command and returns a wait status, not the exit status. WEXITSTATUS
        // has a meaning only once WIFEXITED has shown a normal exit.
        const int status = pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        // The system's words for the error, in the locale's language; no number.
        EXPECT_EQ(error.rfind("kvadrilon-cli: the standard output could not be written: ", 0), 0u) << error;
        EXPECT_EQ(error.find_first_of("0123456789"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace kvadrilon::testing
