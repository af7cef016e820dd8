/*
 * Holds a position as bit sets, one bit for each cell or chip index. The constructor derives the
 * candidates from the neighbour rule; after that Lay and Strike change them, and they can only
 * shrink. Both pass what a cell loses to Lose, which feeds the change sets the techniques take.
 * The other methods compute their answers afresh from the free chips, the empty cells and the
 * candidates.
 */
#include "puzzle/reasoning_board.h"

#include <bit>

namespace kvadrilon {

namespace {

constexpr std::int8_t EmptyCell = -1, BlockedCell = -2;

// Clearing the lowest bit each time gives ascending order: 0b1100 visits 2, then 3. The set is
// taken by value, so visit may change the board's own sets.
template <typename Visit>
void ForEach(std::uint64_t set, Visit&& visit) {
    for (; set != 0; set &= set - 1) visit(std::countr_zero(set));
}

}  // namespace

ReasoningBoard::ReasoningBoard(NeighbourhoodType type, const TBoard& board) : type_(type) {
    for (auto& lost : lost_) lost.fill(~TChipSet{0});
    for (int c = 0; c < 64; ++c) {
        const std::int32_t v = Cell(board, CellX(c), CellY(c));
        if (IsChipCode(v)) {
            chips_[c] = static_cast<std::int8_t>(ChipIndex(v));
            free_ &= ~ChipSetOf(ChipIndex(v));
        } else if (v == 0) {
            chips_[c] = EmptyCell;
            empty_ |= CellSetOf(c);
        } else {
            chips_[c] = BlockedCell;
        }
    }
    // A second pass, because a cell's candidates need the final free_ and the chips on neighbours
    // with higher indices.
    ForEach(empty_, [&](int c) {
        TChipSet fit = free_;
        ForEach(NeighbourCells(type_, c), [&](int n) {
            if (chips_[n] >= 0) fit &= CompatibleWith(chips_[n]);
        });
        candidates_[c] = fit;
    });
}

TChipSet ReasoningBoard::Homeless() const {
    TChipSet somewhere = 0;
    ForEach(empty_, [&](int c) { somewhere |= candidates_[c]; });
    return free_ & ~somewhere;
}

int ReasoningBoard::Spare() const { return MemberCount(free_) - MemberCount(empty_); }

bool ReasoningBoard::EveryChipPlaced() const { return MemberCount(Homeless()) == Spare(); }

TCellSet ReasoningBoard::Places(int chip) const {
    TCellSet places = 0;
    const TChipSet bit = ChipSetOf(chip);
    ForEach(empty_, [&](int c) {
        if (candidates_[c] & bit) places |= CellSetOf(c);
    });
    return places;
}

std::optional<Contradiction> ReasoningBoard::FindContradiction() const {
    TChipSet somewhere = 0;
    for (TCellSet e = empty_; e != 0; e &= e - 1) {
        const int c = std::countr_zero(e);
        if (candidates_[c] == 0) return Contradiction{Contradiction::Kind::CellWithoutCandidate, c, 0};
        somewhere |= candidates_[c];
    }
    // With 10 free chips and 8 empty cells, 2 are spare; 3 homeless chips would leave only 7 for
    // the 8 cells.
    const TChipSet homeless = free_ & ~somewhere;
    if (MemberCount(homeless) > Spare()) return Contradiction{Contradiction::Kind::HomelessChips, -1, homeless};
    return std::nullopt;
}

void ReasoningBoard::Lay(int cell, int chip) {
    const TChipSet bit = ChipSetOf(chip);
    chips_[cell] = static_cast<std::int8_t>(chip);
    empty_ &= ~CellSetOf(cell);
    free_ &= ~bit;
    // Lose must see the candidates before they are cleared. The cell has already left empty_, so
    // the loop below passes it by.
    Lose(cell, candidates_[cell]);
    candidates_[cell] = 0;
    const TCellSet around = NeighbourCells(type_, cell) & empty_;
    ForEach(empty_, [&](int c) {
        const TChipSet keep = (around & CellSetOf(c)) ? CompatibleWith(chip) & ~bit : ~bit;
        Lose(c, candidates_[c] & ~keep);
        candidates_[c] &= keep;
    });
}

void ReasoningBoard::Strike(TCellSet cells, TChipSet chips) {
    ForEach(cells & empty_, [&](int c) {
        Lose(c, candidates_[c] & chips);
        candidates_[c] &= ~chips;
    });
}

TBoard ReasoningBoard::Board() const {
    TBoard board{};
    for (int c = 0; c < 64; ++c)
        Cell(board, CellX(c), CellY(c)) = chips_[c] >= 0             ? ChipCode(chips_[c])
                                          : chips_[c] == BlockedCell ? NeutralCell
                                                                     : 0;
    return board;
}

}  // namespace kvadrilon
