// PickNextCell, StockFreedom, BoardFreedom and RankCandidates: a few positions
// worked by hand, then agreement to the last bit with the plain form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "engine/branch_product.h"
#include "engine/candidate_ranking.h"
#include "engine/exact_product.h"
#include "engine/freedom.h"
#include "engine/next_cell.h"
#include "literal_search.h"
#include "model/rules.h"
#include "search_cases.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

void Put(TestPosition& p, int x, int y, int code) { PlaceChip(p.board, p.stock, x, y, code, p.board, p.stock); }

TEST(PickNextCell, ChoosesFewestCandidatesThenWeightThenScanOrder) {
    TestPosition empty;
    EXPECT_EQ(PickNextCell(NeighbourhoodType::Four, empty.board, empty.stock),
              0);  // a corner weighs 7, the first one wins

    TestPosition p;
    Put(p, 3, 3, 111);  // its neighbours admit the 7 free partners of 111
    // (3, 2) above and (2, 3) to the left are equal in count and weight; the
    // earlier in column-by-column order wins.
    EXPECT_EQ(PickNextCell(NeighbourhoodType::Four, p.board, p.stock), CellIndex(2, 3));

    // A dead cell comes before any other.
    TestPosition dead;
    Put(dead, 5, 4, 111);
    Put(dead, 5, 6, 444);
    EXPECT_EQ(PickNextCell(NeighbourhoodType::Four, dead.board, dead.stock), CellIndex(5, 5));

    // Diagonal neighbours weigh under type 4 too: (1, 1) touches the chip at
    // (0, 0) only diagonally, and its weight 1 makes it qualify.
    TestPosition edge = CompleteBoard(4);
    TBoard board = edge.board;
    TStock stock = edge.stock;
    for (int c : {CellIndex(1, 1), CellIndex(2, 2)}) LiftChip(board, stock, CellX(c), CellY(c), board, stock);
    EXPECT_EQ(PickNextCell(NeighbourhoodType::Four, board, stock), literal::PickNextCell(4, board, stock));
}

TEST(PickNextCell, NoCellHoldingZeroGivesMinusOne) {
    TestPosition full = CompleteBoard(6);
    EXPECT_EQ(PickNextCell(NeighbourhoodType::Six, full.board, full.stock), -1);
    TestPosition neutral = CompleteBoard(6);
    Lift(neutral, {0, 9, 63});
    for (int c : {0, 9, 63}) Cell(neutral.board, CellX(c), CellY(c)) = NeutralCell;
    EXPECT_EQ(PickNextCell(NeighbourhoodType::Six, neutral.board, neutral.stock), -1);
}

TEST(Freedom, SmallCases) {
    TStock none{};
    none.fill(UsedChip);
    EXPECT_EQ(StockFreedom(none), 1.0L);
    TStock one = none;
    one[21] = ChipCode(21);
    EXPECT_EQ(StockFreedom(one), 1.0L);
    EXPECT_EQ(StockFreedom(FullStock()), literal::StockFreedom(FullStock()));

    const TestPosition full = CompleteBoard(8);
    EXPECT_EQ(BoardFreedom(NeighbourhoodType::Eight, full.board), 1.0L);
    // One open cell, and its chip is back in the stock: one candidate.
    TestPosition lifted = full;
    Lift(lifted, {27});
    EXPECT_EQ(BoardFreedom(NeighbourhoodType::Eight, lifted.board), 1.0L);
    // A NeutralCell is open: what fits it is counted as for an empty cell.
    Cell(lifted.board, 3, 3) = NeutralCell;
    EXPECT_EQ(BoardFreedom(NeighbourhoodType::Eight, lifted.board), 1.0L);
    // An open cell that nothing fits.
    TestPosition dead;
    Put(dead, 5, 4, 111);
    Put(dead, 5, 6, 444);
    EXPECT_EQ(BoardFreedom(NeighbourhoodType::Four, dead.board), 0.0L);
}

TEST(Freedom, ExactProductRoundsLikeTheExtendedProduct) {
    // Past 2^64 the product must go on exactly as one formed in extended
    // precision from the start.
    std::mt19937_64 rng(5);
    for (int round = 0; round < 200; ++round) {
        engine::ExactProduct exact;
        long double plain = 1;
        for (int k = 0; k < 64; ++k) {
            const auto factor = static_cast<std::uint32_t>(1 + rng() % 64);
            exact.Times(factor);
            plain = plain * factor;
            ASSERT_TRUE(SameBits(exact.Value(), plain)) << "round " << round << " factor " << k;
        }
    }
    engine::ExactProduct zero;
    zero.Times(7);
    zero.Times(0);
    zero.Times(9);
    EXPECT_EQ(zero.Value(), 0.0L);
}

