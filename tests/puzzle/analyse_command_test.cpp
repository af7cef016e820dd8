// kvadrilon-cli analyse, run as a program: a numbered puzzle counted and
// graded as the library grades it, a position with two completions that
// reasoning cannot finish, the cap on the count, and the exit status 2 for
// every bad argument.
#include <gtest/gtest.h>

#include "russian_interface.h"

#include <string>

#include "cli_command.h"
#include "messages/message_texts.h"
#include "messages/reasoning_messages.h"
#include "puzzle/puzzle.h"
#include "puzzle/reasoning.h"

namespace kvadrilon::testing {
namespace {

// Runs the program with Russian output, which the expected texts below are written in.
class AnalyseCommand : public PositionFileTest {
protected:
    CliResult Run(const std::string& arguments) { return RunCliCommand("analyse", "--lang ru " + arguments); }
};

TEST_F(AnalyseCommand, APuzzleHasOneCompletionAndItsGrade) {
    const Puzzle p = MakePuzzle({NeighbourhoodType::Six, Difficulty::Hard, 12345});
    TestPosition start;
    start.board = p.board, start.stock = p.stock;
    const std::string path = Save("hard", start);
    const CliResult r = Run(path + " --neighbourhood 6 --json");
    ASSERT_EQ(r.status, 0);
    // rfind with position 0 can match only at the very start, so this checks a prefix. The
    // reasoning finishes the puzzle, hence as many chips laid as there were open cells.
    EXPECT_EQ(r.output.rfind("{\"type\": 6, \"completions\": {\"count\": 1, \"exact\": true}, \"outcome\": "
                             "\"finished\", \"grade\": \"subsets\", \"open_cells\": " +
                                 std::to_string(p.figures.openCells) +
                                 ", \"chips_laid\": " + std::to_string(p.figures.openCells) + ", \"steps\": [",
                             0),
              0u)
        << r.output.substr(0, 300);
    // The first step as the window would say it.
    const NextStepAnswer first = NextStep(ReasoningBoard(NeighbourhoodType::Six, p.board));
    // Stops the test here if there is no step, because first.step is dereferenced next.
    ASSERT_EQ(first.kind, NextStepAnswer::Kind::Step);
    EXPECT_NE(r.output.find("\"reason\": \"" + RussianText(StepMessage(*first.step)) + "\""), std::string::npos);

    const CliResult text = Run(path + " --neighbourhood 6");
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(text.output.rfind("Решений: 1\nРешается рассуждением; самый трудный нужный приём: группы\n1. ", 0), 0u)
        << text.output.substr(0, 200);
}

TEST_F(AnalyseCommand, TwoCompletionsStallTheReasoningAndTheCapStopsTheCount) {
    // Twelve chips lifted from the complete board of type 4: two ways to lay them back.
    const std::string path = Save("two", LiftedCompleteBoard(4, 12, true));
    // With two completions no forced step can settle the last choice, so the outcome is stalled
    // and the grade null, though the count itself is exact.
    const CliResult r = Run(path + " --neighbourhood 4 --json");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.output.rfind("{\"type\": 4, \"completions\": {\"count\": 2, \"exact\": true}, \"outcome\": "
                             "\"stalled\", \"grade\": null, \"open_cells\": 12, ",
                             0),
              0u)
        << r.output.substr(0, 300);
    // The same position has two completions, so a cap of 1 ends the count early and the answer
    // becomes "at least 1" instead of an exact number.
    const CliResult capped = Run(path + " --neighbourhood 4 --cap 1");
    ASSERT_EQ(capped.status, 0);
    // The prefix ends just before the number of chips laid, which is left open.
    EXPECT_EQ(capped.output.rfind("Решений: не меньше 1\nРассуждением не решается: выложено фишек — ", 0), 0u)
        << capped.output.substr(0, 200);
    EXPECT_NE(capped.output.find("Рассуждением дальше не продвинуться: здесь нужен выбор\n"), std::string::npos);
}

TEST_F(AnalyseCommand, BadArgumentsEndWithStatusTwoAndAMissingFileWithOne) {
    const std::string path = Save("any", LiftedCompleteBoard(8, 6, true));
    // The first element is spelled as a std::string because all elements of a braced list in a
    // range-for must have one type. The caps 0 and 100001 lie outside the accepted range, and +3
    // is refused for its sign.
    for (const std::string& arguments : {
             std::string(""),
             path,
             path + " --neighbourhood 5",
             path + " --neighbourhood 4 --cap 0",
             path + " --neighbourhood 4 --cap 100001",
             path + " --neighbourhood 4 --cap +3",
             path + " --neighbourhood 4 --cap x",
             path + " " + path + " --neighbourhood 4",
             path + " --neighbourhood 4 --depth 3",
         })
        EXPECT_EQ(Run(arguments).status, 2) << arguments;
    // The arguments are well formed here, so the missing file gives status 1, not 2.
    EXPECT_EQ(Run(path + "-missing.pos --neighbourhood 4").status, 1);
    // The same file with good arguments succeeds, which shows that the refusals above came from
    // the arguments and not from the file.
    EXPECT_EQ(Run(path + " --neighbourhood 8").status, 0);
}

}  // namespace
}  // namespace kvadrilon::testing
