// Numbered puzzles: the random numbers against the published algorithm, the
// complete boards they are laid out from, a few puzzles pinned chip for
// chip, and a spread of puzzles checked with a completion count and a
// completion checker of their own.
#include <gtest/gtest.h>

#include <string>

#include "completion_checker.h"
#include "completion_counter.h"
#include "files/position_file.h"
#include "model/move.h"
#include "neighbourhood_types.h"
#include "puzzle/complete_board.h"
#include "puzzle/completion_count.h"
#include "puzzle/daily_puzzle.h"
#include "puzzle/puzzle.h"
#include "puzzle/puzzle_random.h"
#include "puzzle/reasoning.h"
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
    for (const NeighbourhoodType type : Types)
        for (int k = 0; k < SeedBoardCount(type); ++k)
            for (int board = 0; board < BoardSymmetryCount(type); ++board)
                for (int chips = 0; chips < ChipSymmetryCount; ++chips) {
                    CellCodes cells{};
                    for (int c = 0; c < 64; ++c)
                        cells[TurnCell(type, board, c)] = TurnChipCode(chips, SeedBoardCodes(type, k)[c]);
                    ASSERT_TRUE(IsCompleteBoard(type, cells))
                        << "type " << type << " seed " << k << " turns " << board << ", " << chips;
                }
}

TEST(CompleteBoard, DrawnBoardsPassTheIndependentChecker) {
    for (const NeighbourhoodType type : Types)
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            PuzzleRandom random(seed);
            const CellCodes cells = MakeCompleteBoard(type, random);
            const TBoard empty{};
            EXPECT_EQ(testing::CompletionProblem(type, empty, FullStock(), AsCompletion(cells, empty)), "")
                << "type " << type << " seed " << seed;
        }
}

