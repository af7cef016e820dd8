// The finished board: filled by moves, by a replay or by a load, the game
// says so at once and congratulates once, with the game's figures; undone
// and filled again, it congratulates again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/position_file.h"
#include "temporary_folder.h"
#include "verdict_fixtures.h"

namespace kvadrilon::testing {
namespace {

constexpr int Lifted[] = {5, 21, 42, 60};

TestPosition FourLifted() {
    TestPosition p = CompleteBoard(4);
    Lift(p, {Lifted[0], Lifted[1], Lifted[2], Lifted[3]});
    return p;
}

std::vector<GameMessage> Congratulations(const Game& game) { return CongratulationsOf(game.platform); }

std::string LayBack(int q) {
    return "take " + std::to_string(OriginalChip(q)) + "; board " + std::to_string(CellX(q)) + " " +
           std::to_string(CellY(q));
}

void ExpectFinished(const Game& game) {
    EXPECT_TRUE(game.form.Game().Filled());
    EXPECT_EQ(VerdictOf(game.form).Id, MessageId::BoardFilled);
    EXPECT_EQ(LiveVerdictOf(game.form).Id, MessageId::PositionFinished);
    EXPECT_FALSE(game.form.Button9.Visible);
}

// Under a type that finds the full board unfinished, the label below the
// board no longer says it is full.
TEST(FinishedBoard, AnotherTypeThatFindsItUnfinishedLeavesNoStaleLabel) {
    Game game;
    SetPosition(game, FourLifted());
    for (const int q : Lifted) game.Play(LayBack(q));
    ExpectFinished(game);
    ASSERT_FALSE(IsFilled(NeighbourhoodType::Eight, game.form.Game().Board()))
        << "the board of type 4 breaks a diagonal";
    game.Play("tip8; stock 0");
    EXPECT_FALSE(game.form.Game().Filled());
    EXPECT_NE(VerdictOf(game.form).Id, MessageId::BoardFilled);
    EXPECT_NE(LiveVerdictOf(game.form).Id, MessageId::PositionFinished);
}

TEST(FinishedBoard, FilledByMovesWithTheGamesFigures) {
    TestClock clock;
    Game game({},
              [&](TForm1& form) { ChangeOptions(form.Game(), [&](GameOptions& o) { o.Clock = clock.Function(); }); });
    SetPosition(game, FourLifted());
    game.Play("hint; board 0 0; move; undo");  // a look at the candidates, no aid, and an undo of nothing
    game.Play(LayBack(Lifted[0]) + "; undo; " + LayBack(Lifted[0]));
    game.Play(LayBack(Lifted[1]) + ";" + LayBack(Lifted[2]));
    EXPECT_FALSE(game.form.Game().Filled());
    EXPECT_TRUE(Congratulations(game).empty());
    clock.Advance(65.4);
    game.Play(LayBack(Lifted[3]));
    ExpectFinished(game);
    ASSERT_EQ(Congratulations(game).size(), 1u);
    EXPECT_EQ(Congratulations(game).front(), GameMessage(MessageId::CleanCongratulation, {"1:05", "5", "1", "0", "0"}));
    // Clicks on the full board congratulate no more.
    clock.Advance(100);
    game.Play("stock 3; board 1 1; hint; board 2 2");
    EXPECT_EQ(Congratulations(game).size(), 1u);
    EXPECT_EQ(GameProbe::Figures(game.form.Game()).Seconds, 65.4) << "the time stops at the finish";

    // Undone and filled again: once more.
    game.Play("undo");
    EXPECT_FALSE(game.form.Game().Filled());
    EXPECT_NE(LiveVerdictOf(game.form).Id, MessageId::PositionFinished);
    game.Play("redo");
    ExpectFinished(game);
    EXPECT_EQ(Congratulations(game).size(), 2u);
}

TEST(FinishedBoard, FilledByTheReplayOfAFoundSolution) {
    Game game;
    SetPosition(game, FourLifted());
    game.form.N14Click();
    ASSERT_TRUE(game.form.Button9.Visible);
    for (int i = 0; i < 4; ++i) game.Play("replay");
    ExpectFinished(game);
    EXPECT_EQ(Congratulations(game).size(), 1u);
    EXPECT_EQ(Congratulations(game).front().Id, MessageId::Congratulation);
    EXPECT_EQ(Congratulations(game).front().Args.at(1), "4");
    EXPECT_EQ(Congratulations(game).front().Args.at(3), "5") << "the solve and each of its moves played is an aid";
}

TEST(FinishedBoard, FilledByALoadAndByABoardWithBlockedCells) {
    const TemporaryFolder folder("finished");
    TestPosition blocked = FourLifted();
    for (const int q : Lifted) Cell(blocked.board, CellX(q), CellY(q)) = NeutralCell;
    const struct {
        const char* name;
        TestPosition position;
    } files[] = {{"full.pos", CompleteBoard(4)}, {"blocked.pos", blocked}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::string path = (folder / f.name).string();
        ASSERT_EQ(SavePositionFile(path, f.position.board, f.position.stock).code, 0);
        Game game;
        game.form.OpenPosition(path);
        ExpectFinished(game);
        EXPECT_EQ(Congratulations(game).size(), 1u);
    }
}

TEST(FinishedBoard, AFullBoardWhoseChipsClashIsNoFinish) {
    Game game;
    SetPosition(game, CompleteBoard(4));
    game.Play("tip8; stock 0");  // under type 8 the diagonal neighbours clash
    EXPECT_FALSE(game.form.Game().Filled());
    EXPECT_TRUE(Congratulations(game).empty());
    game.Play("tip4; stock 0");
    EXPECT_TRUE(game.form.Game().Filled());
}

}  // namespace
}  // namespace kvadrilon::testing
