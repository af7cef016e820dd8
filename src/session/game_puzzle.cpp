// A numbered puzzle in play, and the counter of the chips laid.
#include "session/game.h"
#include "session/game_steps.h"

namespace kvadrilon {

void Game::StartPuzzle(const Puzzle& puzzle, std::optional<CivilDate> day) {
    if (Searching()) return;
    WithdrawReplay();
    SetTakenChip(0);
    SetMode(GameMode::Move);
    ClearLeftovers();
    board_ = puzzle.board;
    stock_ = puzzle.stock;
    if (!puzzle_) live_.beforePuzzle = live_.on;
    puzzle_ = puzzle.identity;
    daily_ = day;
    fixedCells_ = 0;
    for (int q = 0; q < 64; ++q)
        if (CurrentPosition().Cells[q] != 0) fixedCells_ |= std::uint64_t{1} << q;
    // Undo goes back to the puzzle's start and no further; the marks of the
    // game left go with it.
    history_ = PositionHistory{};
    pencilMarks_ = {};
    Tell(&GameListener::PencilMarksChanged);
    Tell(&GameListener::HistoryChanged);
    chosenType_ = puzzle.identity.type;
    Tell(&GameListener::TypeChosen);
    MarkKept();
    // The puzzle's time and counts run from its start.
    tally_.Start();
    tally_.StartRecord({puzzle.identity.type, puzzle.identity.difficulty});
    // The live check and the marks would name each cell's one safe chip,
    // the solution itself: a puzzle starts without them.  The board before
    // may have been full; the label turned off must not say so of this one.
    VerdictSteps::NoteFilled(*this);
    if (live_.on) SetLiveCheck(false);
    Redraw();
}

// The start is what the fixed cells hold, so a puzzle brought back from the
// last run restarts as well as one made in this run, with no need to lay it
// out again.
void Game::RestartPuzzle() {
    if (Searching() || !puzzle_) return;
    Puzzle start;
    start.stock = FullStock();
    start.identity = *puzzle_;
    TPosition position{{}, FullStock()};
    const TPosition now = CurrentPosition();
    for (int q = 0; q < 64; ++q) {
        if (!FixedCell(q)) continue;
        position.Cells[q] = now.Cells[q];
        if (IsChipCode(now.Cells[q])) position.Stock[ChipIndex(now.Cells[q])] = UsedChip;
    }
    RestorePosition(position, start.board, start.stock);
    StartPuzzle(start, daily_);
}

void Game::EndPuzzle() {
    if (!puzzle_) return;
    puzzle_.reset();
    daily_.reset();
    fixedCells_ = 0;
    if (live_.beforePuzzle && !live_.on) SetLiveCheck(true);
}

void Game::SwitchLiveCheck(bool on) {
    if (on && !live_.on) CountAid(Aid::LiveCheck);
    SetLiveCheck(on);
}

int Game::LaidChips() const {
    int laid = 0;
    for (std::int32_t cell : CurrentPosition().Cells) laid += IsChipCode(cell) ? 1 : 0;
    return laid;
}

int Game::ChipCells() const {
    int cells = 0;
    for (std::int32_t cell : CurrentPosition().Cells) cells += cell != NeutralCell ? 1 : 0;
    return cells;
}

}  // namespace kvadrilon
