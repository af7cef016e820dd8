/*
 * Turns a position into fixed-layout text and back, and carries both through the file layer with
 * errors as FileError. Saving formats the board and stock as alternating numbers and passes the
 * text to WriteFileAtomically. Loading reads the file within a size bound, splits it into tokens,
 * converts each to a 32-bit integer and runs CheckPosition before a Position is returned. Errno
 * values from the file layer go through SystemFileError, except EFBIG on loading, which is
 * reported together with the file's size.
 */
#include "files/position_file.h"

#include <cerrno>
#include <cstdint>
#include <limits>

#include "files/file_system.h"
#include "model/position_check.h"

namespace kvadrilon {

// Several errno values share one toolkit code and text, so the original number is lost for them;
// the default case keeps it as both the code and part of the text.
FileError SystemFileError(int systemError) {
    const auto toolkit = [](int code, std::string text) {
        return FileError{code, FileProblem::Toolkit, std::move(text)};
    };
    switch (systemError) {
        case ENOENT: return toolkit(FileNotFound, "File not found");
        case ENOTDIR:
        case ENAMETOOLONG:
        case EINVAL:
        case ELOOP: return toolkit(InvalidFilename, "Invalid filename");
        case EMFILE:
        case ENFILE: return toolkit(TooManyOpenFiles, "Too many open files");
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ENXIO:
        case ENODEV: return toolkit(FileAccessDenied, "File access denied");
        // A full disk and an exhausted quota carry their own FileProblem and no text, with the
        // system's number as code.
        case ENOSPC: return {systemError, FileProblem::DiskFull};
#ifdef EDQUOT
        case EDQUOT: return {systemError, FileProblem::QuotaExhausted};
#endif
        default: return toolkit(systemError, "I/O error " + std::to_string(systemError));
    }
}

FileError NumericInputError() { return {InvalidNumericInput, FileProblem::Toolkit, "Invalid numeric input"}; }

// Scientific notation with 14 decimals and a four-digit exponent: 120 has the digits "120" and
// exponent 2, which gives " 1.20000000000000E+0002".
std::string FormatField(std::int32_t value) {
    // Widened before negating, because the magnitude of the smallest 32-bit value does not fit in
    // 32 bits.
    const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    const std::string digits = std::to_string(magnitude);
    const int exponent = magnitude == 0 ? 0 : static_cast<int>(digits.size()) - 1;
    std::string field;
    field.reserve(FieldWidth);
    field += value < 0 ? '-' : ' ';
    field += digits[0];
    field += '.';
    std::string rest = digits.substr(1);
    // Only ever pads: a 32-bit value has at most ten digits, so at most nine stand after the
    // point.
    rest.resize(14, '0');
    field += rest;
    field += "E+";
    const std::string e = std::to_string(exponent);
    field += std::string(4 - e.size(), '0') + e;
    return field;
}

std::string EncodePosition(const TBoard& board, const TStock& stock) {
    std::string text;
    text.reserve(PositionFileSize);
    // Cell i is followed by stock entry i; Decode relies on the same interleaving.
    for (int i = 0; i < 64; ++i) {
        text += FormatField(Cell(board, CellX(i), CellY(i)));
        text += FormatField(stock[i]);
    }
    return text;
}

// Decimal notation: [+-] digits [. [digits]] [(E|e) [+-] digits], rounded to
// the nearest whole number, halves to even, exactly (no binary floating point
// in between, so 2.5000000000000000001 still rounds up).
NumberReader::Result NumberReader::ParseToken(std::string_view token) {
    std::size_t p = 0;
    bool negative = false;
    if (p < token.size() && (token[p] == '+' || token[p] == '-')) negative = token[p++] == '-';
    const std::size_t intStart = p;
    while (p < token.size() && token[p] >= '0' && token[p] <= '9') ++p;
    const std::size_t intEnd = p;
    // A digit is required before the point, so ".5" is invalid while "5." is accepted.
    if (intEnd == intStart) return {Status::Invalid, 0};
    std::size_t fracStart = p, fracEnd = p;
    if (p < token.size() && token[p] == '.') {
        fracStart = ++p;
        while (p < token.size() && token[p] >= '0' && token[p] <= '9') ++p;
        fracEnd = p;
    }
    std::int64_t exponent = 0;
    if (p < token.size() && (token[p] == 'E' || token[p] == 'e')) {
        ++p;
        bool expNegative = false;
        if (p < token.size() && (token[p] == '+' || token[p] == '-')) expNegative = token[p++] == '-';
        const std::size_t expStart = p;
        while (p < token.size() && token[p] >= '0' && token[p] <= '9') {
            // Saturate: beyond a few thousand the value is 0 or out of range anyway.
            if (exponent < 100000) exponent = exponent * 10 + (token[p] - '0');
            ++p;
        }
        if (p == expStart) return {Status::Invalid, 0};
        if (expNegative) exponent = -exponent;
    }
    if (p != token.size()) return {Status::Invalid, 0};

    // All significant digits in one run; the decimal point stands after
    // `point` of them.
    std::string digits;
    digits.append(token.substr(intStart, intEnd - intStart));
    digits.append(token.substr(fracStart, fracEnd - fracStart));
    // For "2.5E1" the digits are "25" and point is 1 + 1 = 2, so the whole part is 25 and no
    // fraction is left.
    std::int64_t point = static_cast<std::int64_t>(intEnd - intStart) + exponent;
    std::size_t first = 0;
    while (first < digits.size() && digits[first] == '0') ++first, --point;
    // Tested before the range, so that a zero with a huge exponent is still 0.
    if (first == digits.size()) return {Status::Number, 0};
    // No 32-bit value has more than ten digits; stopping here also keeps the loop below short and
    // whole far from overflowing.
    if (point > 10) return {Status::OutOfRange, 0};

    std::int64_t whole = 0;
    for (std::int64_t k = 0; k < point; ++k) {
        const std::size_t at = first + static_cast<std::size_t>(k);
        // Digits past the end count as zeros: "3E2" has one digit and point 3, giving 300.
        whole = whole * 10 + (at < digits.size() ? digits[at] - '0' : 0);
    }
    // The fraction's digits begin at `point` (negative: that many zeros first).
    const std::int64_t fracAt = static_cast<std::int64_t>(first) + point;
    int half = -1;  // -1 below a half, 0 exactly a half, 1 above
    // With fracAt before first, the fraction starts with a zero and is below a half; at or past
    // the end there is no fraction. In both cases half stays -1.
    if (fracAt >= static_cast<std::int64_t>(first) && fracAt < static_cast<std::int64_t>(digits.size())) {
        const char lead = digits[static_cast<std::size_t>(fracAt)];
        bool more = false;
        for (std::size_t k = static_cast<std::size_t>(fracAt) + 1; k < digits.size(); ++k) more |= digits[k] != '0';
        half = lead > '5' || (lead == '5' && more) ? 1 : lead == '5' ? 0 : -1;
    }
    // Rounds the magnitude before the sign is applied, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives
    // -2.
    if (half > 0 || (half == 0 && (whole & 1))) ++whole;
    if (negative) whole = -whole;
    // Checked after rounding, which can cross the limit: 2147483647.5 becomes 2147483648 and is
    // refused, while -2147483648.5 rounds to the smallest value and is accepted.
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        return {Status::OutOfRange, 0};
    return {Status::Number, static_cast<std::int32_t>(whole)};
}

namespace {

// Reads the 128 numbers through next() (a byte or -1) and checks the position.
template <typename NextByte>
LoadResult Decode(NextByte next) {
    std::int32_t numbers[PositionNumbers] = {};
    int present = 0;
    std::string token;
    token.reserve(NumberReader::MaxToken + 1);
    // c is always the byte after what has been consumed; every byte up to 32, control characters
    // included, separates numbers.
    int c = next();
    for (int n = 0; n < PositionNumbers; ++n) {
        while (c >= 0 && c <= 32) c = next();
        if (c < 0) break;
        token.clear();
        bool tooLong = false;
        while (c > 32) {
            // An overlong token is read to its end but not stored further, so memory stays
            // bounded.
            if (token.size() < NumberReader::MaxToken) token.push_back(static_cast<char>(c));
            else tooLong = true;
            c = next();
        }
        if (tooLong) return NumericInputError();
        const auto r = NumberReader::ParseToken(token);
        if (r.status == NumberReader::Status::Invalid) return NumericInputError();
        if (r.status == NumberReader::Status::OutOfRange)
            return FileError{InvalidPosition, FileProblem::NumberOutOfRange, {}, n + 1, token};
        numbers[n] = r.value;
        ++present;
    }
    // Reached with too few numbers only when the input ended early; present tells how many were
    // read, 0 for empty input. Text after the last expected number is not parsed.
    if (present < PositionNumbers) return FileError{InvalidPosition, FileProblem::NumbersMissing, {}, present};
    Position pos;
    for (int i = 0; i < 64; ++i) {
        Cell(pos.board, CellX(i), CellY(i)) = numbers[2 * i];
        pos.stock[i] = numbers[2 * i + 1];
    }
    if (const PositionFault fault = CheckPosition(pos.board, pos.stock))
        return FileError{InvalidPosition, FileProblem::InvalidPosition, {}, 0, {}, fault};
    return pos;
}

}  // namespace

LoadResult DecodePosition(std::string_view text) {
    std::size_t at = 0;
    // Through unsigned char, since a byte above 127 could otherwise turn negative and pass for the
    // end of the input.
    return Decode([&]() -> int { return at < text.size() ? static_cast<unsigned char>(text[at++]) : -1; });
}

LoadResult LoadPositionFile(const std::string& path) {
    std::string text;
    std::uint64_t size = 0;
    const int err = ReadRegularFile(path, MaxPositionFileBytes, text, &size);
    // Handled here because SystemFileError has no case for EFBIG and would lose the size.
    if (err == EFBIG) return FileError{FileTooLarge, FileProblem::TooLarge, {}, static_cast<std::int64_t>(size)};
    if (err != 0) return SystemFileError(err);
    return DecodePosition(text);
}

FileError SavePositionFile(const std::string& path, const TBoard& board, const TStock& stock) {
    const int err = WriteFileAtomically(path, EncodePosition(board, stock));
    if (err != 0) return SystemFileError(err);
    return {};
}

}  // namespace kvadrilon
