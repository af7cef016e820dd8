// SearchChains on positions whose outcome is known, each also checked against
// the plain form.
#include <gtest/gtest.h>

#include <climits>

#include "engine/next_cell.h"
#include "engine/search.h"
#include "literal_search.h"
#include "model/rules.h"
#include "recording_host.h"
#include "search_cases.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

// Sends each position through the engine's SearchChains and through the literal form, then checks
// the engine's run against facts worked out beforehand. Search does both runs and compares outputs
// and host events, so a test with few checks of its own still pins the whole result. The tests
// lift chips off a complete board or lay a few, choose a start cell and a depth, and read the
// returned run through ChainLength and Count. In ChipResults, -2 marks a chip that begins a
// complete chain, -1 no grade, 0 no score, and a positive number a value.
struct SearchRun {
    SearchOutput out;
    RecordingHost host;
};

// Runs both forms, demands that they agree, and returns the engine's run.
SearchRun Search(const TestPosition& p, int type, int x, int y, int depth, bool answer = true) {
    SearchRun fast{{}, RecordingHost(answer)};
    SearchRun plain{{}, RecordingHost(answer)};
    // The proposal is one-based and preset to the requested cell. A search that names no cell
    // leaves it so, and both runs must start alike for the comparison below to mean anything.
    fast.out.ProposedColumn = plain.out.ProposedColumn = x + 1;
    fast.out.ProposedRow = plain.out.ProposedRow = y + 1;
    SearchChains(fast.host, RequestOf(p, type, x, y, depth), fast.out);
    literal::SearchChains(plain.host, type, x, y, p.board, p.stock, depth, plain.out);
    EXPECT_EQ(fast.out.VariantCount, plain.out.VariantCount);
    EXPECT_EQ(fast.out.ChipResults, plain.out.ChipResults);
    EXPECT_EQ(fast.out.ProposedColumn, plain.out.ProposedColumn);
    EXPECT_EQ(fast.out.ProposedRow, plain.out.ProposedRow);
    EXPECT_EQ(fast.out.ChainCells, plain.out.ChainCells);
    EXPECT_EQ(fast.out.ChainSets, plain.out.ChainSets);
    EXPECT_EQ(fast.out.Finished, plain.out.Finished);
    // Compares the recorded calls as a sequence, so their order and texts must agree too, not only
    // the final results.
    EXPECT_EQ(fast.host.events, plain.host.events);
    return fast;
}

// Chains are stored from slot 1 and end at the first zero set: with slots 1 to 3 filled, s stops
// at 4 and the length is 3. The bound on s limits the answer to 63.
int ChainLength(const SearchOutput& out) {
    int s = 1;
    while (s < 64 && out.ChainSets[s] != 0) ++s;
    return s - 1;
}

int Count(const SearchOutput& out, std::int32_t value) {
    int n = 0;
    for (auto v : out.ChipResults) n += v == value;
    return n;
}

TEST(SearchChains, CompleteBoardsWithChipsLiftedLayEveryFreeChip) {
    struct Case {
        int type;
        std::initializer_list<int> cells;
        int depth;
    };
    // Each depth is at least the number of lifted cells, so a chain has room to fill the board.
    // The first cell of a list is the start. The lists' backing arrays live as long as this array,
    // so the loop may read them.
    const Case cases[] = {
        {4, {0}, 1},
        {4, {10, 11, 12}, 3},
        {6, {27, 28, 35, 36}, 10},
        {8, {0, 7, 56, 63, 30}, 64},
        {6, {1, 9, 17, 25, 33, 41}, 6},
        {4, {40, 41, 42, 43, 44, 45, 46}, 20},
    };
    for (const Case& c : cases) {
        TestPosition p = CompleteBoard(c.type);
        Lift(p, c.cells);
        const int free = FreeChipCount(p.stock);
        const int start = *c.cells.begin();
        const SearchRun run = Search(p, c.type, CellX(start), CellY(start), c.depth);
        SCOPED_TRACE("type " + std::to_string(c.type) + " depth " + std::to_string(c.depth));
        EXPECT_GE(Count(run.out, -2), 1);
        // With the depth reaching the last free chip, no positive value may remain: a chip
        // completes the board, fails or has no grade.
        EXPECT_EQ(Count(run.out, -2) + Count(run.out, -1) + Count(run.out, 0), 64);
        EXPECT_EQ(ChainLength(run.out), free);
        // The chip the board had on the start cell begins a complete chain.
        const int original = Cell(CompleteBoard(c.type).board, CellX(start), CellY(start));
        EXPECT_EQ(run.out.ChipResults[ChipIndex(original)], -2);
        EXPECT_EQ(run.out.ChainCells[1], start);
        EXPECT_TRUE(run.out.Finished);
    }
}

