// The position as the reasoning sees it: for each empty cell the chips that
// may still go there (its candidates, first those of the rule, then narrowed
// by what the reasoning struck out), the free chips, and the chips laid.
// All of it is bit sets over the model's compatibility and neighbour tables,
// so a copy is a few hundred bytes and a step a few word operations.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/chips.h"
#include "model/relations.h"

namespace kvadrilon {

// Why a position can no longer be completed.
struct Contradiction {
    enum class Kind {
        CellWithoutCandidate,  // cell: an empty cell that no chip fits
        HomelessChips,         // chips: more free chips fit nowhere than there are spare chips
    };
    Kind kind = Kind::CellWithoutCandidate;
    int cell = -1;
    TChipSet chips = 0;

    bool operator==(const Contradiction&) const = default;
};

// The members of a set.  Without a population-count instruction in the
// target std::popcount is a library call; this is a dozen instructions inline.
inline int MemberCount(std::uint64_t v) {
#if defined(__POPCNT__)
    return __builtin_popcountll(v);
#else
    v = v - ((v >> 1) & 0x5555555555555555ull);
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int>((v * 0x0101010101010101ull) >> 56);
#endif
}

class ReasoningBoard {
public:
    // The position of a board: its chips laid, its 777 cells blocked, and
    // every empty cell with the candidates of the rule.
    ReasoningBoard(NeighbourhoodType type, const TBoard& board);

    NeighbourhoodType Type() const { return type_; }
    TCellSet Empty() const { return empty_; }
    TChipSet Free() const { return free_; }
    TChipSet Candidates(int cell) const { return candidates_[cell]; }
    // The chip index on a cell, -1 for an empty cell, -2 for a 777 cell.
    int ChipOn(int cell) const { return chips_[cell]; }
    bool Finished() const { return empty_ == 0; }

    // Free chips that no empty cell takes any more.
    TChipSet Homeless() const;
    // Free chips beyond the empty cells: the chips a complete board leaves
    // over, one for each 777 cell.
    int Spare() const;
    // Each free chip that is a candidate somewhere must be laid: the homeless
    // chips are exactly the spare ones.  Only then may a chip's places be
    // reasoned about, as a spare chip need go nowhere.
    bool EveryChipPlaced() const;
    // The cells where a chip is still a candidate.
    TCellSet Places(int chip) const;

    // The first contradiction in cell order, or none.
    std::optional<Contradiction> FindContradiction() const;

    // Lays a chip that is a candidate of the cell.
    void Lay(int cell, int chip);
    // The chips leave the candidates of the cells.
    void Strike(TCellSet cells, TChipSet chips);

    // The position as a board (the border ring zero).
    TBoard Board() const;

    // What changed since a technique last took it, so that a pass looks
    // only where something can have changed: for the subsets of cells the
    // cells whose candidates shrank; for the techniques that look at a
    // cell's neighbours the chips each cell lost, as a chip's partners on a
    // neighbour change only when that neighbour loses one of them.  A new
    // board counts everything as changed.
    TCellSet TakeChangedCells() {
        const TCellSet changed = changedCells_;
        changedCells_ = 0;
        return changed;
    }
    enum NeighbourWatcher { PartnerWatch, DistinctPartnersWatch, NeighbourWatcherCount };
    std::array<TChipSet, 64> TakeLostChips(NeighbourWatcher watcher) {
        std::array<TChipSet, 64> lost = lost_[watcher];
        lost_[watcher].fill(0);
        return lost;
    }

private:
    NeighbourhoodType type_;
    TCellSet empty_ = 0;
    TChipSet free_ = ~TChipSet{0};
    std::array<TChipSet, 64> candidates_{};
    std::array<std::int8_t, 64> chips_{};
    TCellSet changedCells_ = ~TCellSet{0};
    std::array<TChipSet, 64> lost_[NeighbourWatcherCount];

    void Lose(int cell, TChipSet chips) {
        if (chips == 0) return;
        changedCells_ |= CellSetOf(cell);
        for (auto& lost : lost_) lost[cell] |= chips;
    }
};

}  // namespace kvadrilon
