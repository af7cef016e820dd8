// kvadrilon-cli solve, run as a program: the verdicts as text and as JSON
// with exactly their keys, and the exit statuses for a broken file and bad
// arguments.
#include <gtest/gtest.h>

#include "russian_interface.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "cli_command.h"
#include "files/position_file.h"
#include "model/move.h"
#include "run_program.h"
#include "solver/solve_position.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

using Result = CliResult;

Result RunCli(const std::string& arguments) { return RunCliCommand("solve", arguments); }

using SolveCommand = PositionFileTest;

// The expected text comes from a second solve of the same position inside the test, so the
// comparison holds only while one position gets one completion with its moves in one order.
TEST_F(SolveCommand, JsonOfASolvedPositionHoldsTheSolversCompletion) {
    TestPosition p = CompleteBoard(6);
    for (const int c : {3, 17, 40, 62}) LiftMove(p.board, p.stock, c);
    const Result r = RunCli(Save("four", p) + " --neighbourhood 6 --json");
    ASSERT_EQ(r.status, 0);
    // Without this stop an empty output would pass the next check: find gives npos, and size() - 1
    // wraps round to the same value.
    ASSERT_FALSE(r.output.empty());
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1);  // one line

    const SolveResult solved = SolvePosition(NeighbourhoodType::Six, p.board, p.stock);
    ASSERT_EQ(solved.status, SolveStatus::Solved);
    std::string expected = "{\"status\": \"solved\", \"board\": [";
    for (int c = 0; c < 64; ++c) expected += (c ? ", " : "") + std::to_string(Cell(solved.board, CellX(c), CellY(c)));
    expected += "], \"moves\": [";
    // Moves name cells from 1 where the solver counts from 0, so cell 0 is written 1:1.
    for (std::size_t m = 0; m < solved.moves.size(); ++m)
        expected += std::string(m ? ", " : "") + "{\"cell\": \"" + std::to_string(CellX(solved.moves[m].cell) + 1) +
                    ":" + std::to_string(CellY(solved.moves[m].cell) + 1) +
                    "\", \"chip\": " + std::to_string(solved.moves[m].chip) + "}";
    // The time differs from run to run, so the comparison ends just before the number and the
    // closing brace is checked apart.
    expected += "], \"solve_ns\": ";
    EXPECT_EQ(r.output.substr(0, expected.size()), expected);
    EXPECT_EQ(r.output.substr(r.output.size() - 2), "}\n");
}

TEST_F(SolveCommand, VerdictsAsTextAndJson) {
    TestPosition one = CompleteBoard(4);
    // One open cell takes the singular "1 ход" and the empty board "64 хода", so two Russian word
    // forms are covered.
    LiftMove(one.board, one.stock, 9);
    TestPosition dead;
    // Under type 8 cells 0 and 9 touch diagonally and their chips do not fit. Where that diagonal
    // does not count, cells 1 and 8 each lie between both chips and can take only 222, which
    // cannot fill two cells.
    LayMove(dead.board, dead.stock, TMove{0, 111});
    LayMove(dead.board, dead.stock, TMove{9, 333});
    const std::string oneFile = Save("one", one), deadFile = Save("dead", dead),
                      emptyFile = Save("empty", TestPosition{});
    const std::string fullFile = Save("full", CompleteBoard(4));
    struct Case {
        std::string arguments;
        std::string start;
    };
    const Case cases[] = {
        {oneFile, "Решение найдено: 1 ход\n144 134 243 342 441 431 421 312\n"},
        {emptyFile + " --neighbourhood 8", "Решение найдено: 64 хода\n"},
        {deadFile + " --neighbourhood 8", "Позицию уже не завершить\n"},
        // A full board needs no solution: said as the window says it, and the board follows.
        {fullFile, "Позиция уже завершена\n144 134 243 342 441 431 421 312\n"},
        {fullFile + " --lang en", "The position is already complete\n144 134 243 342 441 431 421 312\n"},
        {fullFile + " --json", "{\"status\": \"solved\", \"board\": [144, "},
        {deadFile + " --neighbourhood 8 --json", "{\"status\": \"impossible\", \"solve_ns\": "},
        {deadFile, "Позицию уже не завершить\n"},
        {emptyFile + " --time-limit 0", "Неизвестно: время вышло или поиск остановлен\n"},
        {emptyFile + " --time-limit 0 --json", "{\"status\": \"unknown\", \"solve_ns\": "},
    };
    for (const Case& c : cases) {
        const Result r = RunCli(c.arguments);
        // Impossible and unknown are answers rather than failures, so they exit with 0 as well.
        EXPECT_EQ(r.status, 0) << c.arguments;
        EXPECT_EQ(r.output.substr(0, c.start.size()), c.start) << c.arguments << "\n" << r.output;
    }
}

TEST_F(SolveCommand, BrokenFilesAndBadArguments) {
    const std::string file = Save("plain", CompleteBoard(8));
    struct Case {
        std::string arguments;
        int status;
    };
    // Status 1 is for a file that cannot be loaded, 2 for arguments that are refused. The last
    // case gives the same file a valid option and expects 0, which shows that the 2s come from the
    // arguments and not from the file.
    const Case cases[] = {
        {"/nonexistent/kv.pos", 1},     {"", 2},
        {file + " " + file, 2},         {file + " --neighbourhood 5", 2},
        {file + " --time-limit -1", 2}, {file + " --time-limit soon", 2},
        {file + " --colour red", 2},    {file + " --neighbourhood 8", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RunCli(c.arguments).status, c.status) << c.arguments;
}

// A file that cannot be loaded is named with its problem.
TEST_F(SolveCommand, AMissingFileIsNamedWithItsError) {
    const ProgramRun run = RunProgram(KV_CLI, {"solve", "/nonexistent/kv.pos"});
    EXPECT_EQ(run.status, 1);
    // The message goes to the error stream alone, so a caller that reads the output never takes it
    // for a verdict.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kvadrilon-cli solve: не удалось загрузить /nonexistent/kv.pos: File not found\n");
    // The language changes the sentence around the problem, while "File not found" reads the same
    // in both.
    const ProgramRun english = RunProgram(KV_CLI, {"solve", "/nonexistent/kv.pos", "--lang", "en"});
    EXPECT_EQ(english.err, "kvadrilon-cli solve: could not load /nonexistent/kv.pos: File not found\n");
}

}  // namespace
}  // namespace kvadrilon::testing
