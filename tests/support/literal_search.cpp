/*
 * Searches chains of moves by backtracking and rates each possible first chip by the best full
 * chain that starts with it. SearchChains is a loop over named steps: PickNextCell chooses the
 * cell for a new level, RankCandidates orders the chips for it by the freedom they leave, and the
 * per-level arrays remember what is still to be tried. Levels and ranked lists count from 1; level
 * 0 keeps width 0 and so marks the end of the search. Board and stock are working copies, and
 * every chip laid is lifted before its cell is tried again or its level is left.
 */
#include "literal_search.h"

#include <cmath>
#include <string>

#include "chip_moves.h"
#include "engine/branch_product.h"
#include "model/rules.h"

namespace kvadrilon::literal {

// Returns the empty cell with the fewest candidates, then the greater weight, then the lower
// index, or -1 when no cell qualifies. A cell with no candidates at all wins too, which lets the
// search notice a dead end at once.
int PickNextCell(int type, TBoard board, TStock stock) {
    int bestCount = 100, bestCell = 100, bestWeight = 0;
    for (int i = 0; i < 64; ++i) {
        const int x = i / 8, y = i % 8;
        const int a = x + 1, b = y + 1;
        int weight = 2 * (Positive(board[a - 1][b]) + Positive(board[a + 1][b]) + Positive(board[a][b - 1]) +
                          Positive(board[a][b + 1])) +
                     Positive(board[a - 1][b - 1]) + Positive(board[a + 1][b - 1]) + Positive(board[a - 1][b + 1]) +
                     Positive(board[a + 1][b + 1]);
        // The product is 0 just on the outer rows and columns, the sum below just in the corners,
        // so an edge cell gains 4 and a corner 7. An inner cell with no neighbours that count
        // stays at weight 0 and is passed over.
        if ((7 - x) * x * y * (7 - y) == 0) weight += 4;
        if ((7 - x) * x + (7 - y) * y == 0) weight += 3;
        if (board[a][b] != 0 || weight <= 0) continue;
        TChipSet candidates = 0;
        CandidateChips(TypeOfKeyOrFirst(type), stock, board, x, y, candidates);
        const int c = ChipCount(candidates);
        if (c < bestCount) {
            bestCount = c;
            bestCell = i;
            bestWeight = weight;
        }
        if (c == bestCount && weight > bestWeight) {
            bestCell = i;
            bestWeight = weight;
        }
    }
    return bestCount == 100 ? -1 : bestCell;
}

// Multiplies, over the stock entries other than 1, the number of compatible chips. One chip
// without any makes the whole product 0; a stock with every entry at 1 gives 1.
long double StockFreedom(TStock stock) {
    long double product = 1;
    for (int i = 0; i < 64; ++i) {
        if (stock[i] == 1) continue;
        TChipSet compatible = 0;
        CompatibleChips(stock, ChipCode(i), compatible);
        product = product * ChipCount(compatible);
    }
    return product;
}

long double BoardFreedom(int type, TBoard board) {
    TBoard searchBoard{};
    TStock searchStock{};
    PrepareSearchBoard(board, searchBoard, searchStock);
    long double product = 1;
    for (int i = 0; i < 64; ++i) {
        const int x = i / 8, y = i % 8;
        const std::int32_t v = board[x + 1][y + 1];
        // Cells holding 777 are counted like empty ones; only cells with a chip on them are left
        // out. A single counted cell without candidates makes the result 0.
        if (!(v < 100 || v == 777)) continue;
        TChipSet candidates = 0;
        CandidateChips(TypeOfKeyOrFirst(type), searchStock, searchBoard, x, y, candidates);
        product = product * ChipCount(candidates);
    }
    return product;
}

// Fills the list from slot 1, best chip first, and leaves slot 0 at -1. `candidates` receives the
// full set, while `positive` counts only the leading chips whose score is not 0, cut to `width`
// when that is at least 1.
void RankCandidates(int width, int type, TStock stock, TBoard board, int x, int y, TChipSet& candidates,
                    RankedList& list, std::int32_t& positive) {
    for (int j = 0; j < 64; ++j) {
        list.chip[j] = -1;
        list.score[j] = 0;
        list.compat[j] = 0;
    }
    TChipSet c = 0;
    CandidateChips(TypeOfKeyOrFirst(type), stock, board, x, y, c);
    int k = 0;
    for (int i = 0; i < 64; ++i) {
        if (!Contains(c, i)) continue;
        k = k + 1;
        list.chip[k] = i;
        TBoard b1{};
        TStock s1{};
        PlaceChip(board, stock, x, y, ChipCode(i), b1, s1);
        // The score is taken after the chip is laid, on copies, so a chip that leaves some counted
        // cell or some remaining chip without a partner scores 0. The compatibility count below
        // uses the stock before the chip is laid.
        list.score[k] = BoardFreedom(type, b1) * StockFreedom(s1);
        TChipSet compatible = 0;
        CompatibleChips(stock, ChipCode(i), compatible);
        list.compat[k] = ChipCount(compatible);
    }
    for (int pass = 1; pass <= k - 1; ++pass)
        for (int j = 1; j <= k - 1; ++j) {
            // Higher scores come first, and equal scores put the chip with fewer compatible chips
            // first. Scores 6, 9, 9 with counts 2, 5, 3 end as 9/3, 9/5, 6/2. Full ties are not
            // swapped and keep their index order.
            const bool swap = list.score[j + 1] > list.score[j] ||
                              (list.score[j + 1] == list.score[j] && list.compat[j] > list.compat[j + 1]);
            if (!swap) continue;
            std::swap(list.chip[j], list.chip[j + 1]);
            std::swap(list.score[j], list.score[j + 1]);
            std::swap(list.compat[j], list.compat[j + 1]);
        }
    int count = 0;
    while (count < k && list.score[count + 1] != 0) ++count;
    if (width >= 1 && count > width) count = width;
    candidates = c;
    positive = count;
}

namespace {

// Clamps before the cast, because converting a value outside the integer's range is undefined.
std::int32_t Round(long double v) {
    const long double r = std::nearbyintl(v);
    if (r > 2147483647.0L) return 2147483647;
    if (r < -2147483648.0L) return -2147483647 - 1;
    return static_cast<std::int32_t>(r);
}

int Compatibles(const TStock& stock, int chip) {
    TChipSet compatible = 0;
    CompatibleChips(stock, ChipCode(chip), compatible);
    return ChipCount(compatible);
}

}  // namespace

void SearchChains(SearchHost& host, int type, int x, int y, TBoard board, TStock stock, int depth, SearchOutput& out) {
    // Setup
    TBoard workBoard = board;
    TStock workStock = stock;
    const TStock startStock = stock;
    const int f = FreeChipCount(stock);
    int L, R;
    // L is the length of a full chain and R the number of free chips left after it: 20 free chips
    // and depth 6 give 6 and 14, while depth 30 gives 20 and 0.
    if (depth < f) {
        L = depth;
        R = f - depth;
    } else {
        L = f;
        R = 0;
    }
    BranchProduct V;
    // Counts down by one for each level left in Backtrack. At 0 the product V of the open levels'
    // widths may raise the question to the host; -1 then records that it was asked, and V is not
    // read again.
    std::int64_t W = 10 * std::int64_t{depth};
    // E is the share of the tree already covered, M the highest share reported, G the best score
    // of a full chain.
    long double E = 1, M = 0, G = 0;
    out.VariantCount = 0;
    int deepestLevel = 0;
    bool fullChainFound = false;
    int firstPick = -1;
    TChipSet recentCandidates = 0;
    std::array<long double, 64> chipBest{};
    std::array<int, 64> levelCell{}, levelWidth{}, levelTry{};
    std::array<TChipSet, 64> levelChip{};
    std::array<std::array<int, 64>, 64> levelList{};
    std::array<long double, 64> levelFirstScore{};
    for (int i = 0; i < 64; ++i) {
        chipBest[i] = -1;
        levelCell[i] = -1;
        levelChip[i] = 0;
        levelList[i].fill(-1);
        levelWidth[i] = 0;
        levelTry[i] = 0;
        out.ChipResults[i] = -1;
    }
    out.ChainCells = levelCell;
    out.ChainSets = levelChip;
    int level = 0;
    if (depth < 1 || f >= 64) return;  // refused by every caller

    enum class Step { Extend, Complete, Advance, Backtrack, Finish };
    Step step = Step::Extend;
    int n = 0;
    while (true) {
        switch (step) {
            case Step::Extend: {
                int cell = PickNextCell(type, workBoard, workStock);
                if (level == 0) {
                    // Keeps the search's own choice even when the caller's cell replaces it, since
                    // Finish may need to propose it.
                    firstPick = cell;
                    if (x >= 0 && x < 8 && y >= 0 && y < 8 && workBoard[x + 1][y + 1] == 0) cell = x * 8 + y;
                }
                if (cell == -1) {
                    step = Step::Advance;
                    break;
                }
                RankedList list;
                TChipSet c = 0;
                RankCandidates(0, type, workStock, workBoard, cell / 8, cell % 8, c, list, n);
                recentCandidates = c;
                if (n <= 0) {
                    // The level has not been raised yet, so Advance replaces the chip laid last,
                    // the one that led to this dead end.
                    step = Step::Advance;
                    break;
                }
                level = level + 1;
                levelWidth[level] = n;
                for (int j = 1; j < 64; ++j) levelList[level][j] = list.chip[j];
                levelFirstScore[level] = list.score[1];
                levelCell[level] = cell;
                levelChip[level] = ChipSetOf(list.chip[1]);
                levelTry[level] = 1;
                E = E / n;
                if (W >= 0) V.MultiplyBy(static_cast<std::uint32_t>(n));
                if (W == 0 && V.Exceeds(25000)) {
                    W = -1;
                    const std::string N = V.ThousandsText();
                    const bool go = host.Confirm({level == L, N});
                    // Set before the answer is looked at, so a declined search still proposes a
                    // cell. It returns without setting Finished.
                    out.ProposedColumn = levelCell[1] / 8 + 1;
                    out.ProposedRow = levelCell[1] % 8 + 1;
                    if (!go) return;
                }
                // Until a full chain turns up, the output holds the first chain to reach the
                // greatest depth.
                if (level > deepestLevel) {
                    deepestLevel = level;
                    out.ChainSets = levelChip;
                    out.ChainCells = levelCell;
                }
                PlaceChip(workBoard, workStock, cell / 8, cell % 8, ChipCode(list.chip[1]), workBoard, workStock);
                step = level < L ? Step::Extend : Step::Complete;
                break;
            }
            case Step::Complete: {
                fullChainFound = true;
                out.VariantCount = out.VariantCount + n - levelTry[L];
                // The last level is settled as a whole, since its list is sorted and its first
                // score is the best. With widths 4 and 5 the first full chain brings E from 1/20
                // to 1/4, and the host is shown 25.
                E = E * n / levelTry[L];
                levelTry[L] = n;
                if (E > M) {
                    M = E;
                    host.SetProgress(Round(M * 100));
                }
                const long double S = levelFirstScore[L];
                const int c1 = LowestChip(levelChip[1]);
                if (S > chipBest[c1]) chipBest[c1] = S;
                if (S > G) {
                    out.ChainSets = levelChip;
                    out.ChainCells = levelCell;
                    G = S;
                }
                // On equal scores the new chain wins only if its first chip has more compatible
                // chips in the starting stock than that of the chain kept.
                if (S == G) {
                    const int a = Compatibles(startStock, c1);
                    const int b = Compatibles(startStock, LowestChip(out.ChainSets[1]));
                    if (b < a) {
                        out.ChainCells = levelCell;
                        out.ChainSets = levelChip;
                    }
                }
                step = Step::Backtrack;
                break;
            }
            case Step::Advance: {
                const int k = level;
                if (levelTry[k] >= levelWidth[k]) {
                    step = Step::Backtrack;
                    break;
                }
                E = E * (levelTry[k] + 1) / levelTry[k];
                levelTry[k] = levelTry[k] + 1;
                const int chip = levelList[k][levelTry[k]];
                const int cx = levelCell[k] / 8, cy = levelCell[k] % 8;
                // The old chip has to go first, because PlaceChip lays only on an empty cell.
                LiftChip(workBoard, workStock, cx, cy, workBoard, workStock);
                PlaceChip(workBoard, workStock, cx, cy, ChipCode(chip), workBoard, workStock);
                levelChip[k] = ChipSetOf(chip);
                step = Step::Extend;
                break;
            }
            case Step::Backtrack: {
                // Leaves the current level and then each one above it that has no untried chip,
                // stopping at level 0 at the latest.
                while (true) {
                    if (level >= 1) {
                        LiftChip(workBoard, workStock, levelCell[level] / 8, levelCell[level] % 8, workBoard,
                                 workStock);
                        levelTry[level] = 0;
                    }
                    if (levelWidth[level] != 0) {
                        V.DivideBy(static_cast<std::uint32_t>(levelWidth[level]));
                        if (W > 0) W = W - 1;
                    }
                    if (level > 0) level = level - 1;
                    if (levelTry[level] < levelWidth[level] || level == 0) break;
                }
                // Before the first full chain, progress shows the depth fallen back to: level 3 of
                // 6 gives 50.
                if (level > 0 && !fullChainFound) host.SetProgress((level * 100) / L);
                step = levelTry[level] < levelWidth[level] ? Step::Advance : Step::Finish;
                break;
            }
            case Step::Finish: {
                // Level 1 never entered: the proposal is settled below.
                if (levelCell[1] >= 0) {
                    out.ProposedColumn = levelCell[1] / 8 + 1;
                    out.ProposedRow = levelCell[1] % 8 + 1;
                }
                // First chips that were ranked but led to no full chain get 0, which sets them
                // apart from the -1 of chips that were no candidates.
                for (int j = 1; j < 64; ++j) {
                    const int c = levelList[1][j];
                    if (c != -1 && chipBest[c] < 0) chipBest[c] = 0;
                }
                bool none = true;
                for (int c = 0; c < 64; ++c) none = none && chipBest[c] == -1;
                if (none) {
                    // Nothing was laid at level 1, so the chips that fit the cell tried first are
                    // reported with 0.
                    for (int c = 0; c < 64; ++c)
                        if (Contains(recentCandidates, c)) chipBest[c] = 0;
                    // No empty cell at all: the caller's cell stays proposed.
                    if (firstPick >= 0) {
                        out.ProposedColumn = firstPick / 8 + 1;
                        out.ProposedRow = firstPick % 8 + 1;
                    }
                }
                for (int c = 0; c < 64; ++c) {
                    const long double s = chipBest[c];
                    if (s < 0) continue;
                    if (s == 0) {
                        out.ChipResults[c] = 0;
                    } else if (R > 0) {
                        // The R-th root spreads the score over the chips left: 4096 with R = 4
                        // gives 8. The best score is then raised by one, here to 9, so that it
                        // stands above others that round to the same number.
                        std::int32_t v = Round(std::exp(std::log(s) / R));
                        if (s == G && G > v) v = v + 1;
                        out.ChipResults[c] = v;
                    } else {
                        // No chips are left after the chain, so there is no root to take; -2 marks
                        // a first chip whose chain lays every free chip.
                        out.ChipResults[c] = -2;
                    }
                }
                out.Finished = true;
                return;
            }
        }
    }
}

}  // namespace kvadrilon::literal
