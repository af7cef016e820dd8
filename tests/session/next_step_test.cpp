// "Следующий шаг": a hard puzzle played from its start to its finished board
// one explained step at a time, the step of a free game, a lost position
// and one where reasoning stalls, the player's pencil marks named when wrong
// and used when right, and the puzzle's live check, which starts off and
// counts as a hint once when turned on.
#include "messages/cell_text.h"
#include "messages/message_texts.h"
#include "messages/reasoning_messages.h"
#include "neighbourhood_types.h"
#include "puzzle/daily_puzzle.h"
#include "scripted_game.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

bool LaysAChip(MessageId id) { return id == MessageId::StepOnlyChipOfCell || id == MessageId::StepOnlyCellOfChip; }

// Presses "Следующий шаг" and lays every chip it names by the player's
// clicks, until it has nothing more to say; the sentences it said.
std::vector<GameMessage> FollowTheSteps(Game& game, int most) {
    std::vector<GameMessage> said;
    for (int k = 0; k < most; ++k) {
        game.form.N21Click();
        said.push_back(VerdictOf(game.form));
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
    const Puzzle p = MakePuzzle({NeighbourhoodType::Six, Difficulty::Hard, 12345});
    game.form.Game().StartPuzzle(p);
    // The first sentence is the reasoning's first step.
    const NextStepAnswer first = NextStep(ReasoningBoard(NeighbourhoodType::Six, p.board));
    ASSERT_EQ(first.kind, NextStepAnswer::Kind::Step);
    const std::vector<GameMessage> said = FollowTheSteps(game, 1000);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), StepMessage(*first.step));
    EXPECT_TRUE(game.form.Game().Filled());
    for (int c = 0; c < 64; ++c) EXPECT_EQ(Cell(game.form.Game().Board(), CellX(c), CellY(c)), p.completion[c]) << c;
    // A hard puzzle needs its subsets somewhere on the way, and no step is told twice.
    int subsets = 0;
    for (const GameMessage& s : said)
        subsets += s.Id == MessageId::StepTwoCellsShareChips || s.Id == MessageId::StepThreeCellsShareChips ||
                   s.Id == MessageId::StepNoDistinctPartners;
    EXPECT_GT(subsets, 0);
    for (std::size_t k = 1; k < said.size(); ++k) EXPECT_NE(said[k], said[k - 1]) << k;
    // Every press was a hint.
    EXPECT_EQ(GameProbe::Figures(game.form.Game()).Hints, static_cast<int>(said.size()));
}

TEST(NextStep, FramesTheCellAndTheChipInAFreeGame) {
    Game game;
    const TestPosition complete = CompleteBoard(4);
    for (int c = 0; c < 64; ++c)
        if (c != 27) game.Put(CellX(c), CellY(c), Cell(complete.board, CellX(c), CellY(c)));
    game.form.N21Click();
    const std::int32_t chip = Cell(complete.board, 3, 3);
    EXPECT_EQ(VerdictOf(game.form), GameMessage(MessageId::StepOnlyChipOfCell, {"4:4", std::to_string(chip)}));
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
    EXPECT_EQ(VerdictOf(lost.form), GameMessage(MessageId::ReasoningLostCell, {"1:1"}));

    // Twelve chips lifted from a complete board, which go back in two ways.
    Game two;
    const TestPosition lifted = LiftedCompleteBoard(4, 12, true);
    for (int c = 0; c < 64; ++c) two.Put(CellX(c), CellY(c), Cell(lifted.board, CellX(c), CellY(c)));
    const std::vector<GameMessage> said = FollowTheSteps(two, 200);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().Id, MessageId::ReasoningStalls);
}

