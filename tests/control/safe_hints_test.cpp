// The hint board's marks: each offered chip marked by what laying it does,
// as the solver answers for the position with that chip laid; dead at once on
// a dead position; stopped and cleared by the next click.
#include <gtest/gtest.h>

#include "model/move.h"
#include "verdict_fixtures.h"

namespace kvadrilon::testing {
namespace {

Game CheckedGame(const PositionSearch& search = {}) {
    return Game({}, [&](TForm1& form) {
        form.Game().Options().LiveChecks = true;
        form.Game().Options().Search = search;
    });
}

TEST(SafeHints, EachOfferedChipIsMarkedAsTheSolverAnswers) {
    for (const int type : {4, 6}) {
        SCOPED_TRACE(type);
        Game game({}, [](TForm1& form) { form.Game().Options().LiveChecks = true; });
        game.Play(type == 4 ? "tip4" : "tip6");
        // A few chips of a complete board of the type lifted around a cell,
        // so that some offers keep it completable and some may not.
        TestPosition p = CompleteBoard(type);
        Lift(p, {18, 19, 26, 27, 10, 11, 20, 28});
        SetPosition(game, p);
        game.Play("hint; board 2 2");
        const auto image = game.form.Image3.Canvas.Pixels();
        Settle(game);
        const kvadrilon::Game& g = game.form.Game();
        const TChipSet offer = g.HintBoard().Chips;
        ASSERT_NE(offer, 0u);
        int keeps = 0;
        for (int chip = 0; chip < 64; ++chip) {
            const HintMark mark = g.HintMarks()[chip];
            if (!Contains(offer, chip)) {
                EXPECT_EQ(mark, HintMark::None) << chip;
                continue;
            }
            TBoard board = p.board;
            TStock stock = p.stock;
            LayMove(board, stock, {CellIndex(2, 2), ChipCode(chip)});
            const SolveStatus status = SolvePosition(type, board, stock).status;
            EXPECT_EQ(mark, status == SolveStatus::Solved       ? HintMark::Keeps
                            : status == SolveStatus::Impossible ? HintMark::Kills
                                                                : HintMark::None)
                << ChipCode(chip);
            keeps += mark == HintMark::Keeps;
        }
        EXPECT_GT(keeps, 0) << "the lifted chip keeps it";
        EXPECT_EQ(game.form.Image3Marks, g.HintMarks());
        EXPECT_EQ(game.form.Image3.Canvas.Pixels(), image) << "the marks are not drawn into the image";
    }
}

TEST(SafeHints, OnADeadPositionEveryOfferIsMarkedDeadAtOnce) {
    Game game = CheckedGame();
    SetPosition(game, DeadPosition());
    game.Play("stock 0");
    Settle(game);
    ASSERT_EQ(game.form.Label108.Caption, "Позицию уже не завершить");
    game.Play("hint; board 3 3");
    EXPECT_FALSE(game.form.Polling()) << "no search";
    const TChipSet offer = game.form.Game().HintBoard().Chips;
    ASSERT_NE(offer, 0u);
    for (int chip = 0; chip < 64; ++chip)
        EXPECT_EQ(game.form.Image3Marks[chip], Contains(offer, chip) ? HintMark::Kills : HintMark::None) << chip;
}

TEST(SafeHints, TheNextClickStopsAndClearsThem) {
    HeldSearch search;
    Game game = CheckedGame(search.Function());
    search.Set(HeldSearch::Answer::OutOfTime);
    Settle(game);
    search.Set(HeldSearch::Answer::Hold);
    SetPosition(game, TwelveLifted());
    game.Play("hint; board 0 0");
    ASSERT_TRUE(game.form.Polling());
    game.Play("board 0 1");  // the next hint click
    game.Play("stock 40");
    search.Set(HeldSearch::Answer::Solver);
    Settle(game);
    for (const HintMark mark : game.form.Image3Marks) EXPECT_EQ(mark, HintMark::None);
}

}  // namespace
}  // namespace kvadrilon::testing