TEST(CompleteBoard, StirringMovesChips) {
    // The windows laid anew must change something, or every puzzle would
    // come from a turned seed.
    int moved = 0;
    for (const NeighbourhoodType type : Types) {
        PuzzleRandom stirred(7), plain(7);
        const CellCodes cells = MakeCompleteBoard(type, stirred);
        const auto& seed = SeedBoardCodes(type, static_cast<int>(plain.Below(SeedBoardCount(type))));
        const int board = static_cast<int>(plain.Below(BoardSymmetryCount(type)));
        const int chips = static_cast<int>(plain.Below(ChipSymmetryCount));
        for (int c = 0; c < 64; ++c) moved += cells[TurnCell(type, board, c)] != TurnChipCode(chips, seed[c]);
    }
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

// A puzzle must never change: these were shared as numbers.
TEST(Puzzle, PinnedPuzzlesStayTheSame) {
    struct Case {
        PuzzleIdentity identity;
        const char* givens;
        Technique grade;
    } cases[] = {
        {{NeighbourhoodType::Four, Difficulty::Easy, 1},
         "0=331 1=421 2=411 5=312 7=414 8=441 9=431 10=321 11=221 14=213 19=231 20=121 22=113 24=422 27=232 28=131 "
         "31=114 34=332 37=132 38=123 41=433 42=342 47=133 49=434 52=343 55=243 57=334 59=443 61=234 62=233 | 777: 23",
         Technique::SinglePlace},
        {{NeighbourhoodType::Six, Difficulty::Medium, 2024},
         "0=441 3=221 5=111 8=442 9=341 10=331 15=412 17=242 20=113 28=114 32=131 33=232 34=223 35=124 36=224 39=323 "
         "47=322 48=143 50=244 55=321 56=144 57=234 58=343 59=443 60=333 61=422 | 777: 25 27",
         Technique::Partner},
        {{NeighbourhoodType::Eight, Difficulty::Hard, 999999},
         "0=441 6=244 9=331 10=241 14=234 19=132 23=124 25=343 29=213 40=334 49=324 51=322 53=321 54=221 56=414 "
         "63=111 | 777:",
         Technique::Subsets},
        {{NeighbourhoodType::Four, Difficulty::Expert, 7},
         "3=444 6=313 8=324 13=332 15=413 20=441 31=411 32=134 34=133 38=221 39=321 42=142 45=121 48=233 50=243 "
         "54=112 62=123 | 777: 21",
         Technique::OneMoveAhead},
    };
    for (const Case& c : cases) {
        const Puzzle p = MakePuzzle(c.identity);
        EXPECT_EQ(Givens(p), c.givens) << c.identity.number;
        EXPECT_EQ(p.figures.grade, c.grade) << c.identity.number;
        // The start position is exactly the givens and the 777 cells.
        TBoard board{};
        TStock stock = FullStock();
        for (const int g : p.givenCells) LayMove(board, stock, TMove{g, Cell(p.board, CellX(g), CellY(g))});
        for (const int n : p.neutralCells) LayMove(board, stock, TMove{n, NeutralCell});
        EXPECT_EQ(EncodePosition(p.board, p.stock), EncodePosition(board, stock));
    }
}

// A spread of numbers of every type and level: one completion, counted by
// a plain search that knows nothing of the reasoning; that completion is
// the board the puzzle was made from; the grade is the level's; every
// given is needed at the level's technique.
TEST(Puzzle, SpreadHasOneCompletionAndGradesAtItsLevel) {
#ifdef KV_SANITIZED
    const int numbers[] = {1};
#else
    const int numbers[] = {1, 4711, 999999};
#endif
    for (const NeighbourhoodType type : Types)
        for (const Difficulty difficulty : Difficulties) {
            if (!HasDifficulty(type, difficulty)) continue;
            for (const int number : numbers) {
                const PuzzleIdentity identity{type, difficulty, number};
                const Puzzle p = MakePuzzle(identity);
                SCOPED_TRACE(std::to_string(KeyOf(type)) + " " + std::string(DifficultyName(difficulty)) + " " +
                             std::to_string(number));
                EXPECT_EQ(p.identity, identity);
                // The search of the puzzle layer counts every puzzle; the
                // plain search, which knows no reasoning, confirms the easy
                // and medium ones (beyond them it takes too long).
                const CompletionCount counted = CountCompletions(type, p.board, 2);
                EXPECT_EQ(counted.count, 1);
                EXPECT_TRUE(counted.exact);
                if (difficulty == Difficulty::Easy || difficulty == Difficulty::Medium) {
                    EXPECT_EQ(testing::CountCompletionsPlainly(KeyOf(type), p.board, p.stock, 2), 1);
                }
                EXPECT_EQ(testing::CompletionProblem(type, p.board, p.stock, AsCompletion(p.completion, p.board)), "");
                EXPECT_EQ(Grade(ReasoningBoard(type, p.board)), p.figures.grade);
                EXPECT_EQ(DifficultyOf(p.figures.grade), difficulty);
                EXPECT_LE(p.neutralCells.size(), 2u);
                EXPECT_EQ(p.figures.givens, static_cast<int>(p.givenCells.size()));
                EXPECT_EQ(p.figures.givens + p.figures.neutralCells + p.figures.openCells, 64);
                for (const int n : p.neutralCells) EXPECT_EQ(Cell(p.board, CellX(n), CellY(n)), NeutralCell);
                // Minimal for its level: without any one given, reasoning up
                // to the level's technique no longer fills the board.
                for (const int g : p.givenCells) {
                    TBoard fewer = p.board;
                    Cell(fewer, CellX(g), CellY(g)) = 0;
                    ReasoningBoard reasoning(type, fewer);
                    EXPECT_NE(Settle(reasoning, HardestTechnique(difficulty)), ReasoningOutcome::Finished) << g;
                }
            }
        }
}

TEST(Puzzle, IdentitiesOutsideTheRangesAreRefused) {
    struct Case {
        PuzzleIdentity identity;
        bool valid;
    } cases[] = {
        {{NeighbourhoodType::Four, Difficulty::Easy, 1}, true},
        {{NeighbourhoodType::Eight, Difficulty::Hard, 999999}, true},
        {{NeighbourhoodType::Six, Difficulty::Expert, 5}, true},
        {{NeighbourhoodType::Eight, Difficulty::Expert, 5}, false},
        {{NeighbourhoodType::Six, Difficulty::Medium, 0}, false},
        {{NeighbourhoodType::Six, Difficulty::Medium, 1000000}, false},
        {{NoType, Difficulty::Easy, 10}, false},
        {{NeighbourhoodType::Four, static_cast<Difficulty>(4), 10}, false},
        {{NeighbourhoodType::Six, Difficulty::Medium, -5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPuzzleIdentity(c.identity), c.valid) << c.identity.type << " " << c.identity.number;
}

TEST(Difficulty, NamesAndTheGradesOfEachLevel) {
    for (const Difficulty d : Difficulties) EXPECT_EQ(ParseDifficulty(DifficultyName(d)), d);
    // The names kept games and records have always used still read.
    EXPECT_EQ(ParseDifficulty("hard"), Difficulty::Hard);
    EXPECT_EQ(ParseDifficulty("expert"), Difficulty::Expert);
    for (const char* name : {"", "Easy", "hard ", "trudnaya", "3", "master"})
        EXPECT_FALSE(ParseDifficulty(name)) << name;
    for (const Technique t : Techniques) {
        const Difficulty d = DifficultyOf(t);
        EXPECT_LE(EasiestTechnique(d), t);
        EXPECT_GE(HardestTechnique(d), t);
    }
    EXPECT_EQ(DifficultyOf(Technique::SinglePlace), Difficulty::Easy);
    EXPECT_EQ(DifficultyOf(Technique::OneMoveAhead), Difficulty::Expert);
}

TEST(DailyPuzzle, TheWeekSetsTheLevelAndTheTypesGoRound) {
    EXPECT_EQ(DaysSinceEpoch({1970, 1, 1}), 0);
    EXPECT_EQ(DaysSinceEpoch({2000, 3, 1}), 11017);
    EXPECT_EQ(DaysSinceEpoch({1969, 12, 31}), -1);
    EXPECT_EQ(DaysSinceEpoch({2024, 2, 29}) + 1, DaysSinceEpoch({2024, 3, 1}));
    // Monday 4 January 2027 to Sunday the 10th, and the Sunday after.
    const Difficulty week[] = {Difficulty::Easy, Difficulty::Easy, Difficulty::Medium, Difficulty::Medium,
                               Difficulty::Hard, Difficulty::Hard, Difficulty::Expert};
    for (int day = 4; day <= 10; ++day) {
        const PuzzleIdentity today = DailyPuzzle({2027, 1, day});
        EXPECT_EQ(today.difficulty, week[day - 4]) << day;
        EXPECT_TRUE(IsPuzzleIdentity(today)) << day;
        EXPECT_EQ(DailyPuzzle({2027, 1, day}), today) << "the same for everyone";
        if (day < 9) {
            EXPECT_EQ(KeyOf(DailyPuzzle({2027, 1, day + 1}).type), KeyOf(today.type) == 8 ? 4 : KeyOf(today.type) + 2)
                << day;
        }
    }
    EXPECT_NE(DailyPuzzle({2027, 1, 10}).type, DailyPuzzle({2027, 1, 17}).type) << "Sundays take 4 and 6 in turn";
    EXPECT_NE(DailyPuzzle({2027, 1, 4}).number, DailyPuzzle({2027, 1, 5}).number);
    for (int day = 1; day <= 366; ++day) {
        const PuzzleIdentity identity = DailyPuzzle({2028, 1 + (day - 1) / 31 % 12, 1 + (day - 1) % 28});
        EXPECT_TRUE(IsPuzzleIdentity(identity)) << day;
    }
}

// Struck candidates checked against a puzzle's one completion: every chip of
// an open cell but the completion's is proven right, the completion's is
// the first wrong one; a search cut short decides nothing either way.
TEST(CheckStrikes, RightWhenNoCompletionWrongWhenOneUndecidedWhenCutShort) {
    const Puzzle p = MakePuzzle({NeighbourhoodType::Six, Difficulty::Hard, 12345});
    const ReasoningBoard start(NeighbourhoodType::Six, p.board);
    std::array<TChipSet, 64> others{};
    int first = -1, second = -1;
    for (int c = 0; c < 64; ++c) {
        if ((start.Empty() & CellSetOf(c)) == 0) continue;
        others[c] = start.Candidates(c) & ~ChipSetOf(ChipIndex(p.completion[c]));
        if (first < 0) first = c;
        else if (second < 0) second = c;
    }
    ASSERT_GE(second, 0);
    const StrikeCheck right = CheckStrikes(start, others, 2'000'000, 2'000'000);
    EXPECT_FALSE(right.wrongCell);
    EXPECT_EQ(right.right, others);

    std::array<TChipSet, 64> strikes = others;
    strikes[second] |= ChipSetOf(ChipIndex(p.completion[second]));
    strikes[first] |= ChipSetOf(ChipIndex(p.completion[first])) | ChipSetOf(ChipIndex(333));
    const StrikeCheck wrong = CheckStrikes(start, strikes, 2'000'000, 2'000'000);
    ASSERT_TRUE(wrong.wrongCell);
    EXPECT_EQ(*wrong.wrongCell, first);
    EXPECT_EQ(ChipCode(wrong.wrongChip), p.completion[first]);

    // On an open board one node settles nothing.
    std::array<TChipSet, 64> one{};
    one[0] = ChipSetOf(ChipIndex(111));
    const StrikeCheck open = CheckStrikes(ReasoningBoard(NeighbourhoodType::Eight, TBoard{}), one, 1);
    EXPECT_FALSE(open.wrongCell);
    EXPECT_EQ(open.right, (std::array<TChipSet, 64>{}));
}

}  // namespace
}  // namespace kvadrilon
