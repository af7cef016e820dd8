/*
 * Translates a completion task into clauses and a solver's model back into chips. The constructor
 * numbers the variables from 1 and collects all clauses in one flat list; AddTo hands them to a
 * solver, Guess then sets preferred values, and ChipsOf reads the model once the solver has found
 * one. A 0 in the variable tables means that no variable exists, and such an entry must never
 * reach the solver, where 0 ends a clause. The task is kept by reference and has to outlive the
 * formula.
 */
#include "solver/completion_formula.h"

#include <cadical.hpp>

#include <algorithm>

namespace kvadrilon {

CompletionFormula::CompletionFormula(const CompletionTask& task, TCellSet region) : task_(task) {
    const int open = static_cast<int>(task.openCells.size());
    chipVar_.assign(open, std::vector<int>(64, 0));
    digitVar_.assign(open, std::vector<int>(9, 0));
    std::vector<bool> inside(open);
    for (int o = 0; o < open; ++o) {
        inside[o] = (region & CellSetOf(task.openCells[o])) != 0;
        // A single open cell outside the region switches off every clause that counts chips over
        // the whole board.
        if (!inside[o]) whole_ = false;
    }
    for (int o = 0; o < open; ++o) {
        if (!inside[o]) continue;
        for (int k = 0; k < 64; ++k)
            if (Contains(task.domains[o], k)) chipVar_[o][k] = NewVariable();
        for (int& v : digitVar_[o]) v = NewVariable();
    }
    // For attribute 1 and v = 4 the index is 3 + 4 - 2 = 5. There is no variable for v = 1, which
    // always holds.
    auto atLeast = [&](int o, int a, int v) { return digitVar_[o][3 * a + v - 2]; };

    for (int o = 0; o < open; ++o) {
        if (!inside[o]) continue;
        for (int a = 0; a < 3; ++a) {
            // Keeps the three variables in order: at least 4 implies at least 3, which implies at
            // least 2.
            Clause({-atLeast(o, a, 3), atLeast(o, a, 2)});
            Clause({-atLeast(o, a, 4), atLeast(o, a, 3)});
            // Digits that no chip of the cell's domain has are ruled out at once.
            for (int v = 2; v <= 4; ++v) {
                // If the cell's chips have only digits 2 and 3 here, "at least 2" is fixed true,
                // "at least 4" false, and "at least 3" stays open.
                bool some = false, all = true;
                for (int k = 0; k < 64; ++k)
                    if (Contains(task.domains[o], k)) {
                        if (ChipDigit(k, a) >= v) some = true;
                        else all = false;
                    }
                if (!some) Clause({-atLeast(o, a, v)});
                if (all && task.domains[o] != 0) Clause({atLeast(o, a, v)});
            }
        }
        std::vector<int> some;
        for (int k = 0; k < 64; ++k) {
            if (chipVar_[o][k] == 0) continue;
            some.push_back(chipVar_[o][k]);
            for (int a = 0; a < 3; ++a)
                for (int v = 2; v <= 4; ++v)
                    Clause({-chipVar_[o][k], ChipDigit(k, a) >= v ? atLeast(o, a, v) : -atLeast(o, a, v)});
        }
        // The cell takes some chip. An empty domain gives an empty clause, which makes the formula
        // unsatisfiable.
        Clause(some);
        // The digits of chip k imply its variable. Where k is outside the domain there is no
        // variable to add, and the clause simply forbids that combination of digits.
        for (int k = 0; k < 64; ++k) {
            std::vector<int> clause;
            Digits(o, k, clause);
            if (chipVar_[o][k] != 0) clause.push_back(chipVar_[o][k]);
            Clause(clause);
        }
    }

    // Laid neighbours need no clauses, since the domains already respect them. A digit of 4 on one
    // side forces at least 3 on the other; v = 2 would only demand at least 1.
    for (const auto& [p, q] : task.openPairs) {
        if (!inside[p] || !inside[q]) continue;
        for (int a = 0; a < 3; ++a)
            for (int v = 3; v <= 4; ++v) {
                Clause({-atLeast(p, a, v), atLeast(q, a, v - 1)});
                Clause({-atLeast(q, a, v), atLeast(p, a, v - 1)});
            }
    }

    // The number of free chips that stay off the board. At 0 each free chip has to lie somewhere,
    // which the clause after the ladder states.
    const int surplus = ChipCount(task.freeChips) - open;
    for (int k = 0; k < 64; ++k) {
        std::vector<int> cells;
        for (int o = 0; o < open; ++o)
            if (chipVar_[o][k] != 0) cells.push_back(chipVar_[o][k]);
        // At most one cell: a ladder of "some cell up to here" variables keeps
        // this to three clauses a cell, where every pair would be hundreds.
        int before = 0;
        // For cells a, b, c the ladder reads: a implies u1; u1 forbids b; b implies u2; u1 implies
        // u2; u2 forbids c. The last cell needs no variable of its own.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (before != 0) Clause({-before, -cells[i]});
            if (i + 1 == cells.size()) break;
            const int upTo = NewVariable();
            Clause({-cells[i], upTo});
            if (before != 0) Clause({-before, upTo});
            before = upTo;
        }
        if (whole_ && surplus == 0 && Contains(task.freeChips, k)) Clause(cells);
    }

