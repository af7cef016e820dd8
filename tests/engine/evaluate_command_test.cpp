// kvadrilon-cli evaluate, run as a program: the JSON answer and its keys, the
// refusals, and the exit codes for a broken file and bad arguments.
#include <gtest/gtest.h>

#include "russian_interface.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "cli_command.h"
#include "engine/search.h"
#include "files/position_file.h"
#include "model/rules.h"
#include "quiet_host.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

using Result = CliResult;

Result RunCli(const std::string& arguments) { return RunCliCommand("evaluate", arguments); }

using EvaluateCommand = PositionFileTest;

// Runs the command, then the same search in this process, and builds the expected JSON from the
// second. Lifting cells 40 to 63 opens the last three columns, and 6:1 is cell 40, the first of
// them.
TEST_F(EvaluateCommand, JsonHoldsExactlyTheListedKeysAndTheSearchResults) {
    TestPosition p = CompleteBoard(4);
    for (int c = 40; c < 64; ++c) Lift(p, {c});
    const std::string file = Save("mid", p);
    const Result r = RunCli(file + " --cell 6:1 --depth 8 --json");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_EQ(r.output.back(), '\n');
    // The first line break is also the last character, so the whole answer stands on one line.
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1);  // one line

    QuietHost host;
    SearchOutput out;
    // The command line and the proposal count cells from 1, the request from 0: 6:1 is Column 5,
    // Row 0. Neighbourhood is left alone here and on the command line, so this also needs both
    // defaults to agree.
    out.ProposedColumn = 6;
    out.ProposedRow = 1;
    SearchRequest request;
    request.Board = p.board;
    request.Stock = p.stock;
    request.Column = 5;
    request.Row = 0;
    request.Depth = 8;
    SearchChains(host, request, out);

    std::string results = "\"results\": [";
    for (int k = 0; k < 64; ++k) results += (k ? ", " : "") + std::to_string(out.ChipResults[k]);
    std::string chain = "\"chain\": [";
    // The chain is read from index 1 and ends at the first empty set. Of each set only the lowest
    // chip is printed, as its three-digit code.
    for (int s = 1; s < 64 && out.ChainSets[s] != 0; ++s)
        chain += std::string(s > 1 ? ", " : "") + "{\"cell\": " + std::to_string(out.ChainCells[s]) +
                 ", \"chip\": " + std::to_string(ChipCode(LowestChip(out.ChainSets[s]))) + "}";
    // One unbroken prefix, so the order of the keys and the spacing are checked along with the
    // values.
    const std::string expectedStart = "{\"variants\": " + std::to_string(out.VariantCount) + ", \"proposed\": \"" +
                                      std::to_string(out.ProposedColumn) + ":" + std::to_string(out.ProposedRow) +
                                      "\", " + results + "], \"grid\": [";
    EXPECT_EQ(r.output.substr(0, expectedStart.size()), expectedStart);
    // Searching for the chain together with what follows it proves that the chain ends there and
    // that this search asked no question.
    EXPECT_NE(r.output.find(chain + "], \"confirmation\": null, \"progress\": "), std::string::npos) << r.output;
    // Only the key is looked for, since the time changes from run to run.
    EXPECT_NE(r.output.find(", \"search_ns\": "), std::string::npos);
    EXPECT_NE(r.output.find("\"grid\": [\"x\", "), std::string::npos);
}

// The same position as above, but depth 30 makes the search large enough to ask. Without --confirm
// the answer is to continue.
TEST_F(EvaluateCommand, ConfirmationIsReportedWithItsAnswer) {
    TestPosition p = CompleteBoard(4);
    for (int c = 40; c < 64; ++c) Lift(p, {c});
    const std::string file = Save("confirm", p);
    const Result go = RunCli(file + " --cell 6:1 --depth 30 --json");
    // The backslashes are doubled because the JSON holds the line break as the escapes \r\n, not
    // as real control characters. The second line of the question is indented by 40 spaces.
    EXPECT_NE(
        go.output.find("\"confirmation\": {\"text\": \"Программе необходимо просчитать более 55000 вариантов.\\r\\n" +
                       std::string(40, ' ') + "Хотите продолжать?\", \"answer\": \"continue\"}"),
        std::string::npos)
        << go.output;
    const Result stop = RunCli(file + " --cell 6:1 --depth 30 --json --confirm cancel");
    EXPECT_NE(stop.output.find("\"answer\": \"cancel\""), std::string::npos);
    EXPECT_NE(stop.output.find("\"grid\": [\"x\", \"x\""), std::string::npos);
}