TEST(NextStep, APuzzlesLiveCheckStartsOffAndTurningItOnIsOneHint) {
    Game game;
    ASSERT_TRUE(game.form.Game().LiveCheck());
    game.form.Game().StartPuzzle(MakePuzzle({NeighbourhoodType::Four, Difficulty::Easy, 3}));
    EXPECT_FALSE(game.form.Game().LiveCheck());
    EXPECT_FALSE(game.form.N15.Checked);
    game.form.N15Click();
    EXPECT_TRUE(game.form.Game().LiveCheck());
    EXPECT_EQ(GameProbe::Figures(game.form.Game()).Hints, 1);
    game.form.N15Click();
    game.form.N15Click();
    EXPECT_EQ(GameProbe::Figures(game.form.Game()).Hints, 1) << "once per puzzle";
    game.form.N15Click();
    // The next puzzle starts without it again, and counts again.
    game.form.Game().StartPuzzle(MakePuzzle({NeighbourhoodType::Four, Difficulty::Easy, 4}));
    EXPECT_FALSE(game.form.Game().LiveCheck());
    game.form.N15Click();
    EXPECT_EQ(GameProbe::Figures(game.form.Game()).Hints, 1);
    // A new game gives the player's own switch back; in a free game it counts nothing.
    game.form.N15Click();
    game.form.N6Click();
    EXPECT_TRUE(game.form.Game().LiveCheck());
    game.form.N15Click();
    game.form.N15Click();
    EXPECT_EQ(GameProbe::Figures(game.form.Game()).Hints, 0);
}

// On an open board a look one move ahead takes a while: in the background
// the label says so, and the answer comes with the polls.
TEST(NextStep, LooksAheadInTheBackgroundAndAnswersWithThePolls) {
    Game game({}, [](TForm1& form) { ChangeOptions(form.Game(), [&](GameOptions& o) { o.BackgroundSearch = true; }); });
    game.form.N21Click();
    EXPECT_EQ(VerdictOf(game.form).Id, MessageId::ReasoningAhead);
    EXPECT_TRUE(game.form.Polling());
    game.form.N21Click();  // a press meanwhile waits for the answer
    while (game.form.Polling()) game.form.Poll();
    EXPECT_EQ(VerdictOf(game.form).Id, MessageId::ReasoningStalls);
    EXPECT_EQ(GameProbe::Figures(game.form.Game()).Hints, 1);
}

// Strikes a chip out on the hint board of a cell, as the player does.
void Mark(Game& game, int cell, std::int32_t code) {
    game.Play("hint; board " + std::to_string(CellX(cell)) + " " + std::to_string(CellY(cell)) + "; hintboard_right " +
              std::to_string(ChipIndex(code)) + "; hint");
    ASSERT_TRUE(Contains(game.form.Game().Marks()[cell], ChipIndex(code))) << cell << " " << code;
}

std::string Named(int cell) { return CellText(CellX(cell), CellY(cell)); }

// The open cells of a puzzle, in cell order.
std::vector<int> OpenCells(const Puzzle& p) {
    std::vector<int> open;
    for (int c = 0; c < 64; ++c)
        if (Cell(p.board, CellX(c), CellY(c)) == 0) open.push_back(c);
    return open;
}

// A puzzle's one completion lays its chip on every open cell, so a mark of
// that chip is wrong: the first such mark in cell order is named instead of
// a step, framed and shown on the hint board, and the press counts as one.
TEST(NextStep, NamesTheFirstWrongPencilMarkInCellOrder) {
    const Puzzle p = MakePuzzle({NeighbourhoodType::Eight, Difficulty::Hard, 12345});
    const std::vector<int> open = OpenCells(p);
    ASSERT_GE(open.size(), 3u);
    struct Case {
        std::vector<int> marked;  // open cells whose solution chip is struck, in the order struck
        int named;
    };
    for (const Case& test :
         {Case{{open[0]}, open[0]}, Case{{open[2], open[1]}, open[1]}, Case{{open.back(), open[0]}, open[0]}}) {
        Game game;
        game.form.Game().StartPuzzle(p);
        for (const int cell : test.marked) Mark(game, cell, p.completion[cell]);
        game.form.N21Click();
        const std::string chip = std::to_string(p.completion[test.named]);
        EXPECT_EQ(VerdictOf(game.form), GameMessage(MessageId::MarkWrong, {chip, Named(test.named)}));
        EXPECT_EQ(game.form.Game().StepFrame().Column, CellX(test.named));
        EXPECT_EQ(game.form.Game().StepFrame().Row, CellY(test.named));
        EXPECT_EQ(ChipCode(game.form.Game().StepFrame().Chip), p.completion[test.named]);
        EXPECT_TRUE(Contains(game.form.Game().HintBoard().Chips, ChipIndex(p.completion[test.named])));
        EXPECT_EQ(GameProbe::Figures(game.form.Game()).Hints, 1);
        EXPECT_EQ(game.form.Game().Board(), p.board) << "nothing is laid";
    }
}

