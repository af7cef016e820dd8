/*
 * Looks for a completion by keeping most of a given layout and searching only around the chips it
 * disagrees with. NearestBoards ranks the turned known boards by how far they are from the laid
 * chips. Attempt takes one candidate and one reach, lays the layout's chips outside the opened
 * cells, and gives the rest to the SAT solver. RepairBoard tries one given layout,
 * RepairKnownBoards spreads the ranked ones over threads; an empty result means only that nothing
 * was found.
 */
#include "solver/board_repair.h"
#include "solver/deadline_terminator.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "model/relations.h"
#include "solver/complete_boards.h"
#include "solver/completion_check.h"
#include "solver/completion_formula.h"
#include "solver/solver_threads.h"

namespace kvadrilon {

namespace {

// How many turned boards are tried, how far around the disturbed cells the
// board is opened, and the work of one attempt.
constexpr int Candidates = 12;
constexpr int Reaches[] = {1, 2, 3};
constexpr int AttemptConflicts = 4000;
constexpr int Threads = 4;

struct Candidate {
    ChipLayout layout;
    TCellSet disturbed = 0;  // the chips' cells and their places on the board
    long cost = 0;
};

int Distance(int a, int b) { return std::max(std::abs(CellX(a) - CellX(b)), std::abs(CellY(a) - CellY(b))); }

// Widens the set by one ring of the eight-neighbourhood per round. Each round reads cells and
// writes grown, so cells added in a round do not spread until the next.
TCellSet Grow(TCellSet cells, int reach) {
    for (int r = 0; r < reach; ++r) {
        TCellSet grown = cells;
        for (TCellSet c = cells; c != 0; c &= c - 1)
            grown |= NeighbourCells(NeighbourhoodType::Eight, std::countr_zero(c));
        cells = grown;
    }
    return cells;
}

// Keeps the cheapest boards in a list sorted by cost while every turned board is visited. The
// visitor returns false throughout, as true would end the visit early.
std::vector<Candidate> NearestBoards(const CompletionTask& task) {
    int laidCells[64], laidChips[64], n = 0;
    for (int c = 0; c < 64; ++c) {
        const std::int32_t v = Cell(task.board, CellX(c), CellY(c));
        if (IsChipCode(v)) laidCells[n] = c, laidChips[n++] = ChipIndex(v);
    }
    std::vector<Candidate> best;
    ForEachKnownLayout(task.type, [&](const ChipLayout& layout) {
        int where[64];
        // The inverse of the layout: the cell where each chip lies. It is filled completely
        // because a known board holds all 64 chips.
        for (int c = 0; c < 64; ++c) where[layout[c]] = c;
        long cost = 0;
        for (int i = 0; i < n; ++i) {
            int digits = 0;
            for (int a = 0; a < 3; ++a)
                digits += std::abs(ChipDigit(layout[laidCells[i]], a) - ChipDigit(laidChips[i], a));
            // Digits differ by at most 3 in each of three attributes, so by 9 in all, and one step
            // of distance outweighs them. A chip two cells away whose place is held by a chip
            // differing by 1, 0 and 2 adds 16 * 2 + 3 = 35.
            cost += 16 * Distance(laidCells[i], where[laidChips[i]]) + digits;
        }
        if (static_cast<int>(best.size()) == Candidates && cost >= best.back().cost) return false;
        Candidate candidate{layout, 0, cost};
        for (int i = 0; i < n; ++i)
            if (layout[laidCells[i]] != laidChips[i])
                candidate.disturbed |= CellSetOf(laidCells[i]) | CellSetOf(where[laidChips[i]]);
        // Ties keep the earlier board, so the order is fixed.
        auto at =
            std::upper_bound(best.begin(), best.end(), cost, [](long c, const Candidate& b) { return c < b.cost; });
        best.insert(at, candidate);
        if (static_cast<int>(best.size()) > Candidates) best.pop_back();
        return false;
    });
    return best;
}

// The board's chips laid on every open cell outside the opened ones, where
// the chip is still free; then the search on what is left.
bool Attempt(const CompletionTask& task, const TStock& stock, const Candidate& candidate, int reach,
             const SearchDeadline& deadline, std::vector<int>& chips) {
    const TCellSet opened = Grow(candidate.disturbed, reach);
    TBoard board = task.board;
    TStock left = stock;
    for (const int c : task.openCells) {
        const int chip = candidate.layout[c];
        // The cell stays open for the search when it is in the opened region, when the layout has
        // no chip for it, or when that chip is already used. Marking chips in left keeps one from
        // being laid twice.
        if ((opened & CellSetOf(c)) != 0 || chip < 0 || chip > 63 || left[chip] == UsedChip) continue;
        Cell(board, CellX(c), CellY(c)) = ChipCode(chip);
        left[chip] = UsedChip;
    }
    // Built anew from the fuller board, so the domains and the Dead tests take the chips just laid
    // into account.
    const CompletionTask part = MakeCompletionTask(task.type, board, left, task.deadPlacements);
    if (part.Dead()) return false;
    for (const TChipSet domain : part.domains)
        if (domain == 0) return false;
    TBoard completed = board;
    if (!part.openCells.empty()) {
        const CompletionFormula formula(part);
        CaDiCaL::Solver solver;
        solver.set("quiet", 1);
        solver.set("lucky", 0);
        formula.AddTo(solver);
        formula.Guess(solver, candidate.layout);
        DeadlineTerminator terminator(deadline);
        solver.connect_terminator(&terminator);
        solver.limit("conflicts", AttemptConflicts);
        // 10 is the solver's code for satisfiable. Unsatisfiable, the conflict limit and the
        // deadline all end here alike, so a false says nothing about the position itself.
        if (solver.solve() != 10) return false;
        const std::vector<int> found = formula.ChipsOf(solver);
        for (std::size_t o = 0; o < found.size(); ++o)
            Cell(completed, CellX(part.openCells[o]), CellY(part.openCells[o])) = ChipCode(found[o]);
    }
    // Compared with the task's own board and stock, not with those of the part, so the chips
    // copied from the layout are checked as well.
    if (!IsCompletion(task.type, task.board, stock, completed)) return false;
    chips.clear();
    for (const int c : task.openCells) chips.push_back(ChipIndex(Cell(completed, CellX(c), CellY(c))));
    return true;
}

}  // namespace

// Tries the reaches from narrow to wide and returns the first success. When the layout holds every
// laid chip in place nothing is disturbed, and only cells it cannot fill stay open.
std::vector<int> RepairBoard(const CompletionTask& task, const TStock& stock, const ChipLayout& layout,
                             const SearchDeadline& deadline) {
    Candidate candidate{layout, 0, 0};
    int where[64];
    // Unlike a known board, this layout may have gaps, so -1 marks a chip that lies nowhere in it.
    std::fill(std::begin(where), std::end(where), -1);
    for (int c = 0; c < 64; ++c)
        if (layout[c] >= 0 && layout[c] < 64) where[layout[c]] = c;
    for (int c = 0; c < 64; ++c) {
        const std::int32_t v = Cell(task.board, CellX(c), CellY(c));
        if (!IsChipCode(v) || layout[c] == ChipIndex(v)) continue;
        candidate.disturbed |= CellSetOf(c);
        if (where[ChipIndex(v)] >= 0) candidate.disturbed |= CellSetOf(where[ChipIndex(v)]);
    }
    std::vector<int> chips;
    for (const int reach : Reaches)
        if (!deadline.Passed() && Attempt(task, stock, candidate, reach, deadline, chips)) return chips;
    return {};
}

// Gives no more than Candidates layouts, however large count is.
std::vector<ChipLayout> NearestKnownLayouts(const CompletionTask& task, int count) {
    std::vector<ChipLayout> layouts;
    for (const Candidate& c : NearestBoards(task))
        if (static_cast<int>(layouts.size()) < count) layouts.push_back(c.layout);
    return layouts;
}

std::vector<int> RepairKnownBoards(const CompletionTask& task, const TStock& stock, const SearchDeadline& deadline) {
    const std::vector<Candidate> candidates = NearestBoards(task);
    // Attempt k: candidate k / reaches, reach k % reaches; the first that
    // succeeds in this order is the answer.
    constexpr int reaches = static_cast<int>(std::size(Reaches));
    const int attempts = static_cast<int>(candidates.size()) * reaches;
    std::vector<std::vector<int>> found(attempts);
    // 0 is not finished, 1 failed, 2 succeeded. Only the thread that owns k writes found[k], and
    // it is read after the tasks have ended.
    std::vector<std::atomic<int>> done(attempts);
    auto work = [&](int thread) {
        // Steps of Threads give each attempt to one thread: thread 3 takes 3, 7, 11 and so on.
        // Attempt 7 is candidate 7 / 3 = 2 with Reaches[7 % 3] = 2.
        for (int k = thread; k < attempts && !deadline.Passed(); k += Threads) {
            // A thread skips what can no longer be the first success.
            bool earlier = false;
            for (int j = 0; j < k; ++j)
                if (done[j].load() == 2) earlier = true;
            if (earlier) break;
            done[k] = Attempt(task, stock, candidates[k / reaches], Reaches[k % reaches], deadline, found[k]) ? 2 : 1;
        }
    };
    RunSolverTasks(Threads, work);
    // Past the deadline even a success is dropped, since which attempts were finished by then
    // depends on timing.
    if (deadline.Passed()) return {};
    for (int k = 0; k < attempts; ++k) {
        if (done[k].load() == 2) return found[k];
        // An attempt skipped before an earlier success was known cannot come first.
        if (done[k].load() == 0) return {};
    }
    return {};
}

}  // namespace kvadrilon
