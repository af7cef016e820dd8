// Position files: 128 numbers, for each cell index i the board cell i and
// then stock entry i, written as fields of exactly 23 characters
// (" 1.11000000000000E+0002") with no separator and no line break.
//
// Reading is tolerant of notation (any decimal number, any run of characters
// of code 32 or less between numbers, a missing number at the end reads as 0)
// but strict about the result: a position is returned only when it keeps the
// invariants, otherwise an error names the first problem.  Nothing here
// touches a game.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#include "model/chips.h"

namespace kvadrilon {

inline constexpr int FieldWidth = 23;
inline constexpr int PositionNumbers = 128;
inline constexpr int PositionFileSize = FieldWidth * PositionNumbers;  // 2944

// Error numbers of the file layer; any other number is the system's own.
enum FileErrorCode : int {
    FileNotFound = 2,
    InvalidFilename = 3,
    TooManyOpenFiles = 4,
    FileAccessDenied = 5,
    InvalidNumericInput = 106,
    // Not a system error: the numbers were read but do not form a position.
    InvalidPosition = 1000,
};

struct FileError {
    int code = 0;
    std::string text;
};

// The error for a system error number (errno), with the texts players see.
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
LoadResult DecodePosition(std::FILE* file);
LoadResult LoadPositionFile(const std::string& path);

// Writes atomically: a temporary file beside the target is written, flushed
// and closed, then renamed over the target, so a failed save leaves any
// earlier file intact.  Returns an error, or code 0 on success.
FileError SavePositionFile(const std::string& path, const TBoard& board, const TStock& stock);

// The Russian text naming the first broken invariant of a position.
std::string DescribeFault(const struct PositionFault& fault);

}  // namespace kvadrilon
