// The game in progress, kept between runs: the position, the neighbourhood
// type in force, for a puzzle its identity and its given chips, the game's
// figures so far, the row of the records it counts under and the player's
// pencil marks.  The history is not kept.
//
// The file is a few lines of text:
//     kvadrilon game 1
//     type 6
//     puzzle 6 hard 12345            (or: puzzle none)
//     daily 2027-01-02               (a puzzle of «Задача дня»: the day it is
//                                     for, whose puzzle the puzzle line names)
//     givens 3 17 40 ...             (cell indices, ascending; none for a free game)
//     figures 754 31 2 5 1           (seconds, moves, undos, hints, evaluations)
//     record 6 hard counted          (type, difficulty or "free", "counted"
//                                     once its finish was counted; or: record none)
//     marks 3:213 3:214 40:111       (the player's pencil marks: an empty
//                                     cell and a chip struck out for it,
//                                     ascending; nothing after the key for none)
//     position <the 128 numbers of a position file>
// Each line once, in any order after the first, each ending with a line
// break.  Figures, record, marks and daily may be missing (no figures yet,
// counted nowhere, no marks, no «Задача дня»); the type in force may differ
// from a puzzle's own.
// Reading refuses anything else with the reason, and returns a game only
// when its position keeps the invariants, every given cell holds a chip and
// every mark is of a chip for an empty cell; a caller that is refused starts
// a new game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/chips.h"
#include "puzzle/daily_puzzle.h"
#include "puzzle/game_figures.h"
#include "puzzle/game_statistics.h"
#include "puzzle/puzzle.h"

namespace kvadrilon {

struct RememberedGame {
    NeighbourhoodType type = NeighbourhoodType::Four;  // in force
    std::optional<PuzzleIdentity> puzzle;
    // The day of «Задача дня» the puzzle is, if it is one.
    std::optional<CivilDate> daily;
    std::vector<int> givenCells;  // cell indices, ascending
    TBoard board{};
    TStock stock = FullStock();
    GameFigures figures;  // the time in whole seconds
    // The row of the records the game counts under, and whether its finish
    // has been counted; no row: it counts nowhere.
    std::optional<StatisticsKey> record;
    bool recordFinishCounted = false;
    // By cell index, the chips the player struck out as candidates there;
    // only empty cells have any.
    std::array<TChipSet, 64> marks{};

    bool operator==(const RememberedGame&) const = default;
};

struct RememberedGameProblem {
    enum class Kind {
        NoFile,      // nothing remembered
        Unreadable,  // the file could not be read (detail: the system's words)
        TooLarge,
        NotAGame,     // the first line is not ours
        Cut,          // the file ends within a line: a write that did not finish
        BadLine,      // a line that is no known key, or a key twice
        MissingLine,  // detail: the key
        BadType,
        BadPuzzle,
        BadGivens,
        GivenNotLaid,  // detail: the cell index
        BadPosition,   // detail: the position reader's reason
        BadFigures,
        BadRecord,
        BadMarks,  // detail: the mark
        BadDaily,  // no day, or not the day of the puzzle line's puzzle
    };
    Kind kind = Kind::NoFile;
    int line = 0;        // the line it was found on, counted from 1; 0 for the file as a whole
    std::string detail;  // in words; never the file's own bytes

    // One line for a log: the kind, the line and the detail.
    std::string Text() const;
};

using RememberedGameRead = std::variant<RememberedGame, RememberedGameProblem>;

// A file of no more than this many bytes is read; a game takes about 3 KB.
inline constexpr std::size_t MaxRememberedGameBytes = 1 << 16;

std::string EncodeRememberedGame(const RememberedGame& game);
RememberedGameRead DecodeRememberedGame(std::string_view text);

// A puzzle's game holds the very givens and blocked cells that the puzzle of
// its identity starts with, so that an edited file counts no record for a
// puzzle that was never played.  A free game has none to check.
bool GivensMatchPuzzle(const RememberedGame& game);

// path is in the system's bytes.  A missing file is Kind::NoFile.
RememberedGameRead LoadRememberedGame(const std::string& path);
// Atomically (see WriteFileAtomically): an earlier file stays whole when the
// write fails.  Returns 0 or the system's error number.
int SaveRememberedGame(const std::string& path, const RememberedGame& game);

}  // namespace kvadrilon
