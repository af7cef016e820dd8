#include "puzzle/puzzle.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "model/move.h"
#include "model/rules.h"
#include "solver/completion_check.h"
#include "solver/solve_position.h"

namespace kvadrilon {

namespace {

// Complete boards tried for one puzzle before the one nearest to its level
// is taken.
constexpr int Attempts = 3;
// The most threads that prove the sampled moves, each running the solver's own.
constexpr unsigned MeasureThreads = 4;

std::uint64_t PuzzleSeed(const PuzzleIdentity& identity) {
    // The tag in the high bits keeps the puzzles' streams apart from any
    // other use of the generator; the number takes 20 bits.
    return 0x4B76'5A11'0000'0000ull ^ (static_cast<std::uint64_t>(identity.type) << 24) ^
           (static_cast<std::uint64_t>(identity.difficulty) << 20) ^ static_cast<std::uint64_t>(identity.number);
}

// The first `count` entries become a uniform draw from all of them.
template <typename T>
void DrawFirst(std::vector<T>& items, int count, PuzzleRandom& random) {
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < count && k < n - 1; ++k)
        std::swap(items[k], items[k + static_cast<int>(random.Below(static_cast<std::uint32_t>(n - k)))]);
}

TBoard BoardOf(const CellCodes& cells) {
    TBoard board{};
    for (int c = 0; c < 64; ++c) Cell(board, CellX(c), CellY(c)) = cells[c];
    return board;
}

Puzzle LayOut(const PuzzleIdentity& identity, const CellCodes& completion, int givens, PuzzleRandom& random) {
    const DifficultyPlan& plan = PlanOf(identity.type, identity.difficulty);
    const int neutral = random.Between(plan.neutralFrom, plan.neutralTo);
    std::vector<int> cells(64);
    for (int c = 0; c < 64; ++c) cells[c] = c;
    DrawFirst(cells, givens + neutral, random);

    Puzzle puzzle;
    puzzle.identity = identity;
    puzzle.completion = completion;
    ResetPosition(puzzle.board, puzzle.stock);
    puzzle.givenCells.assign(cells.begin(), cells.begin() + givens);
    puzzle.neutralCells.assign(cells.begin() + givens, cells.begin() + givens + neutral);
    std::sort(puzzle.givenCells.begin(), puzzle.givenCells.end());
    std::sort(puzzle.neutralCells.begin(), puzzle.neutralCells.end());
    for (const int c : puzzle.givenCells) LayMove(puzzle.board, puzzle.stock, TMove{c, completion[c]});
    for (const int c : puzzle.neutralCells) {
        LayMove(puzzle.board, puzzle.stock, TMove{c, NeutralCell});
        puzzle.completion[c] = NeutralCell;
    }
    return puzzle;
}

// How far a share lies outside the level's band, in thousandths.
int DistanceFromPlan(int share, const DifficultyPlan& plan) {
    if (share < plan.shareFrom) return plan.shareFrom - share;
    if (share >= plan.shareBelow) return share - plan.shareBelow + 1;
    return 0;
}

// The moves after which the position can still be completed.  Each answer
// is a fact, so the moves are proven side by side on as many threads as
// there are cores (the solver's own searchers leave most of them idle) and
// the count is the same however the threads ran.
int CountSafeMoves(int type, const TBoard& board, const TStock& stock, const CellCodes& completion,
                   const std::vector<TMove>& moves) {
    // A move that agrees with a completion of the start is safe: that
    // completion still completes it.  Every completion the solver finds is
    // one, and spares it every later move that agrees with it.
    std::mutex knownMutex;
    std::vector<CellCodes> known{completion};
    const auto agrees = [&](TMove move) {
        const std::lock_guard lock(knownMutex);
        return std::any_of(known.begin(), known.end(), [&](const CellCodes& c) { return c[move.Cell] == move.Chip; });
    };
    std::vector<char> safe(moves.size(), 0);
    std::atomic<std::size_t> next{0};
    const auto prove = [&] {
        for (std::size_t k; (k = next.fetch_add(1)) < moves.size();) {
            if (agrees(moves[k])) {
                safe[k] = 1;
                continue;
            }
            TBoard after = board;
            TStock afterStock = stock;
            LayMove(after, afterStock, moves[k]);
            const SolveResult solved = SolvePosition(type, after, afterStock);
            if (solved.status != SolveStatus::Solved) continue;
            safe[k] = 1;
            CellCodes found;
            for (int c = 0; c < 64; ++c) found[c] = Cell(solved.board, CellX(c), CellY(c));
            const std::lock_guard lock(knownMutex);
            known.push_back(found);
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < std::min<unsigned>(cores, MeasureThreads); ++t) helpers.emplace_back(prove);
    prove();
    for (std::thread& helper : helpers) helper.join();
    return static_cast<int>(std::count(safe.begin(), safe.end(), 1));
}

}  // namespace

bool IsPuzzleIdentity(const PuzzleIdentity& identity) {
    return (identity.type == 4 || identity.type == 6 || identity.type == 8) &&
           (identity.difficulty == Difficulty::Easy || identity.difficulty == Difficulty::Medium ||
            identity.difficulty == Difficulty::Hard) &&
           identity.number >= FirstPuzzleNumber && identity.number <= LastPuzzleNumber;
}

DifficultyFigures MeasureStart(int type, const TBoard& board, const TStock& stock, const CellCodes& completion,
                               PuzzleRandom& random) {
    DifficultyFigures figures;
    std::vector<TMove> legal;
    for (int c = 0; c < 64; ++c) {
        const std::int32_t v = Cell(board, CellX(c), CellY(c));
        if (v == NeutralCell) ++figures.neutralCells;
        if (IsChipCode(v)) ++figures.givens;
        if (v != 0) continue;
        ++figures.openCells;
        for (TChipSet s = CandidateChips(type, stock, board, CellX(c), CellY(c)); s != 0; s &= s - 1)
            legal.push_back(TMove{c, ChipCode(LowestChip(s))});
    }
    figures.legalMoves = static_cast<int>(legal.size());
    figures.sampledMoves = std::min(SampledMoves, figures.legalMoves);
    DrawFirst(legal, figures.sampledMoves, random);
    legal.resize(static_cast<std::size_t>(figures.sampledMoves));
    figures.safeMoves = CountSafeMoves(type, board, stock, completion, legal);
    return figures;
}

Puzzle MakePuzzle(const PuzzleIdentity& identity) {
    PuzzleRandom random(PuzzleSeed(identity));
    const DifficultyPlan& plan = PlanOf(identity.type, identity.difficulty);
    Puzzle best;
    int bestDistance = -1;
    // A puzzle that came out too easy is tried again with fewer givens, one
    // too hard with more.
    int givensFrom = plan.givensFrom, givensTo = plan.givensTo;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const CellCodes completion = MakeCompleteBoard(identity.type, random);
        const int givens = random.Between(givensFrom, givensTo);
        Puzzle puzzle = LayOut(identity, completion, givens, random);
        // Proven, not assumed: the board it came from completes it.
        if (!IsCompletion(identity.type, puzzle.board, puzzle.stock, BoardOf(puzzle.completion))) continue;
        puzzle.figures = MeasureStart(identity.type, puzzle.board, puzzle.stock, puzzle.completion, random);
        const int share = puzzle.figures.SafeShare();
        const int distance = DistanceFromPlan(share, plan);
        if (share >= plan.shareBelow) {
            givensTo = std::max(plan.givensFrom - GivensReach, givens - 1);
            givensFrom = std::min(givensFrom, givensTo);
        } else if (share < plan.shareFrom) {
            givensFrom = std::min(plan.givensTo + GivensReach, givens + 1);
            givensTo = std::max(givensFrom, givensTo);
        }
        if (bestDistance < 0 || distance < bestDistance) {
            best = std::move(puzzle);
            bestDistance = distance;
        }
        if (distance == 0) break;
    }
    return best;
}

}  // namespace kvadrilon