TEST(SearchChains, DepthOneCountsThePositiveCandidatesOfTheStartCell) {
    TestPosition p = CompleteBoard(4);
    // Cell 29 is column 3, row 5, counted from zero. The cells beside it, 21, 28, 30 and 37, are
    // lifted as well, so no chip next to it narrows the choice.
    Lift(p, {20, 21, 22, 28, 29, 30, 36, 37});
    const SearchRun run = Search(p, 4, CellX(29), CellY(29), 1);
    int positives = 0;
    for (auto v : run.out.ChipResults) positives += v > 0;
    EXPECT_EQ(positives, 1);  // only the best-ranked chip is valued
    EXPECT_EQ(ChainLength(run.out), 1);
    EXPECT_EQ(run.out.ChainCells[1], 29);
    // Only the sign is asked here; the exact count is held by the comparison with the plain form.
    EXPECT_GE(run.out.VariantCount, 0);
}

TEST(SearchChains, NoEmptyCellNamesNoCellAndGradesNothing) {
    TestPosition full = CompleteBoard(8);
    const SearchRun run = Search(full, 8, 2, 3, 5);
    EXPECT_EQ(Count(run.out, -1), 64);
    EXPECT_EQ(run.out.VariantCount, 0);
    EXPECT_EQ(ChainLength(run.out), 0);
    // Still x + 1 and y + 1 for the request (2, 3), the values Search preset.
    EXPECT_EQ(run.out.ProposedColumn, 3);
    EXPECT_EQ(run.out.ProposedRow, 4);
    EXPECT_TRUE(run.host.events.empty());
    EXPECT_TRUE(run.out.Finished);

    TestPosition neutral = CompleteBoard(8);
    Lift(neutral, {5, 6});
    // Cells 5 and 6 lose their chips but are filled with neutral cells, so the stock has free
    // chips and the board still has no empty cell.
    Cell(neutral.board, 0, 5) = Cell(neutral.board, 0, 6) = NeutralCell;
    const SearchRun filled = Search(neutral, 8, 0, 5, 3);
    EXPECT_EQ(Count(filled.out, -1), 64);
    EXPECT_EQ(ChainLength(filled.out), 0);
}

TEST(SearchChains, OccupiedStartCellSearchesFromTheMostConstrainedCell) {
    TestPosition p = CompleteBoard(6);
    Lift(p, {50, 51, 52});
    // Must be read from the same board and stock the search gets, since the pick depends on both.
    const int expected = PickNextCell(NeighbourhoodType::Six, p.board, p.stock);
    const SearchRun run = Search(p, 6, 0, 0, 3);
    EXPECT_EQ(run.out.ChainCells[1], expected);
    EXPECT_EQ(run.out.ProposedColumn, CellX(expected) + 1);
    EXPECT_EQ(run.out.ProposedRow, CellY(expected) + 1);
}

TEST(SearchChains, StartCellWithoutPositiveCandidateProposesTheMostConstrainedCell) {
    // (5, 5) between 111 and 444 admits nothing, so every move anywhere else
    // scores 0: the corner's candidates all get 0 and the proposal is the dead
    // cell, the most constrained of all.
    TestPosition p;
    // Input and output are the same board and stock, so the chip is laid in place.
    PlaceChip(p.board, p.stock, 5, 4, 111, p.board, p.stock);
    PlaceChip(p.board, p.stock, 5, 6, 444, p.board, p.stock);
    const SearchRun run = Search(p, 4, 0, 7, 2);
    EXPECT_EQ(run.out.VariantCount, 0);
    EXPECT_EQ(ChainLength(run.out), 0);
    EXPECT_EQ(Count(run.out, 0), 64 - 2);  // every free chip fits the corner, none scores
    EXPECT_EQ(run.out.ProposedColumn, 6);  // the dead cell (5, 5)
    EXPECT_EQ(run.out.ProposedRow, 6);
    EXPECT_TRUE(run.out.Finished);
}

