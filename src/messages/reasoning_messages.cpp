/*
 * Turns a reasoning step, or the answer to a request for one, into a message id with its arguments
 * already written as text. NextStepMessage chooses by the kind of answer and hands a found step to
 * StepMessage, which chooses by the step's reason. The order of the arguments matters, because the
 * message texts refer to them by place as %1, %2 and so on.
 */
#include "messages/reasoning_messages.h"

#include <bit>
#include <string>
#include <vector>

#include "messages/cell_text.h"

namespace kvadrilon {

namespace {

std::string Cell(int cell) { return CellText(CellX(cell), CellY(cell)); }
std::string Chip(int chip) { return std::to_string(ChipCode(chip)); }

std::vector<std::string> Cells(TCellSet cells) {
    std::vector<std::string> texts;
    // Clearing the lowest set bit each round lists the cells in ascending index, column by column:
    // the set 0b1010 gives cell 1, then cell 3.
    for (; cells != 0; cells &= cells - 1) texts.push_back(Cell(std::countr_zero(cells)));
    return texts;
}

std::vector<std::string> Chips(TChipSet chips) {
    std::vector<std::string> texts;
    for (; chips != 0; chips &= chips - 1) texts.push_back(Chip(std::countr_zero(chips)));
    return texts;
}

// A list of cells or chips as a single argument: "3:4, 3:6".
std::string Listed(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts) list += (list.empty() ? "" : ", ") + text;
    return list;
}

}  // namespace

GameMessage StepMessage(const ReasoningStep& step) {
    switch (step.reason) {
        case StepReason::OnlyChipOfCell: return {MessageId::StepOnlyChipOfCell, {Cell(step.cell), Chip(step.chip)}};
        case StepReason::OnlyCellOfChip: return {MessageId::StepOnlyCellOfChip, {Chip(step.chip), Cell(step.cell)}};
        case StepReason::NoPartnerLeft:
            // Only the lowest cell of the set is named. The set must not be empty, since
            // countr_zero of 0 is 64, one past the last cell.
            return {MessageId::StepNoPartnerLeft,
                    {Chip(step.chip), Cell(step.cell), Cell(std::countr_zero(step.reasonCells))}};
        case StepReason::CellsShareChips:
        case StepReason::ChipsShareCells: {
            std::vector<std::string> args = Cells(step.reasonCells);
            const std::vector<std::string> chips = Chips(step.reasonChips);
            // Cells come first and chips after them, for both reasons.
            args.insert(args.end(), chips.begin(), chips.end());
            // Two cells and two chips make four arguments; any other total takes the text for
            // three.
            return {args.size() == 4 ? MessageId::StepTwoCellsShareChips : MessageId::StepThreeCellsShareChips, args};
        }
        case StepReason::NoDistinctPartners:
            return {MessageId::StepNoDistinctPartners,
                    {Chip(step.chip), Cell(step.cell), Listed(Cells(step.reasonCells))}};
        case StepReason::DeadEndAhead: return {MessageId::StepDeadEndAhead, {Chip(step.chip), Cell(step.cell)}};
    }
    return {};
}

GameMessage NextStepMessage(const NextStepAnswer& answer) {
    switch (answer.kind) {
        case NextStepAnswer::Kind::Finished: return {MessageId::AlreadyComplete};
        // A Step answer must carry its step, which is read here without a test.
        case NextStepAnswer::Kind::Step: return StepMessage(*answer.step);
        case NextStepAnswer::Kind::Stalled: return {MessageId::ReasoningStalls};
        case NextStepAnswer::Kind::Lost:
            if (answer.contradiction && answer.contradiction->kind == Contradiction::Kind::CellWithoutCandidate)
                return {MessageId::ReasoningLostCell, {Cell(answer.contradiction->cell)}};
            // With no contradiction given, the list of chips is an empty text.
            return {MessageId::ReasoningLostChips,
                    {Listed(Chips(answer.contradiction ? answer.contradiction->chips : 0))}};
    }
    return {};
}

}  // namespace kvadrilon
