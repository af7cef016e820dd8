/*
 * Turns the search's question and the position files' errors into a message id with its arguments
 * as strings, in the order in which the text's %1, %2, %3 take them. FileMessage passes a broken
 * position on to FaultMessage, and None gives the empty message in both.
 */
#include "messages/core_messages.h"

#include <string>

#include "messages/cell_text.h"

namespace kvadrilon {

namespace {

// CellText adds 1 to both numbers, so column 2, row 4 reads "3:5".
std::string CellOf(std::int32_t cell) { return CellText(CellX(cell), CellY(cell)); }
std::string CodeOf(std::int32_t chip) { return std::to_string(ChipCode(chip)); }

}  // namespace

GameMessage QuestionMessage(const SearchQuestion& question) {
    return {question.AtTarget ? MessageId::ChainFoundGoOn : MessageId::ManyVariantsGoOn, {question.Variants}};
}

GameMessage FileMessage(const FileError& error) {
    switch (error.problem) {
        case FileProblem::None: return {};
        case FileProblem::Toolkit: return PlainMessage(error.text);
        case FileProblem::DiskFull: return {MessageId::DiskFull};
        case FileProblem::QuotaExhausted: return {MessageId::QuotaExhausted};
        case FileProblem::NumberOutOfRange:
            return {MessageId::NumberOutOfRange, {std::to_string(error.number), error.token}};
        // The empty list leaves Args empty, so the number lands in Count and chooses the plural
        // form.
        case FileProblem::NumbersMissing: return {MessageId::NumbersMissing, {}, error.number};
        case FileProblem::TooLarge: return {MessageId::FileTooLarge, {std::to_string(error.number)}};
        case FileProblem::InvalidPosition: return FaultMessage(error.fault);
    }
    return {};
}

GameMessage FaultMessage(const PositionFault& f) {
    using K = PositionFault::Kind;
    switch (f.kind) {
        case K::None: return {};
        case K::BorderNotEmpty: return {MessageId::BorderNotEmpty};
        case K::BadCellValue: return {MessageId::BadCellValue, {CellOf(f.cell), std::to_string(f.value)}};
        case K::BadStockEntry:
            // The chip's code goes in twice: as the chip's name (%1) and as one of the two values
            // allowed there (%3).
            return {MessageId::BadStockEntry, {CodeOf(f.chip), std::to_string(f.value), CodeOf(f.chip)}};
        case K::ChipOnTwoCells:
            return {MessageId::ChipOnTwoCells, {CodeOf(f.chip), CellOf(f.otherCell), CellOf(f.cell)}};
        case K::FreeChipOnBoard: return {MessageId::FreeChipOnBoard, {CodeOf(f.chip), CellOf(f.cell)}};
        case K::UsedChipNowhere: return {MessageId::UsedChipNowhere, {CodeOf(f.chip)}};
    }
    return {};
}

}  // namespace kvadrilon
