// "Следующий шаг": a hard puzzle played from its start to its finished board
// one explained step at a time, the step of a free game, a lost position
// and one where reasoning stalls, and the puzzle's live check, which starts
// off and counts as a hint once when turned on.
#include "control/reasoning_messages.h"
#include "control/message_texts.h"
#include "puzzle/daily_puzzle.h"
#include "scripted_game.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

bool LaysAChip(MessageId id) { return id == MessageId::StepOnlyChipOfCell || id == MessageId::StepOnlyCellOfChip; }

// Presses "Следующий шаг" and lays every chip it names by the player's
// clicks, until it has nothing more to say; the sentences it said.
std::vector<std::string> FollowTheSteps(Game& game, int most) {
    std::vector<std::string> said;
    for (int k = 0; k < most; ++k) {
        game.form.N21Click();
        said.push_back(game.form.Label1.Caption);
        const MessageId id = game.form.Game().Verdict().Id;
        if (!LaysAChip(id)) {
            if (id == MessageId::ReasoningStalls || id == MessageId::AlreadyComplete ||
                id == MessageId::ReasoningLostCell || id == MessageId::ReasoningLostChips)
                break;
            continue;
        }
        const ReplayFrame& frame = game.form.Game().StepFrame();
        game.Play("move; take " + std::to_string(ChipCode(frame.Chip)) + "; board " + std::to_string(frame.Column) +
                  " " + std::to_string(frame.Row));
    }
    return said;
}

TEST(NextStep, LeadsAHardPuzzleFromItsStartToItsFinishedBoard) {
    Game game;
    const Puzzle p = MakePuzzle({6, Difficulty::Hard, 12345});
    game.form.Game().StartPuzzle(p);
    // The first sentence is the reasoning's first step.
    const NextStepAnswer first = NextStep(ReasoningBoard(6, p.board));
    ASSERT_EQ(first.kind, NextStepAnswer::Kind::Step);
    const std::vector<std::string> said = FollowTheSteps(game, 1000);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), RussianText(StepMessage(*first.step)));
    EXPECT_TRUE(game.form.Game().Filled());
    for (int c = 0; c < 64; ++c) EXPECT_EQ(Cell(game.form.Game().Board(), CellX(c), CellY(c)), p.completion[c]) << c;
    // A hard puzzle needs its subsets somewhere on the way, and no step is told twice.
    int subsets = 0;
    for (const std::string& s : said) subsets += s.rfind("Клетки ", 0) == 0 || s.find("разных пар") != std::string::npos;
    EXPECT_GT(subsets, 0);
    for (std::size_t k = 1; k < said.size(); ++k) EXPECT_NE(said[k], said[k - 1]) << k;
    // Every press was a hint.
    EXPECT_EQ(game.form.Game().Figures().Hints, static_cast<int>(said.size()));
}

TEST(NextStep, FramesTheCellAndTheChipInAFreeGame) {
    Game game;
    const TestPosition complete = CompleteBoard(4);
    for (int c = 0; c < 64; ++c)
        if (c != 27) game.Put(CellX(c), CellY(c), Cell(complete.board, CellX(c), CellY(c)));
    game.form.N21Click();
    const std::int32_t chip = Cell(complete.board, 3, 3);
    EXPECT_EQ(game.form.Label1.Caption, "На 4:4 подходит только " + std::to_string(chip));
    EXPECT_EQ(game.form.Game().StepFrame().Column, 3);
    EXPECT_EQ(game.form.Game().StepFrame().Row, 3);
    EXPECT_EQ(ChipCode(game.form.Game().StepFrame().Chip), chip);
    EXPECT_TRUE(Contains(game.form.Game().HintBoard().Chips, ChipIndex(chip)));
    EXPECT_FALSE(game.form.Button9.Visible) << "a step is shown, not offered as a replay";
}

TEST(NextStep, SaysPlainlyWhenThePositionIsLostOrReasoningStalls) {
    Game lost;
    lost.Put(1, 0, 111);
    lost.Put(0, 1, 444);
    lost.form.N21Click();
    EXPECT_EQ(lost.form.Label1.Caption, "Позицию уже не завершить: на 1:1 не подходит ни одна фишка");

    // Twelve chips lifted from a complete board, which go back in two ways.
    Game two;
    const TestPosition lifted = LiftedCompleteBoard(4, 12, true);
    for (int c = 0; c < 64; ++c) two.Put(CellX(c), CellY(c), Cell(lifted.board, CellX(c), CellY(c)));
    const std::vector<std::string> said = FollowTheSteps(two, 200);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "Рассуждением дальше не продвинуться: здесь нужен выбор");
}

TEST(NextStep, APuzzlesLiveCheckStartsOffAndTurningItOnIsOneHint) {
    Game game;
    ASSERT_TRUE(game.form.Game().LiveCheck());
    game.form.Game().StartPuzzle(MakePuzzle({4, Difficulty::Easy, 3}));
    EXPECT_FALSE(game.form.Game().LiveCheck());
    EXPECT_FALSE(game.form.N15.Checked);
    game.form.N15Click();
    EXPECT_TRUE(game.form.Game().LiveCheck());
    EXPECT_EQ(game.form.Game().Figures().Hints, 1);
    game.form.N15Click();
    game.form.N15Click();
    EXPECT_EQ(game.form.Game().Figures().Hints, 1) << "once per puzzle";
    game.form.N15Click();
    // The next puzzle starts without it again, and counts again.
    game.form.Game().StartPuzzle(MakePuzzle({4, Difficulty::Easy, 4}));
    EXPECT_FALSE(game.form.Game().LiveCheck());
    game.form.N15Click();
    EXPECT_EQ(game.form.Game().Figures().Hints, 1);
    // A new game gives the player's own switch back; in a free game it counts nothing.
    game.form.N15Click();
    game.form.N6Click();
    EXPECT_TRUE(game.form.Game().LiveCheck());
    game.form.N15Click();
    game.form.N15Click();
    EXPECT_EQ(game.form.Game().Figures().Hints, 0);
}

// On an open board a look one move ahead takes a while: in the background
// the label says so, and the answer comes with the polls.
TEST(NextStep, LooksAheadInTheBackgroundAndAnswersWithThePolls) {
    Game game({}, [](TForm1& form) { form.Game().Options().BackgroundSearch = true; });
    game.form.N21Click();
    EXPECT_EQ(game.form.Label1.Caption, "Смотрю на ход вперёд…");
    EXPECT_TRUE(game.form.Polling());
    game.form.N21Click();  // a press meanwhile waits for the answer
    while (game.form.Polling()) game.form.Poll();
    EXPECT_EQ(game.form.Label1.Caption, "Рассуждением дальше не продвинуться: здесь нужен выбор");
    EXPECT_EQ(game.form.Game().Figures().Hints, 1);
}

TEST(DailyPuzzle, TheMenuStartsThePuzzleOfTheDate) {
    Game game;
    game.form.Today = [] { return CivilDate{2027, 1, 8}; };  // a Friday
    game.form.N22Click();
    ASSERT_TRUE(game.form.Game().PuzzleInPlay());
    EXPECT_EQ(*game.form.Game().PuzzleInPlay(), DailyPuzzle({2027, 1, 8}));
    EXPECT_EQ(game.form.Game().PuzzleInPlay()->difficulty, Difficulty::Hard);
}

}  // namespace
}  // namespace kvadrilon::testing
