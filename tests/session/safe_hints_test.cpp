// The hint board's marks: each offered chip marked by what laying it does,
// as the solver answers for the position with that chip laid; dead at once on
// a dead position; stopped and cleared by the next click.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "model/move.h"
#include "verdict_fixtures.h"

namespace kvadrilon::testing {
namespace {

Game CheckedGame(const PositionSearch& search = {}) {
    return Game({}, [&](TForm1& form) {
        ChangeOptions(form.Game(), [&](GameOptions& o) { o.LiveChecks = true; });
        ChangeOptions(form.Game(), [&](GameOptions& o) { o.Search = search; });
    });
}

TEST(SafeHints, EachOfferedChipIsMarkedAsTheSolverAnswers) {
    for (const int type : {4, 6}) {
        SCOPED_TRACE(type);
        Game game({}, [](TForm1& form) { ChangeOptions(form.Game(), [&](GameOptions& o) { o.LiveChecks = true; }); });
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
            const SolveStatus status = SolvePosition(TypeOfKeyOrFirst(type), board, stock).status;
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
    ASSERT_EQ(LiveVerdictOf(game.form).Id, MessageId::CannotBeCompleted);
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

TEST(SafeHints, OpenChipsShowTheyAreWaitingAndAreJudgedNearestTheChipTakenFirst) {
    // A search that answers nothing and notes which chip lies on the
    // hint's cell, so that both rounds go through every open chip.
    struct Seen {
        std::mutex mutex;
        std::vector<int> chips;
    };
    auto seen = std::make_shared<Seen>();
    const PositionSearch search = [seen](NeighbourhoodType, const TBoard& board, const TStock&, const SolveLimits&) {
        if (const std::int32_t chip = Cell(board, 2, 2); chip != 0) {
            std::lock_guard lock(seen->mutex);
            seen->chips.push_back(ChipIndex(chip));
        }
        return SolveResult{};
    };
    Game game = CheckedGame(search);
    // An open position: one chip beside the hint's cell.
    SetPosition(game, Laid({{CellIndex(2, 3), 322}}));
    // Taken before the hint step, in the last column of the stock.
    const int taken = ChipIndex(434);
    ASSERT_EQ(game.form.Game().Stock()[taken], ChipCode(taken)) << "a free chip";
    game.Play("stock " + std::to_string(taken) + "; hint; board 2 2");
    const TChipSet offer = game.form.Game().HintBoard().Chips;
    // Every offered chip waits but those known at once to lose the game.
    TChipSet open = 0;
    for (int chip = 0; chip < 64; ++chip) {
        const HintMark mark = game.form.Image3Marks[chip];
        if (!Contains(offer, chip)) EXPECT_EQ(mark, HintMark::None) << chip;
        else if (mark == HintMark::Waiting) open |= ChipSetOf(chip);
        else EXPECT_EQ(mark, HintMark::Kills) << chip;
    }
    ASSERT_GT(ChipCount(open), 2);
    Settle(game);
    for (int chip = 0; chip < 64; ++chip)
        if (Contains(open, chip)) EXPECT_EQ(game.form.Image3Marks[chip], HintMark::None) << "not known in the end";

    const auto distance = [taken](int chip) {
        const int dx = chip / 8 - taken / 8, dy = chip % 8 - taken % 8;
        return dx * dx + dy * dy;
    };
    std::lock_guard lock(seen->mutex);
    const std::size_t offered = static_cast<std::size_t>(ChipCount(open));
    ASSERT_EQ(seen->chips.size(), 2 * offered) << "each open chip in both rounds";
    for (std::size_t k = 1; k < seen->chips.size(); ++k) {
        if (k == offered) continue;  // the second round starts again nearest
        EXPECT_LE(distance(seen->chips[k - 1]), distance(seen->chips[k])) << k;
    }
}

}  // namespace
}  // namespace kvadrilon::testing