TEST_F(EvaluateCommand, RefusalsAndFailures) {
    const std::string empty = Save("empty", TestPosition{});
    TestPosition p = CompleteBoard(6);
    Lift(p, {12});
    const std::string one = Save("one", p);
    struct Case {
        std::string arguments;
        int status;
        std::string output;
    };
    // A request the engine refuses is still an answer: exit code 0 and a JSON line. An unreadable
    // file gives 1 and bad arguments 2, both with no output. Depth 0 and depth "five" show the
    // difference: the first is a number and is refused, the second is not a number at all.
    const Case cases[] = {
        {empty + " --cell 1:1 --json", 0, "{\"refused\": \"empty board\"}\n"},
        {one + " --cell 1:1 --depth 0 --json", 0, "{\"refused\": \"depth\"}\n"},
        {one + " --cell 1:1 --depth -3 --json", 0, "{\"refused\": \"depth\"}\n"},
        {"/nonexistent/kv.pos --cell 1:1", 1, ""},
        {one + " --cell 9:1", 2, ""},
        {one + " --cell 1-1", 2, ""},
        {one + " --depth 3", 2, ""},
        {one + " --cell 1:1 --depth five", 2, ""},
        {one + " --cell 1:1 --neighbourhood 5", 2, ""},
        {one + " --cell 1:1 --confirm maybe", 2, ""},
        {one + " --cell 1:1 --repeat 0", 2, ""},
        {"--cell 1:1", 2, ""},
    };
    // EXPECT rather than ASSERT, so one wrong case does not hide those after it; the arguments
    // name the case.
    for (const Case& c : cases) {
        const Result r = RunCli(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments;
        EXPECT_EQ(r.output, c.output) << c.arguments;
    }
}

TEST_F(EvaluateCommand, TextShowsTheGridAsTheWindowLaysItOut) {
    TestPosition p = CompleteBoard(8);
    // Leaves one open cell, 8:8, and its own chip as the only one in the stock, so just one place
    // in the grid can hold a result.
    Lift(p, {63});
    const std::string file = Save("last", p);
    const Result r = RunCli(file + " --cell 8:8 --depth 3 --repeat 3");
    ASSERT_EQ(r.status, 0);
    // Chip k shows in column k div 8, row k mod 8: the one result sits where
    // the chip of cell 63 (444 or whichever) has its stock place.
    const int chip = ChipIndex(Cell(CompleteBoard(8).board, 7, 7));
    // Each step moves past one line break, so after CellY(chip) steps lineStart is at the chip's
    // row.
    std::size_t lineStart = 0;
    for (int row = 0; row < CellY(chip); ++row) lineStart = r.output.find('\n', lineStart) + 1;
    const std::string line = r.output.substr(lineStart, r.output.find('\n', lineStart) - lineStart);
    // Every grid column is five characters wide. Chip 63, for example, would be in column 7 of row
    // 7, at offset 35.
    EXPECT_EQ(line.substr(5 * CellX(chip), 5), "  Yes") << r.output;
    EXPECT_NE(r.output.find("variants: 0\nproposed: 8:8\nchain: 8:8=" +
                            std::to_string(Cell(CompleteBoard(8).board, 7, 7)) + "\n"),
              std::string::npos)
        << r.output;
}

}  // namespace
}  // namespace kvadrilon::testing

namespace kvadrilon::testing {
namespace {

// Everything of the JSON answer but the time it took.
std::string WithoutTime(const std::string& json) { return json.substr(0, json.find("\"search_ns\"")); }

// Every second cell from 20 to 62 is lifted, 22 in all, and 3:5 is cell 20, the first of them.
TEST_F(EvaluateCommand, AnyThreadCountGivesTheSameAnswer) {
    TestPosition p = CompleteBoard(6);
    for (int c = 20; c < 64; c += 2) Lift(p, {c});
    const std::string file = Save("threads", p);
    const Result one = RunCli(file + " --cell 3:5 --depth 6 --json --threads 1");
    ASSERT_EQ(one.status, 0);
    for (const char* threads : {"2", "3", "16"}) {
        const Result many = RunCli(file + " --cell 3:5 --depth 6 --json --threads " + threads);
        // The cut comes at search_ns, so the progress value before it must agree as well.
        EXPECT_EQ(WithoutTime(many.output), WithoutTime(one.output)) << threads;
    }
    // Zero, negative, non-numeric and far too large counts are bad arguments, not values to be
    // adjusted.
    for (const char* bad : {"0", "-2", "x", "100000"})
        EXPECT_EQ(RunCli(file + " --cell 3:5 --threads " + bad).status, 2);
}

TEST_F(EvaluateCommand, CtrlCStopsTheSearchPrintsTheResultsSoFarAndExitsWith130) {
    TestPosition p;
    PlaceChip(p.board, p.stock, 3, 3, 222, p.board, p.stock);
    const std::string file = Save("interrupted", p);
    // A search of many minutes, interrupted after half a second.
    const std::string command = "timeout --preserve-status -s INT 0.5 " + std::string(KV_CLI) + " evaluate " + file +
                                " --cell 4:5 --depth 14 --json 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // Read to the end before pclose, so that the program is never left writing to a closed pipe.
    std::string output;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    // 130 is 128 plus 2, the number of SIGINT.
    EXPECT_EQ(WEXITSTATUS(status), 130);
    // Half a second is too short to settle any chip, so all 64 results must still be -1. Finding
    // them also proves that the answer was printed after the interruption.
    std::string allX = "\"results\": [";
    for (int k = 0; k < 64; ++k) allX += (k ? ", -1" : "-1");
    EXPECT_NE(output.find(allX + "]"), std::string::npos) << output;
}

}  // namespace
}  // namespace kvadrilon::testing