TEST(SearchChains, ConfirmationTextAndBothAnswers) {
    TestPosition p = CompleteBoard(4);
    // Frees cells 40 to 63, 24 chips. The start (5, 0) is cell 40, and depth 30 lies beyond the
    // last free chip.
    for (int c = 40; c < 64; ++c) Lift(p, {c});
    const std::string expected =
        "Программе необходимо просчитать более 55000 вариантов.\r\n" + std::string(40, ' ') + "Хотите продолжать?";

    const SearchRun go = Search(p, 4, 5, 0, 30, true);
    EXPECT_EQ(go.host.confirmations, 1);
    EXPECT_EQ(go.host.confirmation, expected);
    EXPECT_TRUE(go.out.Finished);
    EXPECT_EQ(Count(go.out, -2) >= 1, true);

    const SearchRun stop = Search(p, 4, 5, 0, 30, false);
    EXPECT_EQ(stop.host.confirmation, expected);
    EXPECT_EQ(Count(stop.out, -1), 64);
    // A search with rfind from position 0 tests the beginning only. The question must be the last
    // event, so nothing reaches the host after a refusal.
    EXPECT_EQ(stop.host.events.back().rfind("confirm ", 0), 0u);
    EXPECT_FALSE(stop.out.Finished) << "no beep, no message after it";
    // A refusal clears the grades but keeps the chain found so far, and the proposal names its
    // first cell.
    EXPECT_EQ(stop.out.ProposedColumn, CellX(stop.out.ChainCells[1]) + 1);
}

TEST(SearchChains, ConfirmationAtTheTargetDepthUsesTheFirstText) {
    // Search until a confirmation comes at the full depth; both forms must agree
    // on the text, with the count of variants rounded down to thousands.
    bool seen = false;
    // Goes through sizes and depths until one run asks the wanted question; runs that ask nothing
    // or use the other text are skipped.
    for (int lifted = 16; lifted <= 40 && !seen; lifted += 4)
        for (int depth = 4; depth <= 12 && !seen; ++depth) {
            TestPosition p = CompleteBoard(6);
            for (int c = 64 - lifted; c < 64; ++c) Lift(p, {c});
            const SearchRun run = Search(p, 6, 7, 7, depth, false);
            if (run.host.confirmations == 0) continue;
            const std::string& text = run.host.confirmation;
            if (text.rfind("Программа нашла цепочку ходов на данную глубину и дальше\r\nей необходимо просчитать "
                           "приблизительно ",
                           0) != 0)
                continue;
            seen = true;
            const std::string tail = " варианта.\r\n" + std::string(40, ' ') + "Хотите продолжать?";
            // Stops the test before the unsigned subtraction below could wrap on a short text.
            ASSERT_GE(text.size(), tail.size());
            EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
            // Takes everything after the last space before the tail. For a count of 56000 that is
            // "56000" plus the tail, and the three characters before the tail are "000".
            const std::string number = text.substr(text.rfind(' ', text.size() - tail.size() - 1) + 1);
            EXPECT_EQ(number.substr(number.size() - tail.size() - 3, 3), "000");
        }
    // Without this, a loop that met no such question would pass having checked nothing.
    EXPECT_TRUE(seen);
}

TEST(SearchChains, HugeDepthIsSafe) {
    TestPosition p = CompleteBoard(8);
    Lift(p, {3, 4, 5});
    // Adding 1 to this depth would overflow an int, yet the chain must end after the three free
    // chips.
    const SearchRun run = Search(p, 8, 0, 3, INT_MAX);
    EXPECT_EQ(ChainLength(run.out), 3);
    EXPECT_EQ(run.host.confirmations, 0);
}

TEST(SearchChains, RefusedRequestsRunNoSearch) {
    TestPosition empty;
    for (int depth : {0, 5}) {
        const SearchRun run = Search(empty, 4, 3, 3, depth);
        EXPECT_EQ(Count(run.out, -1), 64);
        EXPECT_TRUE(run.host.events.empty());
    }
    TestPosition p = CompleteBoard(4);
    Lift(p, {9});
    // One chip and its cell are free, which depth 1 would solve, so the zero depth alone is what
    // refuses this request.
    const SearchRun run = Search(p, 4, 1, 1, 0);
    EXPECT_EQ(ChainLength(run.out), 0);
    EXPECT_TRUE(run.host.events.empty());
}

}  // namespace
}  // namespace kvadrilon::testing
