// Numbered puzzles: the random numbers against the published algorithm, the
// complete boards they are laid out from, a few puzzles pinned chip for
// chip, and a sample of puzzles checked with the independent completion
// checker.
#include <gtest/gtest.h>

#include <string>

#include "completion_checker.h"
#include "files/position_file.h"
#include "model/move.h"
#include "puzzle/complete_board.h"
#include "puzzle/puzzle.h"
#include "puzzle/puzzle_random.h"
#include "puzzle/seed_boards.h"
#include "solver/solve_position.h"

namespace kvadrilon {
namespace {

// The cells of a board as a completion of the start position: every chip
// laid in cell order, which fits since the whole board fits.
SolveResult AsCompletion(const CellCodes& cells, const TBoard& start) {
    SolveResult result;
    result.status = SolveStatus::Solved;
    for (int c = 0; c < 64; ++c) {
        Cell(result.board, CellX(c), CellY(c)) = cells[c];
        // Cells already filled in the start position, by a chip or by 777, produce no move. From
        // an empty board all 64 cells do.
        if (Cell(start, CellX(c), CellY(c)) == 0) result.moves.push_back({c, cells[c]});
    }
    return result;
}

TEST(PuzzleRandom, IsThePublishedGenerator) {
    // SplitMix64 from 0, and xoshiro256** from the state 1, 2, 3, 4, as their
    // authors give them.
    std::uint64_t state = 0;
    // The state is passed by reference and moves on with each call, hence the variable instead of
    // a literal.
    EXPECT_EQ(SplitMix64(state), 0xE220A8397B1DCDAFull);
    // FromState sets the four words directly, so these values test the generator's step without
    // the seeding. The first output uses the second word: 2 * 5 = 10, rotated left by 7 is 1280,
    // times 9 is 11520. That word then becomes 0, and so does the second output.
    PuzzleRandom random = PuzzleRandom::FromState({1, 2, 3, 4});
    for (const std::uint64_t expected : {11520ull, 0ull, 1509978240ull, 1215971899390074240ull})
        EXPECT_EQ(random.Next(), expected);
    // Starts from a single number instead, which brings the expansion of a seed into four words
    // under test as well.
    PuzzleRandom seeded(0);
    EXPECT_EQ(seeded.Next(), 0x99EC5F36CB75F2B4ull);
}

TEST(PuzzleRandom, RangesAreReducedWithoutBias) {
    PuzzleRandom random(42);
    std::string draws;
    for (int k = 0; k < 8; ++k) draws += std::to_string(random.Below(10));
    // Pins the exact draws. Another reduction could be just as even and still turn every numbered
    // puzzle into a different one.
    EXPECT_EQ(draws, "22936447");
    // Each of 3 values about a third of the time; a bias of 2^64 mod 3 would
    // be far too small to see, a wrong reduction is not.
    int counts[3] = {};
    for (int k = 0; k < 30000; ++k) ++counts[random.Below(3)];
    // The standard deviation is about 82 (the root of 30000 * 1/3 * 2/3), so 400 allows nearly
    // five of them. The seed is fixed, so the outcome does not vary between runs.
    for (const int n : counts) EXPECT_NEAR(n, 10000, 400);
    EXPECT_EQ(random.Below(1), 0u);
    for (int k = 0; k < 100; ++k) {
        // Both ends belong to the range, so 21 and 27 are allowed results.
        const int v = random.Between(21, 27);
        EXPECT_GE(v, 21);
        EXPECT_LE(v, 27);
    }
}

TEST(CompleteBoard, SeedsAndEveryTurnOfThemAreComplete) {
    for (const int type : {4, 6, 8})
        for (int k = 0; k < SeedBoardCount(type); ++k)
            for (int board = 0; board < BoardTurnCount(type); ++board)
                for (int chips = 0; chips < ChipTurnCount; ++chips) {
                    // Built anew for each combination: the board turn decides where a chip goes,
                    // the chip turn which code it becomes. Both must keep neighbours compatible.
                    // The number of board turns depends on the type, because type 6 counts one
                    // diagonal direction and not the other, and a quarter turn would swap them.
                    CellCodes cells{};
                    for (int c = 0; c < 64; ++c)
                        cells[TurnBoardCell(type, board, c)] = TurnChipCode(chips, SeedBoardCodes(type, k)[c]);
                    // ASSERT ends the test at the first bad combination instead of reporting each
                    // one.
                    ASSERT_TRUE(IsCompleteBoard(type, cells))
                        << "type " << type << " seed " << k << " turns " << board << ", " << chips;
                }
}

TEST(CompleteBoard, DrawnBoardsPassTheIndependentChecker) {
    for (const int type : {4, 6, 8})
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            // A new generator for each board, so that a failure can be repeated from the type and
            // seed in its message.
            PuzzleRandom random(seed);
            const CellCodes cells = MakeCompleteBoard(type, random);
            const TBoard empty{};
            // The checker describes the problem it finds in words, and an empty text means there
            // is none.
            EXPECT_EQ(testing::CompletionProblem(type, empty, FullStock(), AsCompletion(cells, empty)), "")
                << "type " << type << " seed " << seed;
        }
}

TEST(CompleteBoard, StirringMovesChips) {
    // The windows laid anew must change something, or every puzzle would
    // come from a turned seed.
    int moved = 0;
    for (const int type : {4, 6, 8}) {
        // Two generators with the same seed give the same numbers. One makes the board; the other
        // repeats the opening draws to find out which turned seed the board started from.
        PuzzleRandom stirred(7), plain(7);
        const CellCodes cells = MakeCompleteBoard(type, stirred);
        // These three draws must keep the order in which MakeCompleteBoard makes them: seed, board
        // turn, chip turn. In another order the comparison would be with an unrelated board, and
        // the count below would say nothing about stirring.
        const auto& seed = SeedBoardCodes(type, static_cast<int>(plain.Below(SeedBoardCount(type))));
        const int board = static_cast<int>(plain.Below(BoardTurnCount(type)));
        const int chips = static_cast<int>(plain.Below(ChipTurnCount));
        for (int c = 0; c < 64; ++c) moved += cells[TurnBoardCell(type, board, c)] != TurnChipCode(chips, seed[c]);
    }
    // The count is taken over all three types together, out of 3 * 64 = 192 cells.
    EXPECT_GT(moved, 6);
}

// Gives cell=code for each given, then the 777 cells after a bar. The texts pinned below depend on
// this format down to the space after each given, and on the order of the lists.
std::string Givens(const Puzzle& p) {
    std::string text;
    for (const int c : p.givenCells)
        text += std::to_string(c) + "=" + std::to_string(Cell(p.board, CellX(c), CellY(c))) + " ";
    text += "| 777:";
    for (const int c : p.neutralCells) text += " " + std::to_string(c);
    return text;
}

std::string Figures(const DifficultyFigures& f) {
    return std::to_string(f.givens) + " " + std::to_string(f.neutralCells) + " " + std::to_string(f.openCells) + " " +
           std::to_string(f.legalMoves) + " " + std::to_string(f.sampledMoves) + " " + std::to_string(f.safeMoves);
}

// A puzzle must never change: these were shared as numbers.
TEST(Puzzle, PinnedPuzzlesStayTheSame) {
    // Each row of figures can be checked by hand. For the first, 50 + 0 + 14 = 64 cells, and 14
    // safe moves out of 20 give a share of 700 in a thousand, which measures as easy.
    struct Case {
        PuzzleIdentity identity;
        const char* givens;
        const char* figures;  // givens, 777 cells, open cells, legal, sampled, safe
    } cases[] = {
        {{4, Difficulty::Easy, 1},
         "1=114 2=223 3=314 4=414 5=424 6=434 7=444 9=113 10=213 11=313 12=413 14=423 15=433 16=224 17=123 18=112 "
         "20=312 21=412 23=432 25=133 27=111 28=211 29=311 31=421 33=142 34=131 36=222 37=221 38=321 39=431 40=144 "
         "41=243 44=333 45=322 46=331 47=441 48=234 49=244 50=233 51=343 52=442 53=332 54=241 56=324 57=334 59=443 "
         "60=342 61=242 62=141 63=231 | 777:",
         "50 0 14 22 20 14"},
        {{6, Difficulty::Medium, 2024},
         "0=441 1=442 2=431 3=421 4=411 6=412 9=341 10=331 11=321 13=312 14=413 16=241 18=232 19=221 20=211 "
         "21=322 23=424 31=434 32=242 35=212 36=323 37=432 39=444 40=133 44=333 48=124 49=113 50=213 51=324 "
         "52=234 53=244 54=233 55=243 56=114 58=314 60=134 62=143 63=142 | 777: 17",
         "38 1 25 81 20 7"},
        {{8, Difficulty::Hard, 999999},
         "5=421 6=412 8=344 9=443 10=342 13=321 16=434 17=433 18=432 22=211 25=423 26=422 27=322 29=122 32=414 "
         "36=223 38=222 48=214 49=213 54=242 56=113 57=114 62=142 | 777: 50",
         "23 1 40 415 20 2"},
    };
    for (const Case& c : cases) {
        const Puzzle p = MakePuzzle(c.identity);
        EXPECT_EQ(Givens(p), c.givens) << c.identity.number;
        EXPECT_EQ(Figures(p.figures), c.figures) << c.identity.number;
        EXPECT_EQ(MeasuredDifficulty(p.figures), c.identity.difficulty) << c.identity.number;
        // The start position is exactly the givens and the 777 cells.
        TBoard board{};
        TStock stock = FullStock();
        // Builds the position again from the two lists alone, a 777 cell being laid as a move with
        // NeutralCell.
        for (const int g : p.givenCells) LayMove(board, stock, TMove{g, Cell(p.board, CellX(g), CellY(g))});
        for (const int n : p.neutralCells) LayMove(board, stock, TMove{n, NeutralCell});
        // The encoded text holds the cells and the stock entries, so one comparison covers both
        // halves of the position.
        EXPECT_EQ(EncodePosition(p.board, p.stock), EncodePosition(board, stock));
    }
}

#ifdef KV_SANITIZED
// One number for each type and difficulty instead of three; every puzzle in the sample is also run
// through the solver.
constexpr int SampleNumbers = 1;
#else
constexpr int SampleNumbers = 3;
#endif

TEST(Puzzle, SampleIsSolvableAndKeepsItsPlan) {
    for (const int type : {4, 6, 8})
        for (const Difficulty difficulty : Difficulties)
            for (int number = 1; number <= SampleNumbers; ++number) {
                // Spreads the sample out: 7919, 15838 and 23757, all within the allowed numbers.
                const PuzzleIdentity identity{type, difficulty, number * 7919};
                const Puzzle p = MakePuzzle(identity);
                // Adds the puzzle's identity to any failure below, since the checks themselves do
                // not name it.
                SCOPED_TRACE(std::to_string(type) + " " + std::string(DifficultyName(difficulty)) + " " +
                             std::to_string(identity.number));
                EXPECT_EQ(p.identity, identity);
                // Solvable twice over: by the board it came from, and by the solver.
                EXPECT_EQ(testing::CompletionProblem(type, p.board, p.stock, AsCompletion(p.completion, p.board)), "");
                const SolveResult solved = SolvePosition(type, p.board, p.stock);
                // The solver may find another completion than the one the puzzle was made from, so
                // its result is judged by the rules and not compared with that board.
                EXPECT_EQ(testing::CompletionProblem(type, p.board, p.stock, solved), "");

                const DifficultyPlan& plan = PlanOf(type, difficulty);
                // The number of givens may miss the planned range by up to GivensReach at either
                // end.
                EXPECT_GE(p.figures.givens, plan.givensFrom - GivensReach);
                EXPECT_LE(p.figures.givens, plan.givensTo + GivensReach);
                EXPECT_EQ(p.figures.givens, static_cast<int>(p.givenCells.size()));
                EXPECT_EQ(p.figures.neutralCells, static_cast<int>(p.neutralCells.size()));
                EXPECT_EQ(p.figures.givens + p.figures.neutralCells + p.figures.openCells, 64);
                // With 22 legal moves 20 are sampled, as in the first pinned puzzle; with fewer
                // than SampledMoves all of them are.
                EXPECT_EQ(p.figures.sampledMoves, std::min(SampledMoves, p.figures.legalMoves));
                for (const int n : p.neutralCells) EXPECT_EQ(Cell(p.board, CellX(n), CellY(n)), NeutralCell);
            }
}

TEST(Puzzle, IdentitiesOutsideTheRangesAreRefused) {
    // The numbers are tried at both ends, 1 and 999999, and one step beyond. The cast makes a
    // difficulty that has no name, which must be refused as well.
    struct Case {
        PuzzleIdentity identity;
        bool valid;
    } cases[] = {
        {{4, Difficulty::Easy, 1}, true},     {{8, Difficulty::Hard, 999999}, true},
        {{6, Difficulty::Medium, 0}, false},  {{6, Difficulty::Medium, 1000000}, false},
        {{5, Difficulty::Easy, 10}, false},   {{4, static_cast<Difficulty>(3), 10}, false},
        {{6, Difficulty::Medium, -5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPuzzleIdentity(c.identity), c.valid) << c.identity.type << " " << c.identity.number;
}

TEST(Difficulty, NamesAndShares) {
    for (const Difficulty d : Difficulties) EXPECT_EQ(ParseDifficulty(DifficultyName(d)), d);
    // Names must match exactly: a capital letter, a space at the end or a digit is refused.
    for (const char* name : {"", "Easy", "hard ", "trudnaya", "3"}) EXPECT_FALSE(ParseDifficulty(name)) << name;
    struct Case {
        int sampled, safe, share;
        Difficulty level;
    } cases[] = {
        {20, 9, 450, Difficulty::Easy}, {20, 8, 400, Difficulty::Medium}, {20, 5, 250, Difficulty::Medium},
        {20, 4, 200, Difficulty::Hard}, {3, 1, 333, Difficulty::Medium},  {3, 2, 667, Difficulty::Easy},
        {0, 0, 1000, Difficulty::Easy}, {8, 2, 250, Difficulty::Medium},
    };
    // The share is in thousandths and rounded to the nearest, so 1 of 3 is 333 and 2 of 3 is 667.
    // Without sampled moves it is 1000, which avoids a division by zero and measures as easy. The
    // rows around the limits show 250 still medium and 200 hard, 400 medium and 450 easy.
    for (const Case& c : cases) {
        DifficultyFigures f;
        f.sampledMoves = c.sampled, f.safeMoves = c.safe;
        EXPECT_EQ(f.SafeShare(), c.share) << c.safe << "/" << c.sampled;
        EXPECT_EQ(MeasuredDifficulty(f), c.level) << c.safe << "/" << c.sampled;
    }
}

}  // namespace
}  // namespace kvadrilon
