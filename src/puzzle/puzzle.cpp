#include "puzzle/puzzle.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "model/move.h"
#include "model/rules.h"
#include "puzzle/safe_moves.h"
#include "solver/completion_check.h"

namespace kvadrilon {

namespace {

// Complete boards tried for one puzzle; the last is taken whatever its level.
constexpr int Attempts = 5;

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

// The legal moves of a start position in cell and chip order, and its
// figures but the safe moves.
std::vector<TMove> LegalMoves(int type, const TBoard& board, const TStock& stock, DifficultyFigures& figures) {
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
    return legal;
}

int ShareOf(int safe, int sampled) {
    DifficultyFigures f;
    f.safeMoves = safe, f.sampledMoves = sampled;
    return f.SafeShare();
}

// The figures of a puzzle's start, or, with a plan, nothing once they
// cannot fall within its band (the puzzle will be laid out again then);
// tooEasy tells which side they fell on.
std::optional<DifficultyFigures> Measure(const Puzzle& puzzle, PuzzleRandom& random, const DifficultyPlan* plan,
                                         bool& tooEasy) {
    const int type = puzzle.identity.type;
    DifficultyFigures figures;
    std::vector<TMove> legal = LegalMoves(type, puzzle.board, puzzle.stock, figures);
    const int n = figures.sampledMoves = std::min(SampledMoves, figures.legalMoves);
    DrawFirst(legal, n, random);
    legal.resize(static_cast<std::size_t>(n));
    const auto outside = [&](int safe, int unsafe) {
        return ShareOf(safe, n) >= plan->shareBelow || ShareOf(n - unsafe, n) < plan->shareFrom;
    };
    const SafeMoveCount count = CountSafeMoves(type, puzzle.board, puzzle.stock, puzzle.completion, legal,
                                               plan ? std::function<bool(int, int)>(outside) : nullptr);
    figures.safeMoves = count.safe;
    tooEasy = ShareOf(count.safe, n) >= (plan ? plan->shareBelow : 1001);
    if (!count.complete || (plan && outside(count.safe, count.unsafe))) return std::nullopt;
    return figures;
}

}  // namespace

bool IsPuzzleIdentity(const PuzzleIdentity& identity) {
    return (identity.type == 4 || identity.type == 6 || identity.type == 8) &&
           (identity.difficulty == Difficulty::Easy || identity.difficulty == Difficulty::Medium ||
            identity.difficulty == Difficulty::Hard) &&
           identity.number >= FirstPuzzleNumber && identity.number <= LastPuzzleNumber;
}

Puzzle MakePuzzle(const PuzzleIdentity& identity) {
    PuzzleRandom random(PuzzleSeed(identity));
    const DifficultyPlan& plan = PlanOf(identity.type, identity.difficulty);
    // A puzzle that came out too easy is tried again with fewer givens, one
    // too hard with more; the last attempt is taken as it comes.
    int givensFrom = plan.givensFrom, givensTo = plan.givensTo;
    for (int attempt = 0;; ++attempt) {
        const CellCodes completion = MakeCompleteBoard(identity.type, random);
        const int givens = random.Between(givensFrom, givensTo);
        Puzzle puzzle = LayOut(identity, completion, givens, random);
        // Proven, not assumed: the board it came from completes it.  It
        // always does, but a puzzle is never handed out unproven.
        if (!IsCompletion(identity.type, puzzle.board, puzzle.stock, BoardOf(puzzle.completion))) continue;
        const bool last = attempt + 1 >= Attempts;
        bool tooEasy = false;
        if (const auto figures = Measure(puzzle, random, last ? nullptr : &plan, tooEasy)) {
            puzzle.figures = *figures;
            return puzzle;
        }
        if (tooEasy) {
            givensTo = std::max(plan.givensFrom - GivensReach, givens - 1);
            givensFrom = std::min(givensFrom, givensTo);
        } else {
            givensFrom = std::min(plan.givensTo + GivensReach, givens + 1);
            givensTo = std::max(givensFrom, givensTo);
        }
    }
}

}  // namespace kvadrilon
