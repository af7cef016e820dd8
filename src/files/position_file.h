// Position files: 128 numbers, for each cell index i the board cell i and
// then stock entry i, written as fields of exactly 23 characters
// (" 1.11000000000000E+0002") with no separator and no line break.
//
// Reading is tolerant of notation (any decimal number, any run of characters
// of code 32 or less between numbers, anything after the 128th number) but
// strict about the result: a file with fewer than 128 numbers is refused with
// their count, and a position is returned only when it keeps the invariants,
// otherwise an error names the first problem.  Only a regular file of at most
// MaxPositionFileBytes is read.  Nothing here touches a game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "model/chips.h"
#include "model/position_check.h"

namespace kvadrilon {

inline constexpr int FieldWidth = 23;
inline constexpr int PositionNumbers = 128;
inline constexpr int PositionFileSize = FieldWidth * PositionNumbers;  // 2944
// A file larger than this is refused before it is read: far above any
// position, even one written a number per line with padding, and small
// enough to read whole at once.
inline constexpr std::size_t MaxPositionFileBytes = 1 << 20;

// Error numbers of the file layer; any other number is the system's own.
enum FileErrorCode : int {
    FileNotFound = 2,
    InvalidFilename = 3,
    TooManyOpenFiles = 4,
    FileAccessDenied = 5,
    InvalidNumericInput = 106,
    // Not system errors: the numbers were read but do not form a position;
    // the file is too large to be a position file.
    InvalidPosition = 1000,
    FileTooLarge = 1001,
};

// What is wrong with a file, as data: the game words it.
enum class FileProblem {
    None,
    // The system's refusal or a number that is none, told in the file
    // layer's own words: `text` ("File not found", "I/O error 5").
    Toolkit,
    DiskFull,
    QuotaExhausted,
    NumberOutOfRange,  // the `number`-th number of the file, written as `token`
    NumbersMissing,    // only `number` numbers in the file
    TooLarge,          // a file of `number` bytes
    InvalidPosition,   // the numbers break the position's invariants: `fault`
};

struct FileError {
    int code = 0;
    FileProblem problem = FileProblem::None;
    std::string text;
    std::int64_t number = 0;
    std::string token;
    PositionFault fault;
};

// The error for a system error number (errno): the file layer's own words for
// its numbers (a folder, a device or a FIFO is "File access denied"), a full
// disk and a quota as problems of their own, "I/O error N" for the rest.
FileError SystemFileError(int systemError);
FileError NumericInputError();

struct Position {
    TBoard board{};
    TStock stock{};
};

// One field: the value in 15 significant digits, scientific form.
std::string FormatField(std::int32_t value);
std::string EncodePosition(const TBoard& board, const TStock& stock);

// Reads the 128 numbers from a byte source.  Source is a callable returning
// the next byte (0..255) or -1 at the end.
class NumberReader {
public:
    // Longest token accepted; a longer one is not a number a file of ours holds.
    static constexpr std::size_t MaxToken = 255;

    enum class Status { Number, End, Invalid, OutOfRange };
    struct Result {
        Status status;
        std::int32_t value;
    };
    // Parses one token (no characters of code 32 or less in it).
    static Result ParseToken(std::string_view token);
};

using LoadResult = std::variant<Position, FileError>;

LoadResult DecodePosition(std::string_view text);
// Reads the file whole (see ReadRegularFile) and decodes it; path is in the
// system's bytes.
LoadResult LoadPositionFile(const std::string& path);

// Writes atomically (see WriteFileAtomically), so a failed save leaves any
// earlier file intact.  Returns an error, or code 0 on success.
FileError SavePositionFile(const std::string& path, const TBoard& board, const TStock& stock);

}  // namespace kvadrilon
