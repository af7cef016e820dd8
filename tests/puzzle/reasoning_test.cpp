// The reasoning: its steps on positions lifted from the complete boards of
// the tests' data, checked against the board they came from (no step may
// lose it), each step's reason checked on the position it was found in,
// the contradictions, the grade against the weakest-first reasoner, and the
// completion count against a plain search.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "completion_counter.h"
#include "model/relations.h"
#include "neighbourhood_types.h"
#include "puzzle/completion_count.h"
#include "puzzle/reasoning.h"
#include "test_positions.h"

namespace kvadrilon {
namespace {

using testing::CompleteBoard;
using testing::LiftedCompleteBoard;

// What the reason of a step claims, checked on the position before it.
std::string ReasonProblem(const ReasoningBoard& b, const ReasoningStep& s) {
    const TChipSet chip = ChipSetOf(s.chip);
    switch (s.reason) {
        case StepReason::OnlyChipOfCell: return b.Candidates(s.cell) == chip ? "" : "the cell has other candidates";
        case StepReason::OnlyCellOfChip:
            if (!b.EveryChipPlaced()) return "a spare chip need not be laid";
            return b.Places(s.chip) == CellSetOf(s.cell) ? "" : "the chip has other places";
        case StepReason::NoPartnerLeft: {
            if (MemberCount(s.reasonCells) != 1 || !(NeighbourCells(b.Type(), s.cell) & s.reasonCells & b.Empty()))
                return "the reason is no empty neighbour";
            const int n = std::countr_zero(s.reasonCells);
            return (b.Candidates(n) & CompatibleWith(s.chip) & ~chip) == 0 ? "" : "the neighbour has a partner";
        }
        case StepReason::CellsShareChips: {
            TChipSet together = 0;
            for (TCellSet c = s.reasonCells; c; c &= c - 1) together |= b.Candidates(std::countr_zero(c));
            if (together != s.reasonChips || MemberCount(together) != MemberCount(s.reasonCells))
                return "the cells do not share just those chips";
            return (s.struckCells & s.reasonCells) == 0 && s.struckChips == s.reasonChips ? ""
                                                                                          : "strikes its own cells";
        }
        case StepReason::ChipsShareCells: {
            if (!b.EveryChipPlaced()) return "a spare chip need not be laid";
            TCellSet together = 0;
            for (TChipSet p = s.reasonChips; p; p &= p - 1) together |= b.Places(std::countr_zero(p));
            if (together != s.reasonCells || MemberCount(together) != MemberCount(s.reasonChips))
                return "the chips do not share just those cells";
            return (s.struckCells & ~s.reasonCells) == 0 && (s.struckChips & s.reasonChips) == 0 ? ""
                                                                                                 : "strikes the chips";
        }
        case StepReason::NoDistinctPartners: {
            if (MemberCount(s.reasonCells) < 2 || (s.reasonCells & ~(NeighbourCells(b.Type(), s.cell) & b.Empty())))
                return "the reason is not empty neighbours";
            TChipSet partners = 0;
            for (TCellSet c = s.reasonCells; c; c &= c - 1)
                partners |= b.Candidates(std::countr_zero(c)) & CompatibleWith(s.chip) & ~chip;
            return MemberCount(partners) < MemberCount(s.reasonCells) ? "" : "the neighbours have partners enough";
        }
        case StepReason::DeadEndAhead: {
            ReasoningBoard probe = b;
            probe.Lay(s.cell, s.chip);
            return Settle(probe, Technique::Subsets) == ReasoningOutcome::Lost ? "" : "no dead end ahead";
        }
    }
    return "unknown reason";
}

#ifdef KV_SANITIZED
constexpr int LiftedStep = 8;
#else
constexpr int LiftedStep = 4;
#endif

// Positions lifted from the complete boards, scattered: from a few chips
// lifted, which single cells fill, to most of the board, where reasoning stalls.
TEST(Reasoning, StepsNeverLoseTheBoardTheyCameFromAndGiveTrueReasons) {
    std::map<StepReason, int> seen;
    for (const int type : TypeKeys)
        for (int lifted = 4; lifted <= 60; lifted += LiftedStep) {
            const auto p = LiftedCompleteBoard(type, lifted, true);
            const auto complete = CompleteBoard(type);
            SCOPED_TRACE("type " + std::to_string(type) + ", " + std::to_string(lifted) + " lifted");
            ReasoningBoard b(TypeOfKeyOrFirst(type), p.board);
            for (;;) {
                const NextStepAnswer next = NextStep(b);
                ASSERT_NE(next.kind, NextStepAnswer::Kind::Lost);
                if (next.kind != NextStepAnswer::Kind::Step) {
                    if (next.kind == NextStepAnswer::Kind::Finished) {
                        EXPECT_EQ(b.Board(), complete.board);
                    }
                    break;
                }
                const ReasoningStep& s = *next.step;
                const std::int32_t truth = Cell(complete.board, CellX(s.cell), CellY(s.cell));
                if (s.Lays()) {
                    ASSERT_EQ(ChipCode(s.chip), truth) << "laid on " << s.cell;
                } else {
                    ASSERT_TRUE(s.struckCells & CellSetOf(s.cell));
                    ASSERT_TRUE(b.Candidates(s.cell) & s.struckChips & ChipSetOf(s.chip));
                    for (TCellSet c = s.struckCells; c; c &= c - 1) {
                        const int cell = std::countr_zero(c);
                        ASSERT_FALSE(s.struckChips &
                                     ChipSetOf(ChipIndex(Cell(complete.board, CellX(cell), CellY(cell)))))
                            << "struck the chip of " << cell;
                    }
                }
                ASSERT_EQ(ReasonProblem(b, s), "") << static_cast<int>(s.reason) << " at " << s.cell;
                ++seen[s.reason];
                ApplyStep(b, s);
            }
        }
    for (const StepReason reason : {StepReason::OnlyChipOfCell, StepReason::OnlyCellOfChip, StepReason::NoPartnerLeft,
                                    StepReason::CellsShareChips, StepReason::ChipsShareCells,
                                    StepReason::NoDistinctPartners, StepReason::DeadEndAhead})
        EXPECT_GT(seen[reason], 0) << "no step of reason " << static_cast<int>(reason);
}

// The grade is the hardest technique of the weakest-first reasoner, and
// the fast closure ends where that reasoner ends, at every cap.
TEST(Reasoning, GradeAndClosureAgreeWithTheWeakestFirstReasoner) {
    for (const int type : TypeKeys)
        for (int lifted = 8; lifted <= 56; lifted += 8) {
            const ReasoningBoard start(TypeOfKeyOrFirst(type), LiftedCompleteBoard(type, lifted, true).board);
            SCOPED_TRACE("type " + std::to_string(type) + ", " + std::to_string(lifted) + " lifted");
            const ReasoningRun full = Reason(start);
            if (full.outcome == ReasoningOutcome::Finished) EXPECT_EQ(Grade(start), full.hardest);
            else EXPECT_EQ(Grade(start), std::nullopt);
            for (const Technique cap : Techniques) {
                ReasoningBoard settled = start;
                const ReasoningRun run = Reason(start, cap);
                EXPECT_EQ(Settle(settled, cap), run.outcome) << static_cast<int>(cap);
                EXPECT_EQ(settled.Board(), run.end.Board()) << static_cast<int>(cap);
            }
        }
}

TEST(Reasoning, OneChipLiftedIsASingleCell) {
    auto p = CompleteBoard(4);
    testing::Lift(p, {27});
    const ReasoningBoard b(NeighbourhoodType::Four, p.board);
    const auto step = FindStep(b, Technique::SingleCell);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->reason, StepReason::OnlyChipOfCell);
    EXPECT_EQ(step->cell, 27);
    EXPECT_EQ(ChipCode(step->chip), Cell(CompleteBoard(4).board, CellX(27), CellY(27)));
    const ReasoningRun run = Reason(b, Technique::OneMoveAhead, true);
    EXPECT_EQ(run.outcome, ReasoningOutcome::Finished);
    EXPECT_EQ(run.hardest, Technique::SingleCell);
    EXPECT_EQ(run.steps.size(), 1u);
    EXPECT_EQ(NextStep(run.end).kind, NextStepAnswer::Kind::Finished);
}

TEST(Reasoning, ContradictionsAreFoundBeforeAnyStep) {
    // Cell 0 between 111 (right) and 444 (below) under type 4: nothing fits both.
    const auto p = testing::Laid({{8, 111}, {1, 444}});
    const NextStepAnswer next = NextStep(ReasoningBoard(NeighbourhoodType::Four, p.board));
    EXPECT_EQ(next.kind, NextStepAnswer::Kind::Lost);
    ASSERT_TRUE(next.contradiction);
    EXPECT_EQ(next.contradiction->kind, Contradiction::Kind::CellWithoutCandidate);
    EXPECT_EQ(next.contradiction->cell, 0);
    for (const NeighbourhoodType type : {NeighbourhoodType::Six, NeighbourhoodType::Eight})
        EXPECT_EQ(NextStep(ReasoningBoard(type, p.board)).kind, NextStepAnswer::Kind::Lost);

    // A 777 cell leaves a chip over: the one chip that fits nowhere is the
    // spare one, no contradiction, and no chip's place may be reasoned about
    // while a second chip could be the spare one.
    auto q = CompleteBoard(8);
    testing::Lift(q, {0, 63});
    Cell(q.board, 7, 7) = NeutralCell;
    const ReasoningBoard spare(NeighbourhoodType::Eight, q.board);
    EXPECT_EQ(spare.Spare(), 1);
    EXPECT_FALSE(spare.FindContradiction());
    EXPECT_EQ(Reason(spare).outcome, ReasoningOutcome::Finished);
    // Two 777 cells and one chip lifted: two chips over, and if both fit
    // nowhere while one cell is still to fill, that cell has none.
    testing::Lift(q, {9});
    Cell(q.board, 1, 1) = NeutralCell;
    Cell(q.board, 0, 0) = 0;
    const ReasoningBoard two(NeighbourhoodType::Eight, q.board);
    EXPECT_EQ(two.Spare(), 2);
}

TEST(CompletionCount, AgreesWithAPlainSearch) {
    for (const int type : TypeKeys)
        for (const int lifted : {12, 24, 32, 40}) {
            const auto p = LiftedCompleteBoard(type, lifted, true);
            const int plain = testing::CountCompletionsPlainly(type, p.board, p.stock, 500);
            ASSERT_GE(plain, 1);
            const CompletionCount counted = CountCompletions(TypeOfKeyOrFirst(type), p.board, 500);
            EXPECT_EQ(counted.count, plain) << type << " " << lifted;
            EXPECT_EQ(counted.exact, plain < 500) << type << " " << lifted;
        }
    // A lost position has none.
    EXPECT_EQ(CountCompletions(NeighbourhoodType::Four, testing::Laid({{8, 111}, {1, 444}}).board, 2).count, 0);
}

}  // namespace
}  // namespace kvadrilon
