/*
 * These tests pin the position file format and its reader, both as text in memory and as files on
 * disk. EncodePosition and DecodePosition are tried on strings, while SavePositionFile and
 * LoadPositionFile run inside a TempDir that cleans up after each test. A load yields either a
 * Position or a FileError, and the helpers Loaded and Refusal each take out one of the two and
 * record a test failure on the other. Refusals are compared by code and, where the wording
 * matters, by the Russian text that Said produces.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "messages/core_messages.h"
#include "messages/message_texts.h"
#include "files/position_file.h"
#include "test_positions.h"

namespace kvadrilon {
namespace {

namespace fs = std::filesystem;

// What the player reads of a refusal.
std::string Said(const FileError& error) { return RussianText(FileMessage(error)); }

// A folder of its own for one test, owned by this object and removed with everything in it when
// the object goes out of scope. The random number in the name keeps test runs going on at the same
// time apart.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("kvadrilon-test-" + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overloads report failure without throwing, as an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        // A test may have taken write permission from the folder, and without it the entries
        // inside could not be deleted.
        fs::permissions(path_, fs::perms::owner_all, ec);
        fs::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Binary mode keeps line endings as they are on disk, so comparisons are byte for byte. A file
// that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Returns a default Position after recording the failure, so the calling test runs on and its own
// comparisons are reported too.
Position Loaded(const LoadResult& r) {
    if (auto* e = std::get_if<FileError>(&r)) ADD_FAILURE() << e->code << " " << e->text;
    return std::holds_alternative<Position>(r) ? std::get<Position>(r) : Position{};
}

// The counterpart of Loaded: here a successful load is the failure, and a default FileError is
// returned for it.
FileError Refusal(const LoadResult& r) {
    if (auto* e = std::get_if<FileError>(&r)) return *e;
    ADD_FAILURE() << "loaded a position";
    return {};
}

// A field is a sign or space, one digit, the point, 14 decimals, E, the exponent's sign and four
// exponent digits: 1 + 1 + 1 + 14 + 1 + 1 + 4 = 23. The lowest int is spelled -2147483647 - 1
// because 2147483648 does not fit a 32-bit int as a literal.
TEST(PositionFile, FieldsAreTwentyThreeCharacters) {
    struct Case {
        int value;
        const char* field;
    } cases[] = {
        {0, " 0.00000000000000E+0000"},          {1, " 1.00000000000000E+0000"},
        {111, " 1.11000000000000E+0002"},        {342, " 3.42000000000000E+0002"},
        {777, " 7.77000000000000E+0002"},        {-5, "-5.00000000000000E+0000"},
        {2147483647, " 2.14748364700000E+0009"}, {-2147483647 - 1, "-2.14748364800000E+0009"},
    };
    for (auto c : cases) EXPECT_EQ(FormatField(c.value), c.field);
}

TEST(PositionFile, StartPositionIsWrittenByteForByte) {
    const std::string text = EncodePosition(TBoard{}, FullStock());
    // 64 cells with two fields each, of 23 characters: 64 * 2 * 23 = 2944, with no separators
    // between them.
    ASSERT_EQ(text.size(), 2944u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Cell i and stock entry i stand side by side, so pair i starts at 46 * i and its stock field
    // 23 characters later.
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(text.substr(46 * i, 23), FormatField(0));
        EXPECT_EQ(text.substr(46 * i + 23, 23), FormatField(ChipCode(i)));
    }
    // The first and last chips are also compared with literal text, since the loop above takes its
    // codes from ChipCode and would follow a change there.
    EXPECT_EQ(text.substr(23, 23), " 1.11000000000000E+0002");
    EXPECT_EQ(text.substr(2944 - 23), " 4.44000000000000E+0002");
}

TEST(PositionFile, WriteReadWriteReproducesTheFile) {
    std::mt19937_64 rng(11);
    TempDir dir;
    for (int moves : {0, 5, 30, 64}) {
        auto p = testing::RandomPosition(rng, 8, moves);
        // Puts a NeutralCell into one of the files when the corner is empty, so that this value
        // makes the round trip as well.
        if (moves == 30 && Cell(p.board, 7, 7) == 0) Cell(p.board, 7, 7) = NeutralCell;
        const std::string path = dir.File("p" + std::to_string(moves) + ".pos");
        ASSERT_EQ(SavePositionFile(path, p.board, p.stock).code, 0);
        const std::string first = ReadAll(path);
        const Position q = Loaded(LoadPositionFile(path));
        EXPECT_EQ(q.board, p.board);
        EXPECT_EQ(q.stock, p.stock);
        ASSERT_EQ(SavePositionFile(path, q.board, q.stock).code, 0);
        EXPECT_EQ(ReadAll(path), first);
    }
}

// The plain text has bare integers parted by mixed line ends and tabs, in the same order as the
// fixed fields: cell, then stock entry. Both notations must decode to the position they were made
// from.
TEST(PositionFile, AnyDecimalNotationAndSeparatorsLoadAlike) {
    auto p = testing::CompleteBoard(6);
    testing::Lift(p, {0, 9, 27, 63});
    Cell(p.board, 0, 0) = NeutralCell;
    std::string plain;
    for (int i = 0; i < 64; ++i)
        plain += std::to_string(Cell(p.board, CellX(i), CellY(i))) + "\n" + std::to_string(p.stock[i]) + "\r\n\t";
    const Position a = Loaded(DecodePosition(plain));
    const Position b = Loaded(DecodePosition(EncodePosition(p.board, p.stock)));
    EXPECT_EQ(a.board, p.board);
    EXPECT_EQ(a.stock, p.stock);
    EXPECT_EQ(b.board, p.board);
    EXPECT_EQ(b.stock, p.stock);
}

// A tie goes to the even neighbour: 110.5 gives 110 and 111.5 gives 112. The token
// 2.5000000000000000001 lies just above a tie and must give 3; a conversion through double would
// lose the last digit and give 2.
TEST(PositionFile, NumbersRoundHalvesToEven) {
    using S = NumberReader::Status;
    struct Case {
        const char* token;
        S status;
        int value;
    } cases[] = {
        {"111.5", S::Number, 112},
        {"110.5", S::Number, 110},
        {"2.5", S::Number, 2},
        {"3.5", S::Number, 4},
        {"-2.5", S::Number, -2},
        {"2.5000000000000000001", S::Number, 3},
        {"0.4999999", S::Number, 0},
        {"1.11E2", S::Number, 111},
        {"+4.44e+0002", S::Number, 444},
        {"7770E-1", S::Number, 777},
        {"5.", S::Number, 5},
        {"0005", S::Number, 5},
        {"1E-99999999999999", S::Number, 0},
        {"0.0E+0000", S::Number, 0},
        {"2147483647", S::Number, 2147483647},
        {"-2147483648", S::Number, -2147483647 - 1},
        {"2147483648", S::OutOfRange, 0},
        {"1E10", S::OutOfRange, 0},
        {"1E99999999999", S::OutOfRange, 0},
        {"abc", S::Invalid, 0},
        {"1,5", S::Invalid, 0},
        {".5", S::Invalid, 0},
        {"1E", S::Invalid, 0},
        {"--1", S::Invalid, 0},
        {"1.2.3", S::Invalid, 0},
        {"+", S::Invalid, 0},
        {"12x", S::Invalid, 0},
    };
    for (auto c : cases) {
        const auto r = NumberReader::ParseToken(c.token);
        EXPECT_EQ(r.status, c.status) << c.token;
        // Only tokens read as numbers have a value to compare; for the others the status is the
        // whole result.
        if (c.status == S::Number) {
            EXPECT_EQ(r.value, c.value) << c.token;
        }
    }
    // In a file: stock entry 0 written as 110.5 is read as 110, which breaks the
    // stock invariant; written as 111.49 it is read as 111.
    std::string text = EncodePosition(TBoard{}, FullStock());
    // Characters 23 to 45 hold stock entry 0. They are replaced by the token, with spaces around
    // it because the fields themselves have no separators.
    EXPECT_EQ(Refusal(DecodePosition(text.substr(0, 23) + " 110.5 " + text.substr(46))).code, InvalidPosition);
    EXPECT_EQ(Loaded(DecodePosition(text.substr(0, 23) + " 111.49 " + text.substr(46))).stock, FullStock());
}

TEST(PositionFile, BrokenFilesAreRefusedWithTheFirstProblem) {
    const std::string start = EncodePosition(TBoard{}, FullStock());
    // Replaces number n, counted from 0: cell i is number 2 * i and stock entry i is number 2 * i
    // + 1. Thus 2 * 19 is cell 19, reported as 3:4, and 2 * 18 + 1 is the stock entry of chip 213.
    auto withNumber = [&](int n, const std::string& value) {
        return start.substr(0, 23 * n) + " " + value + " " + start.substr(23 * (n + 1));
    };
    // The counts of numbers also cover the Russian word forms: 1 and 21 take one, 4 and 122
    // another, 0 and 11 a third. The binary text is given an explicit length so that its zero byte
    // does not cut it short.
    struct Case {
        const char* what;
        std::string text;
        int code;
        const char* mentions;
    } cases[] = {
        {"fifth number not a number", withNumber(4, "x5"), InvalidNumericInput, "Invalid numeric input"},
        {"binary junk", std::string("\x01\xff\xfe\x80garbage\x00zz", 15), InvalidNumericInput, "Invalid numeric input"},
        {"absurdly long token", std::string(1 << 20, '7'), InvalidNumericInput, "Invalid numeric input"},
        {"fewer than 128", start.substr(0, 23 * 127), InvalidPosition, "127"},
        {"empty file", "", InvalidPosition, "В файле 0 чисел вместо 128"},
        {"one number", start.substr(0, 23), InvalidPosition, "В файле 1 число вместо 128"},
        {"four numbers", start.substr(0, 23 * 4), InvalidPosition, "В файле 4 числа вместо 128"},
        {"eleven numbers", start.substr(0, 23 * 11), InvalidPosition, "В файле 11 чисел вместо 128"},
        {"twenty-one numbers", start.substr(0, 23 * 21), InvalidPosition, "В файле 21 число вместо 128"},
        {"122 numbers", start.substr(0, 23 * 122), InvalidPosition, "В файле 122 числа вместо 128"},
        {"cell value", withNumber(2 * 19, "150"), InvalidPosition, "3:4"},
        {"stock entry", withNumber(2 * 18 + 1, "5"), InvalidPosition, "213"},
        {"free chip on a cell", withNumber(2 * 19, "213"), InvalidPosition, "3:4"},
        {"used chip nowhere", withNumber(2 * 18 + 1, "1"), InvalidPosition, "213"},
        {"out of range", withNumber(0, "9e12"), InvalidPosition, "32"},
    };
    for (auto& c : cases) {
        const FileError e = Refusal(DecodePosition(c.text));
        EXPECT_EQ(e.code, c.code) << c.what;
        EXPECT_NE(Said(e).find(c.mentions), std::string::npos) << c.what << ": " << Said(e);
    }
    // A chip on two cells names both.
    TBoard board{};
    TStock stock = FullStock();
    Cell(board, 0, 0) = Cell(board, 0, 1) = 213;
    // Marks the chip as used, so that its lying on two cells is the only thing wrong with the
    // position.
    stock[18] = UsedChip;
    const FileError e = Refusal(DecodePosition(EncodePosition(board, stock)));
    EXPECT_NE(Said(e).find("1:1"), std::string::npos) << Said(e);
    EXPECT_NE(Said(e).find("1:2"), std::string::npos) << Said(e);
}

// Reading stops being strict after the 128th number: words there, which would be refused earlier
// in the file, do no harm.
TEST(PositionFile, ExtraTextAfterTheNumbersIsIgnored) {
    const std::string start = EncodePosition(TBoard{}, FullStock());
    EXPECT_EQ(Loaded(DecodePosition(start + "\r\n whatever follows")).stock, FullStock());
}

TEST(PositionFile, SystemErrorsCarryTheirTexts) {
    TempDir dir;
    EXPECT_EQ(Refusal(LoadPositionFile(dir.File("missing.pos"))).text, "File not found");
    EXPECT_EQ(Refusal(LoadPositionFile("")).text, "File not found");
    EXPECT_EQ(Refusal(LoadPositionFile(dir.path().string())).code, FileAccessDenied);
    EXPECT_EQ(SystemFileError(ENOTDIR).text, "Invalid filename");
    EXPECT_EQ(SystemFileError(EMFILE).text, "Too many open files");
    EXPECT_EQ(SystemFileError(EACCES).text, "File access denied");
    EXPECT_EQ(SystemFileError(EIO).text, "I/O error " + std::to_string(EIO));
}

TEST(PositionFile, AFailedSaveKeepsTheEarlierFile) {
    TempDir dir;
    const std::string path = dir.File("game.pos");
    ASSERT_EQ(SavePositionFile(path, TBoard{}, FullStock()).code, 0);
    const std::string before = ReadAll(path);
    auto p = testing::CompleteBoard(4);
    // Into a folder that does not exist.
    EXPECT_EQ(SavePositionFile(dir.File("none/game.pos"), p.board, p.stock).text, "File not found");
    // Onto a name that is a folder: the rename fails, the folder stays.
    fs::create_directories(dir.File("folder.pos") + "/x");
    EXPECT_NE(SavePositionFile(dir.File("folder.pos"), p.board, p.stock).code, 0);
    EXPECT_TRUE(fs::is_directory(dir.File("folder.pos")));
    // Into a folder without write permission (root may write anyway).
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // The result is held until the permissions are back, and judged only if the save failed, since
    // root succeeds here.
    const FileError e = SavePositionFile(path, p.board, p.stock);
    fs::permissions(dir.path(), fs::perms::owner_all);
    if (e.code != 0) {
        EXPECT_EQ(e.code, FileAccessDenied);
        EXPECT_EQ(ReadAll(path), before);
    }
    // No temporary file is left behind.
    int files = 0;
    // Only regular files are counted, so folder.pos is left out and game.pos alone must remain.
    for (const auto& entry : fs::directory_iterator(dir.path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace kvadrilon