TEST(RankCandidates, EqualScoresPutFewerPartnersFirstThenLowerChip) {
    // An empty board but for one chip far away: every candidate of the corner
    // leaves the same board, so the scores differ by the stock alone, and
    // chips with the same number of partners tie.
    TestPosition p;
    Put(p, 7, 7, 444);
    TChipSet candidates = 0, plainCandidates = 0;
    RankedList list;
    literal::RankedList plain;
    std::int32_t positive = 0, plainPositive = 0;
    RankCandidates(0, NeighbourhoodType::Four, p.stock, p.board, 0, 0, candidates, list, positive);
    literal::RankCandidates(0, 4, p.stock, p.board, 0, 0, plainCandidates, plain, plainPositive);
    EXPECT_EQ(candidates, plainCandidates);
    EXPECT_EQ(positive, 63);
    EXPECT_EQ(positive, plainPositive);
    for (int j = 0; j < 64; ++j) {
        EXPECT_EQ(list.chip[j], plain.chip[j]) << j;
        EXPECT_TRUE(SameBits(list.score[j], plain.score[j])) << j;
        EXPECT_EQ(list.compat[j], plain.compat[j]) << j;
    }
    EXPECT_EQ(list.chip[0], -1);
    EXPECT_NE(list.chip[63], -1);
    for (int j = 1; j < 63; ++j) {
        const bool ordered = list.score[j] > list.score[j + 1] ||
                             (list.score[j] == list.score[j + 1] &&
                              (list.compat[j] < list.compat[j + 1] ||
                               (list.compat[j] == list.compat[j + 1] && list.chip[j] < list.chip[j + 1])));
        EXPECT_TRUE(ordered) << j;
    }
    RankCandidates(3, NeighbourhoodType::Four, p.stock, p.board, 0, 0, candidates, list, positive);
    EXPECT_EQ(positive, 3);  // the width caps the positive count, not the list
    EXPECT_NE(list.chip[63], -1);
}

TEST(RankCandidates, ZeroScoresStandLastAndAreNotCounted) {
    // Between 111 at (5, 4) and 444 at (5, 7), a chip on (5, 5) leaves (5, 6)
    // a candidate only when it is 222 (then 333 fits there); every other
    // partner of 111 kills (5, 6) and scores 0.
    TestPosition p;
    Put(p, 5, 4, 111);
    Put(p, 5, 7, 444);
    TChipSet candidates = 0;
    RankedList list;
    std::int32_t positive = 0;
    RankCandidates(0, NeighbourhoodType::Four, p.stock, p.board, 5, 5, candidates, list, positive);
    int k = 0;
    while (k < 63 && list.chip[k + 1] != -1) ++k;
    EXPECT_EQ(k, ChipCount(candidates));
    EXPECT_EQ(k, 7);
    EXPECT_EQ(positive, 1);
    EXPECT_EQ(list.chip[1], ChipIndex(222));
    for (int j = 1; j <= k; ++j) EXPECT_EQ(list.score[j] > 0, j <= positive) << j;
}

TEST(Scoring, AgreesWithPlainFormOnRandomPositions) {
    std::mt19937_64 rng(77);
#ifdef KV_SANITIZED
    constexpr int Positions = 30;
#else
    constexpr int Positions = 300;
#endif
    for (int round = 0; round < Positions; ++round) {
        SearchCase c = RandomSearchCase(rng);
        const TBoard& board = c.position.board;
        const TStock& stock = c.position.stock;
        ASSERT_EQ(PickNextCell(TypeOfKeyOrFirst(c.type), board, stock), literal::PickNextCell(c.type, board, stock))
            << Describe(c);
        ASSERT_TRUE(SameBits(StockFreedom(stock), literal::StockFreedom(stock))) << Describe(c);
        ASSERT_TRUE(SameBits(BoardFreedom(TypeOfKeyOrFirst(c.type), board), literal::BoardFreedom(c.type, board)))
            << Describe(c);
        for (int cell = 0; cell < 64; ++cell) {
            TChipSet fast = 0, plain = 0;
            RankedList list;
            literal::RankedList plainList;
            std::int32_t n = 0, plainN = 0;
            RankCandidates(0, TypeOfKeyOrFirst(c.type), stock, board, CellX(cell), CellY(cell), fast, list, n);
            literal::RankCandidates(0, c.type, stock, board, CellX(cell), CellY(cell), plain, plainList, plainN);
            ASSERT_EQ(fast, plain) << cell << "\n" << Describe(c);
            ASSERT_EQ(n, plainN) << cell << "\n" << Describe(c);
            for (int j = 0; j < 64; ++j) {
                ASSERT_EQ(list.chip[j], plainList.chip[j]) << cell << " " << j << "\n" << Describe(c);
                ASSERT_TRUE(SameBits(list.score[j], plainList.score[j])) << cell << " " << j << "\n" << Describe(c);
                ASSERT_EQ(list.compat[j], plainList.compat[j]) << cell << " " << j;
            }
        }
    }
}

TEST(BranchProduct, ComparesAndCountsExactlyAtAnySize) {
    BranchProduct v;
    v.MultiplyBy(25000);
    EXPECT_FALSE(v.Exceeds(25000));
    EXPECT_EQ(v.ThousandsText(), "25000");
    BranchProduct w;
    w.MultiplyBy(25001);
    EXPECT_TRUE(w.Exceeds(25000));
    EXPECT_EQ(w.ThousandsText(), "25000");

    // 63^63, written out by schoolbook multiplication in decimal.
    std::string decimal = "1";
    BranchProduct big;
    for (int k = 0; k < 63; ++k) {
        big.MultiplyBy(63);
        int carry = 0;
        for (auto it = decimal.rbegin(); it != decimal.rend(); ++it) {
            const int d = (*it - '0') * 63 + carry;
            *it = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        while (carry > 0) {
            decimal.insert(decimal.begin(), static_cast<char>('0' + carry % 10));
            carry /= 10;
        }
    }
    EXPECT_EQ(big.ThousandsText(), decimal.substr(0, decimal.size() - 3) + "000");
    for (int k = 0; k < 62; ++k) big.DivideBy(63);
    EXPECT_EQ(big.ThousandsText(), "0");
    EXPECT_FALSE(big.Exceeds(63 - 1 + 1));
    EXPECT_TRUE(big.Exceeds(62));
}

}  // namespace
}  // namespace kvadrilon::testing
