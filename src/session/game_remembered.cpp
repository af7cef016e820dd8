// The game kept across runs: what of it is kept, and how it comes back.
#include <cmath>

#include "model/neighbourhood.h"
#include "model/position_check.h"
#include "session/game.h"

namespace kvadrilon {

namespace {

bool IsStartUp(const TPosition& position) { return position == TPosition{{}, FullStock()}; }

}  // namespace

std::optional<RememberedGame> Game::Remembered() const {
    const TPosition now = CurrentPosition();
    if (filled_ || (!puzzle_ && IsStartUp(now))) return std::nullopt;
    RememberedGame game;
    game.type = chosenType_;
    game.puzzle = puzzle_;
    game.daily = daily_;
    // The 777 cells of a puzzle are in its position; its fixed chips are
    // the givens.
    for (int q = 0; q < 64; ++q)
        if (FixedCell(q) && IsChipCode(now.Cells[q])) game.givenCells.push_back(q);
    game.board = board_;
    game.stock = stock_;
    game.figures = tally_.Figures(filled_);
    game.figures.Seconds = std::floor(game.figures.Seconds);
    game.record = tally_.RecordKey();
    game.recordFinishCounted = tally_.RecordFinishCounted();
    game.marks = pencilMarks_;
    return game;
}

bool Game::Resume(const RememberedGame& game) {
    if (Searching() || !IsNeighbourhoodType(game.type)) return false;
    if (!game.puzzle && !game.givenCells.empty()) return false;
    if (CheckPosition(game.board, game.stock)) return false;
    const TPosition position = PositionOf(game.board, game.stock);
    if (IsFilled(game.type, game.board) || (!game.puzzle && IsStartUp(position))) return false;
    std::uint64_t fixed = 0;
    for (const int q : game.givenCells) {
        if (q < 0 || q > 63 || !IsChipCode(position.Cells[q])) return false;
        fixed |= std::uint64_t{1} << q;
    }
    if (game.puzzle)
        for (int q = 0; q < 64; ++q)
            if (position.Cells[q] == NeutralCell) fixed |= std::uint64_t{1} << q;
    // Marks are notes on the candidates of an empty cell.
    for (int q = 0; q < 64; ++q)
        if (game.marks[q] != 0 && position.Cells[q] != 0) return false;

    WithdrawReplay();
    // The labels as the start-up shows them but the one below the board,
    // which tells why the board is not empty.
    if (takenChip_ != 0) SetTakenChip(0);
    SetMode(GameMode::Move);
    ClearLeftovers();
    SetVerdict(GameMessage(MessageId::GameResumed));
    board_ = game.board;
    stock_ = game.stock;
    puzzle_ = game.puzzle;
    // A day belongs to a puzzle only.
    daily_ = game.puzzle ? game.daily : std::nullopt;
    fixedCells_ = fixed;
    // The history of the earlier run is gone: undo starts here.
    history_ = PositionHistory{};
    pencilMarks_ = game.marks;
    Tell(&GameListener::PencilMarksChanged);
    Tell(&GameListener::HistoryChanged);
    chosenType_ = game.type;
    Tell(&GameListener::TypeChosen);
    // The player answered the quit question for this very position.
    MarkKept();
    // The clock goes on from the time already played.
    tally_.Resume(game.figures);
    // Its start was counted in the run that started it.
    tally_.ResumeRecord(game.record, game.recordFinishCounted);
    Redraw();
    return true;
}

void Game::Announce(GameMessage message) { SetVerdict(std::move(message)); }

}  // namespace kvadrilon
