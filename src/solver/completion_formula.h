// The completion as clauses for a SAT solver.
//
// Each open cell has one variable per chip it may take and, per attribute,
// three variables "the digit is at least 2, 3, 4" (an order encoding).  Two
// neighbouring digits differ by at most 1 exactly when "at least v" on one
// side implies "at least v - 1" on the other, so the whole rule between two
// open cells is twelve two-literal clauses.  The chip variables tie the
// digits to the chips: a chip fixes its digits, and digits name their chip,
// which makes every chip lie at most once.  The number of cells with a digit
// at least v is known from the free chips; saying so (a totalizer per
// attribute and value) lets the solver count instead of guessing.
#pragma once

#include <vector>

#include "model/relations.h"
#include "solver/complete_boards.h"
#include "solver/completion_task.h"

namespace CaDiCaL {
class Solver;
}

namespace kvadrilon {

class CompletionFormula {
public:
    // With a region that leaves out open cells, the formula asks only for the
    // cells of the region to be filled (distinct chips, every pair of them
    // and every laid neighbour fitting) and says nothing of the rest, so no
    // chip count holds.  Every completion fills the region that way, so a
    // region that cannot be filled proves the position dead; a small one is
    // proven far sooner than the whole board.
    explicit CompletionFormula(const CompletionTask& task, TCellSet region = ~TCellSet{0});

    // Whether the formula is about the whole board.
    bool Whole() const { return whole_; }

    // Adds every clause to the solver.
    void AddTo(CaDiCaL::Solver& solver) const;
    // Makes the solver try the chips of the layout first where they may go.
    void Guess(CaDiCaL::Solver& solver, const ChipLayout& layout) const;
    // The chip of each open cell in the solver's model.
    std::vector<int> ChipsOf(CaDiCaL::Solver& solver) const;

    int VariableCount() const { return variables_; }
    std::size_t ClauseCount() const;

private:
    int NewVariable() { return ++variables_; }
    void Clause(std::initializer_list<int> literals);
    void Clause(const std::vector<int>& literals);
    // Unary outputs: out[i] true exactly when at least i + 1 inputs are.
    std::vector<int> Totalizer(const std::vector<int>& inputs);
    void Digits(int open, int chip, std::vector<int>& notThese) const;

    const CompletionTask& task_;
    bool whole_ = true;
    int variables_ = 0;
    std::vector<std::vector<int>> chipVar_;   // [open][chip], 0 where the chip may not go
    std::vector<std::vector<int>> digitVar_;  // [open][3 * attribute + v - 2]: digit at least v
    std::vector<int> literals_;               // clauses, each ended by 0
};

}  // namespace kvadrilon