    // Cells outside the region have no digit variables, so they could not be counted.
    if (!whole_) return;
    for (int a = 0; a < 3; ++a)
        for (int v = 2; v <= 4; ++v) {
            std::vector<int> inputs;
            for (int o = 0; o < open; ++o) inputs.push_back(atLeast(o, a, v));
            int free = 0;
            for (int k = 0; k < 64; ++k)
                if (Contains(task.freeChips, k) && ChipDigit(k, a) >= v) ++free;
            const std::vector<int> count = Totalizer(inputs);
            // Even if all surplus chips are taken from those with digit at least v, free - surplus
            // of them must be laid. With 10 open cells, 12 free chips and 7 of these at least v,
            // between 5 and 7 cells qualify: count[4] is set true and count[7] false.
            const int most = free, least = std::max(0, free - surplus);
            if (least > static_cast<int>(count.size())) {
                Clause(std::vector<int>{});
                continue;
            }
            if (least > 0) Clause({count[least - 1]});
            if (most < static_cast<int>(count.size())) Clause({-count[most]});
        }
}

// Appends literals that are all false exactly when the cell has this chip's digits. Digit 3 gives
// "not at least 3" and "at least 4"; digits 1 and 4 need one literal each.
void CompletionFormula::Digits(int o, int chip, std::vector<int>& notThese) const {
    for (int a = 0; a < 3; ++a) {
        const int d = ChipDigit(chip, a);
        if (d >= 2) notThese.push_back(-digitVar_[o][3 * a + d - 2]);
        if (d <= 3) notThese.push_back(digitVar_[o][3 * a + d - 1]);
    }
}

void CompletionFormula::Clause(std::initializer_list<int> literals) {
    literals_.insert(literals_.end(), literals);
    literals_.push_back(0);
}

void CompletionFormula::Clause(const std::vector<int>& literals) {
    literals_.insert(literals_.end(), literals.begin(), literals.end());
    literals_.push_back(0);
}

// Counts each half recursively and merges the two unary counts. A single input is its own count,
// so no variable is spent on it.
std::vector<int> CompletionFormula::Totalizer(const std::vector<int>& inputs) {
    if (inputs.size() <= 1) return inputs;
    const auto half = inputs.begin() + static_cast<std::ptrdiff_t>(inputs.size() / 2);
    const std::vector<int> left = Totalizer({inputs.begin(), half}), right = Totalizer({half, inputs.end()});
    const int l = static_cast<int>(left.size()), r = static_cast<int>(right.size()), n = l + r;
    std::vector<int> out(n);
    for (int& v : out) v = NewVariable();
    for (int i = 0; i <= l; ++i)
        for (int j = 0; j <= r; ++j) {
            // Lower bound: i true on the left and j on the right make at least i + j outputs true.
            if (i + j > 0) {
                std::vector<int> clause;
                if (i > 0) clause.push_back(-left[i - 1]);
                if (j > 0) clause.push_back(-right[j - 1]);
                clause.push_back(out[i + j - 1]);
                Clause(clause);
            }
            // Upper bound: if the left has at most i and the right at most j, output i + j is
            // false. Without this direction the solver could set outputs true that the inputs do
            // not support.
            if (i + j < n) {
                std::vector<int> clause;
                if (i < l) clause.push_back(left[i]);
                if (j < r) clause.push_back(right[j]);
                clause.push_back(-out[i + j]);
                Clause(clause);
            }
        }
    return out;
}

void CompletionFormula::AddTo(CaDiCaL::Solver& solver) const {
    solver.reserve(variables_);
    for (const int literal : literals_) solver.add(literal);
}

// Literals are nonzero, so each 0 marks one clause.
std::size_t CompletionFormula::ClauseCount() const {
    return static_cast<std::size_t>(std::count(literals_.begin(), literals_.end(), 0));
}

void CompletionFormula::Guess(CaDiCaL::Solver& solver, const ChipLayout& layout) const {
    for (std::size_t o = 0; o < task_.openCells.size(); ++o) {
        const int chip = layout[task_.openCells[o]];
        // Skips cells outside the region, cells the layout leaves blank and chips that are not in
        // the domain.
        if (digitVar_[o][0] == 0 || chip < 0 || chip > 63 || chipVar_[o][chip] == 0) continue;
        for (int k = 0; k < 64; ++k)
            if (chipVar_[o][k] != 0) solver.phase(k == chip ? chipVar_[o][k] : -chipVar_[o][k]);
        for (int a = 0; a < 3; ++a)
            for (int v = 2; v <= 4; ++v)
                solver.phase(ChipDigit(chip, a) >= v ? digitVar_[o][3 * a + v - 2] : -digitVar_[o][3 * a + v - 2]);
    }
}

// Valid only after solve has returned 10. Cells outside the region keep -1.
std::vector<int> CompletionFormula::ChipsOf(CaDiCaL::Solver& solver) const {
    std::vector<int> chips(task_.openCells.size(), -1);
    for (std::size_t o = 0; o < chips.size(); ++o)
        for (int k = 0; k < 64; ++k)
            if (chipVar_[o][k] != 0 && solver.val(chipVar_[o][k]) > 0) chips[o] = k;
    return chips;
}

}  // namespace kvadrilon
