// The reasoning a player uses on a position, weakest first, each step with
// its reason; and the reasoner that applies them, going back to the weakest
// after every step.  A step either lays a chip that has to lie there or
// strikes candidates that cannot; every step is forced, so reasoning that
// fills the board has proven its completion the only one.
//
// The techniques:
//   1 single cell:   an empty cell with one candidate gets it;
//   2 single place:  when every free chip must be laid, a chip that is a
//                    candidate of one cell only goes there;
//   3 partner:       chip p leaves cell c when an empty neighbour of c has no
//                    candidate but p that fits p;
//   4 subsets:       k = 2 or 3 cells whose candidates together are k chips
//                    keep them to themselves; when every free chip must be
//                    laid, k chips whose places together are k cells take
//                    those cells whole; chip p leaves cell c when the empty
//                    neighbours of c cannot all get different chips that fit p;
//   5 one move ahead: chip p leaves cell c when laying it there and reasoning
//                    with 1 to 4 meets a contradiction.
//
// The closure of 1..k is the same whatever order its steps are taken in (a
// step stays valid as candidates shrink), so a position's grade, the
// hardest technique the weakest-first reasoner needs, is the least k whose
// closure fills the board.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "puzzle/reasoning_board.h"

namespace kvadrilon {

enum class Technique { SingleCell = 1, SinglePlace = 2, Partner = 3, Subsets = 4, OneMoveAhead = 5 };
inline constexpr Technique Techniques[] = {Technique::SingleCell, Technique::SinglePlace, Technique::Partner,
                                           Technique::Subsets, Technique::OneMoveAhead};

// "single_cell", "single_place", "partner", "subsets", "one_move_ahead".
std::string_view TechniqueName(Technique technique);

// What a step rests on; each belongs to one technique.
enum class StepReason {
    OnlyChipOfCell,      // 1: cell has only chip
    OnlyCellOfChip,      // 2: chip fits only cell
    NoPartnerLeft,       // 3: chip cannot lie on cell: the neighbour (reasonCells) would have no partner
    CellsShareChips,     // 4: the cells (reasonCells) share the chips (reasonChips), which leave every other cell
    ChipsShareCells,     // 4: the chips (reasonChips) share the cells (reasonCells), which keep only them
    NoDistinctPartners,  // 4: chip cannot lie on cell: its neighbours (reasonCells) cannot all get different partners
    DeadEndAhead,        // 5: laying chip on cell leads to a contradiction
};
Technique TechniqueOf(StepReason reason);

struct ReasoningStep {
    StepReason reason = StepReason::OnlyChipOfCell;
    // The chip laid on the cell; for a strike, the first cell that loses a
    // candidate and the first chip it loses.
    int cell = -1;
    int chip = -1;
    // A strike: these chips leave these cells (none for a chip laid).
    TCellSet struckCells = 0;
    TChipSet struckChips = 0;
    TCellSet reasonCells = 0;
    TChipSet reasonChips = 0;

    bool Lays() const { return struckCells == 0; }
    Technique GetTechnique() const { return TechniqueOf(reason); }
    bool operator==(const ReasoningStep&) const = default;
};

// The first step of one technique from a position, in a fixed order, or none.
std::optional<ReasoningStep> FindStep(const ReasoningBoard& board, Technique technique);
void ApplyStep(ReasoningBoard& board, const ReasoningStep& step);

// What the next step from a position is: the board filled, a step, no step
// of the techniques up to the cap, or a position that cannot be completed.
struct NextStepAnswer {
    enum class Kind { Finished, Step, Stalled, Lost };
    Kind kind = Kind::Stalled;
    std::optional<ReasoningStep> step;
    std::optional<Contradiction> contradiction;
};
NextStepAnswer NextStep(const ReasoningBoard& board, Technique cap = Technique::OneMoveAhead);

enum class ReasoningOutcome { Finished, Stalled, Lost };

struct ReasoningRun {
    ReasoningOutcome outcome = ReasoningOutcome::Stalled;
    // The hardest technique used; none when no step was taken.
    std::optional<Technique> hardest;
    int chipsLaid = 0;
    int stepsTaken = 0;
    std::vector<ReasoningStep> steps;                       // when asked for
    ReasoningBoard end{NeighbourhoodType::Four, TBoard{}};  // where the reasoning stopped
};

// The weakest-first reasoner: after every step it starts again from
// technique 1.  With keepSteps the steps are kept in their order.
ReasoningRun Reason(const ReasoningBoard& start, Technique cap = Technique::OneMoveAhead, bool keepSteps = false);

// The closure of the techniques up to the cap, taken as fast as it comes:
// each technique applies every step it finds in one pass.  Its outcome is
// the weakest-first reasoner's (see above), its steps are not.
ReasoningOutcome Settle(ReasoningBoard& board, Technique cap);

// The least technique whose closure fills the board, or none when even
// one move ahead stalls or the position is lost.
std::optional<Technique> Grade(const ReasoningBoard& start);

}  // namespace kvadrilon
