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
    ReasoningBoard(int type, const TBoard& board);

    int Type() const { return type_; }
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

    // The cells whose candidates may have changed since a watcher last
    // took them, for the techniques that look at a cell's neighbours: what
    // they found nothing in stays so while no neighbour changes.  A new
    // board counts every cell as changed.
    enum Watcher { PartnerWatch, SharedChipsWatch, DistinctPartnersWatch, WatcherCount };
    TCellSet TakeChanged(Watcher watcher) {
        const TCellSet changed = changed_[watcher];
        changed_[watcher] = 0;
        return changed;
    }

private:
    int type_;
    TCellSet empty_ = 0;
    TChipSet free_ = ~TChipSet{0};
    std::array<TChipSet, 64> candidates_{};
    std::array<std::int8_t, 64> chips_{};
    TCellSet changed_[WatcherCount] = {~TCellSet{0}, ~TCellSet{0}, ~TCellSet{0}};

    void MarkChanged(TCellSet cells) {
        for (TCellSet& changed : changed_) changed |= cells;
    }
};

}  // namespace kvadrilon
