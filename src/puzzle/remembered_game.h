// The game in progress, kept between runs: the position, the neighbourhood
// type, and for a puzzle its identity and its given chips.  The history is
// not kept.
//
// The file is a few lines of text:
//     kvadrilon game 1
//     type 6
//     puzzle 6 hard 12345            (or: puzzle none)
//     givens 3 17 40 ...             (cell indices, ascending; none for a free game)
//     position <the 128 numbers of a position file>
// Each line once, in any order after the first, each ending with a line
// break.  Reading refuses anything
// else with the reason, and returns a game only when its position keeps the
// invariants and every given cell holds a chip; a caller that is refused
// starts a new game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/chips.h"
#include "puzzle/puzzle.h"

namespace kvadrilon {

struct RememberedGame {
    int type = 4;
    std::optional<PuzzleIdentity> puzzle;
    std::vector<int> givenCells;  // cell indices, ascending
    TBoard board{};
    TStock stock = FullStock();

    bool operator==(const RememberedGame&) const = default;
};

struct RememberedGameProblem {
    enum class Kind {
        NoFile,      // nothing remembered
        Unreadable,  // the file could not be read (detail: the system's error number)
        TooLarge,
        NotAGame,     // the first line is not ours
        Cut,          // the file ends within a line: a write that did not finish
        BadLine,      // a line that is no known key, or a key twice
        MissingLine,  // detail: the key
        BadType,
        BadPuzzle,
        PuzzleOfOtherType,
        BadGivens,
        GivenNotLaid,  // detail: the cell index
        BadPosition,   // detail: the position reader's reason
    };
    Kind kind = Kind::NoFile;
    int line = 0;  // the line it was found on, counted from 1; 0 for the file as a whole
    std::string detail;

    // One line for a log: the kind, the line and the detail.
    std::string Text() const;
};

using RememberedGameRead = std::variant<RememberedGame, RememberedGameProblem>;

// A file of no more than this many bytes is read; a game takes about 3 KB.
inline constexpr std::size_t MaxRememberedGameBytes = 1 << 16;

std::string EncodeRememberedGame(const RememberedGame& game);
RememberedGameRead DecodeRememberedGame(std::string_view text);

// path is in the system's bytes.  A missing file is Kind::NoFile.
RememberedGameRead LoadRememberedGame(const std::string& path);
// Atomically (see WriteFileAtomically): an earlier file stays whole when the
// write fails.  Returns 0 or the system's error number.
int SaveRememberedGame(const std::string& path, const RememberedGame& game);

}  // namespace kvadrilon