// A right mark that leaves a cell one candidate makes that cell the step:
// the reasoning takes the player's strike as its own.  Taken back by undo,
// the step is the one without marks again.
TEST(NextStep, UsesThePencilMarksThatAreRight) {
    for (const NeighbourhoodType type : Types) {
        const Puzzle p = MakePuzzle({type, Difficulty::Hard, 12345});
        const ReasoningBoard start(type, p.board);
        const NextStepAnswer plain = NextStep(start);
        ASSERT_EQ(plain.kind, NextStepAnswer::Kind::Step) << type;
        // An open cell of two candidates before the plain step's cell: the
        // candidate that is not the solution's can be struck.
        int cell = -1;
        std::int32_t wrongChip = 0;
        for (const int c : OpenCells(p)) {
            if (c >= plain.step->cell || MemberCount(start.Candidates(c)) != 2) continue;
            cell = c;
            const TChipSet other = start.Candidates(c) & ~ChipSetOf(ChipIndex(p.completion[c]));
            wrongChip = ChipCode(std::countr_zero(other));
            break;
        }
        if (cell < 0) continue;
        Game game;
        game.form.Game().StartPuzzle(p);
        Mark(game, cell, wrongChip);
        game.form.N21Click();
        EXPECT_EQ(VerdictOf(game.form),
                  GameMessage(MessageId::StepOnlyChipOfCell, {Named(cell), std::to_string(p.completion[cell])}))
            << type;
        EXPECT_NE(VerdictOf(game.form), StepMessage(*plain.step)) << type;
        EXPECT_EQ(game.form.Game().StepFrame().Column, CellX(cell));
        EXPECT_EQ(game.form.Game().StepFrame().Row, CellY(cell));

        game.Play("undo");
        ASSERT_EQ(game.form.Game().Marks(), PencilMarks{});
        game.form.N21Click();
        EXPECT_EQ(VerdictOf(game.form), StepMessage(*plain.step)) << type;
        return;
    }
    FAIL() << "no puzzle with a cell of two candidates before its first step";
}

// With the game in the background the marks are checked beside it, and the
// answer comes with the polls.
TEST(NextStep, ChecksPencilMarksInTheBackground) {
    const Puzzle p = MakePuzzle({NeighbourhoodType::Eight, Difficulty::Hard, 12345});
    const int cell = OpenCells(p).front();
    Game game({}, [](TForm1& form) { ChangeOptions(form.Game(), [&](GameOptions& o) { o.BackgroundSearch = true; }); });
    game.form.Game().StartPuzzle(p);
    Mark(game, cell, p.completion[cell]);
    game.form.N21Click();
    EXPECT_EQ(VerdictOf(game.form).Id, MessageId::CheckingMarks);
    game.form.N21Click();  // a press meanwhile waits for the answer
    while (game.form.Polling()) game.form.Poll();
    EXPECT_EQ(VerdictOf(game.form),
              GameMessage(MessageId::MarkWrong, {std::to_string(p.completion[cell]), Named(cell)}));
    EXPECT_EQ(GameProbe::Figures(game.form.Game()).Hints, 1);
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
