// The remembered game: read back as it was written, a missing file, broken
// files refused with their reason, and a save that fails leaves the earlier
// file whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>

#include "files/file_system.h"
#include "files/position_file.h"
#include "model/move.h"
#include "puzzle/remembered_game.h"

namespace kvadrilon {
namespace {

using Kind = RememberedGameProblem::Kind;

// The sample game for the tests below, encoded as seven lines: header, type, puzzle, givens,
// figures, record, position. The line numbers expected of broken files count on this layout, so
// adding a field here that is written as a line of its own shifts them. The givens are set by
// hand, not taken from MakePuzzle; decoding accepts them, and comparing them with the puzzle is
// left to GivensMatchPuzzle.
RememberedGame PuzzleGame() {
    RememberedGame game;
    game.type = NeighbourhoodType::Six;
    game.puzzle = PuzzleIdentity{NeighbourhoodType::Six, Difficulty::Hard, 12345};
    game.givenCells = {3, 17, 40};
    // LayMove changes board and stock together, so the position stays consistent; a stock that
    // disagrees with the board is refused as a bad position.
    LayMove(game.board, game.stock, TMove{3, 111});
    LayMove(game.board, game.stock, TMove{17, 222});
    LayMove(game.board, game.stock, TMove{40, 444});
    LayMove(game.board, game.stock, TMove{41, 344});  // laid by the player
    LayMove(game.board, game.stock, TMove{63, NeutralCell});
    game.figures = {754, 31, 2, 5, 1};
    game.record = StatisticsKey{NeighbourhoodType::Six, Difficulty::Hard};
    return game;
}

// Gives each test a folder of its own under the system's temporary one. The random suffix keeps
// runs at the same time apart, and the folder starts out empty, which the missing-file check and
// the count of files after a failed save rely on.
class RememberedGameFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("kv-remembered-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / "game.txt").string();
    }
    void TearDown() override {
        // Done here as well as in the test, since a failed ASSERT returns from the test at once
        // and would leave the replaced write call in place for the tests that follow.
        SetWriteCall(nullptr);
        std::filesystem::remove_all(folder_);
    }
    // Binary mode keeps the byte count equal to the text's length on any system. The stream is a
    // temporary, closed at the end of the statement, so the text is in the file before a test
    // loads it.
    void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
    std::filesystem::path folder_;
    std::string path_;
};

TEST(RememberedGame, ReadBackAsWritten) {
    RememberedGame free;
    free.type = NeighbourhoodType::Eight;
    LayMove(free.board, free.stock, TMove{9, 213});
    // The record's key is separate from the game's type: here a game of type 8 counts for the free
    // record of type 6, and both must survive the round trip.
    free.record = StatisticsKey{NeighbourhoodType::Six, std::nullopt};
    free.recordFinishCounted = true;
    // A puzzle played on under another type than its own.
    RememberedGame otherType = PuzzleGame();
    otherType.type = NeighbourhoodType::Eight;
    // The default game is among them: with no puzzle, no givens and an empty board it must still
    // encode to a text that decodes to an equal game.
    for (const RememberedGame& game : {PuzzleGame(), free, otherType, RememberedGame{}}) {
        const std::string text = EncodeRememberedGame(game);
        const auto read = DecodeRememberedGame(text);
        // The message is evaluated just when the assertion fails, so std::get for the problem does
        // not throw on a good read.
        ASSERT_TRUE(std::holds_alternative<RememberedGame>(read)) << std::get<RememberedGameProblem>(read).Text();
        EXPECT_EQ(std::get<RememberedGame>(read), game);
    }
    const std::string text = EncodeRememberedGame(PuzzleGame());
    // Blank lines and line breaks of another system do no harm.
    std::string crlf;
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& other : {text + "\n\n", crlf}) {
        const auto read = DecodeRememberedGame(other);
        ASSERT_TRUE(std::holds_alternative<RememberedGame>(read)) << std::get<RememberedGameProblem>(read).Text();
        EXPECT_EQ(std::get<RememberedGame>(read), PuzzleGame());
    }
    // Pins the lines ahead of the position word for word, since files already written must go on
    // reading. The cut falls before the line break, so the expected text ends without one.
    EXPECT_EQ(text.substr(0, text.find("\nposition ")),
              "kvadrilon game 1\ntype 6\npuzzle 6 hard 12345\ngivens 3 17 40\nfigures 754 31 2 5 1\nrecord 6 hard");
    // A key without a difficulty is written as "free", and a finish already counted adds the word
    // "counted" at the end of the same line.
    EXPECT_NE(EncodeRememberedGame(free).find("\nrecord 6 free counted\n"), std::string::npos);
}

TEST(RememberedGame, AFileWithoutFiguresOrRecordReadsAsNoneCounted) {
    std::string text = EncodeRememberedGame(PuzzleGame());
    // The second argument of erase is a length, hence the subtraction. The record line stands
    // between figures and position, so this one cut removes both optional lines.
    text.erase(text.find("figures "), text.find("position ") - text.find("figures "));
    const auto read = DecodeRememberedGame(text);
    ASSERT_TRUE(std::holds_alternative<RememberedGame>(read)) << std::get<RememberedGameProblem>(read).Text();
    RememberedGame expected = PuzzleGame();
    expected.figures = {};
    expected.record.reset();
    EXPECT_EQ(std::get<RememberedGame>(read), expected);
}

TEST_F(RememberedGameFile, MissingBrokenAndGoodFiles) {
    const auto missing = LoadRememberedGame(path_);
    ASSERT_TRUE(std::holds_alternative<RememberedGameProblem>(missing));
    EXPECT_EQ(std::get<RememberedGameProblem>(missing).kind, Kind::NoFile);

    ASSERT_EQ(SaveRememberedGame(path_, PuzzleGame()), 0);
    const auto good = LoadRememberedGame(path_);
    ASSERT_TRUE(std::holds_alternative<RememberedGame>(good));
    EXPECT_EQ(std::get<RememberedGame>(good), PuzzleGame());

    // One byte over the limit. The content is no game either, so getting TooLarge rather than
    // NotAGame shows that the size is judged before the text.
    Write(std::string(MaxRememberedGameBytes + 1, ' '));
    const auto large = LoadRememberedGame(path_);
    ASSERT_TRUE(std::holds_alternative<RememberedGameProblem>(large));
    EXPECT_EQ(std::get<RememberedGameProblem>(large).kind, Kind::TooLarge);

    // A folder exists but cannot be read as a file, which must be told apart from NoFile.
    const auto folder = LoadRememberedGame(folder_.string());
    ASSERT_TRUE(std::holds_alternative<RememberedGameProblem>(folder));
    EXPECT_EQ(std::get<RememberedGameProblem>(folder).kind, Kind::Unreadable);
    const std::string why = std::get<RememberedGameProblem>(folder).Text();
    EXPECT_EQ(why.find_first_of("0123456789"), std::string::npos) << "words, not an error number: " << why;
}

// The good file with one line replaced (or removed, for an empty line).
std::string WithLine(const std::string& key, const std::string& line) {
    const std::string good = EncodeRememberedGame(PuzzleGame());
    // The search includes the line break before the key, so a key inside another line is not
    // taken; adding 1 moves to the start of the line. The key must be in the sample game and not
    // on its first line: otherwise find gives npos, the sum wraps to 0, and the header would be
    // replaced instead.
    const std::size_t at = good.find("\n" + key + " ") + 1;
    const std::size_t end = good.find('\n', at);
    // An empty replacement drops the line break too, so the later lines move up by one instead of
    // leaving a blank line.
    return good.substr(0, at) + line + (line.empty() ? "" : "\n") + good.substr(end + 1);
}

TEST(RememberedGame, BrokenFilesAreRefusedWithTheirReason) {
    const std::string good = EncodeRememberedGame(PuzzleGame());
    const std::string position = good.substr(good.find("position "));
    RememberedGame wrongStock = PuzzleGame();
    // Changes the stock without touching the board, so the encoded position is well formed but
    // contradicts itself.
    wrongStock.stock[0] = 5;
    struct Case {
        std::string text;
        Kind kind;
        // Counted from 1; 0 where no single line is to blame, as for an empty text or a missing
        // line.
        int line;
    } cases[] = {
        {"", Kind::NotAGame, 0},
        {"hello\n", Kind::NotAGame, 1},
        {"kvadrilon game 2\n", Kind::NotAGame, 1},
        {"kvadrilon game 1\n", Kind::MissingLine, 0},
        {WithLine("type", ""), Kind::MissingLine, 0},
        {good + "type 6\n", Kind::BadLine, 8},
        {good + "colour 3\n", Kind::BadLine, 8},
        {good + "record none\n", Kind::BadLine, 8},
        {WithLine("type", "type 5"), Kind::BadType, 2},
        {WithLine("type", "type 6x"), Kind::BadType, 2},
        {WithLine("type", "type"), Kind::BadType, 2},
        {WithLine("puzzle", "puzzle 6 hard 0"), Kind::BadPuzzle, 3},
        {WithLine("puzzle", "puzzle 6 hard 1000000"), Kind::BadPuzzle, 3},
        {WithLine("puzzle", "puzzle 6 extreme 5"), Kind::BadPuzzle, 3},
        {WithLine("puzzle", "puzzle 6 hard"), Kind::BadPuzzle, 3},
        {WithLine("givens", "givens 3 3 40"), Kind::BadGivens, 4},
        {WithLine("givens", "givens 40 17"), Kind::BadGivens, 4},
        {WithLine("givens", "givens 3 64"), Kind::BadGivens, 4},
        {WithLine("givens", "givens -1"), Kind::BadGivens, 4},
        {WithLine("puzzle", "puzzle none"), Kind::BadGivens, 4},
        {WithLine("givens", "givens 3 17 40 42"), Kind::GivenNotLaid, 4},
        {WithLine("givens", "givens 3 63"), Kind::GivenNotLaid, 4},
        {WithLine("position", position.substr(0, position.size() - 30)), Kind::BadPosition, 7},
        {WithLine("position", "position " + EncodePosition(wrongStock.board, wrongStock.stock)), Kind::BadPosition, 7},
        {WithLine("position", "position abc"), Kind::BadPosition, 7},
        {WithLine("figures", "figures 754 31 2 5"), Kind::BadFigures, 5},
        {WithLine("figures", "figures 754 31 2 5 1 0"), Kind::BadFigures, 5},
        {WithLine("figures", "figures -1 31 2 5 1"), Kind::BadFigures, 5},
        {WithLine("figures", "figures 754 31 2 5 2147483648"), Kind::BadFigures, 5},
        // A count the next move would carry past the largest int.
        {WithLine("figures", "figures 754 2147483647 2 5 1"), Kind::BadFigures, 5},
        {"\xff\xfe\x1b[2J\n", Kind::NotAGame, 1},
        {good + "\x1b]0;title\x07 3\n", Kind::BadLine, 8},
        {WithLine("type", "type \x1b[31m\xd0"), Kind::BadType, 2},
        {WithLine("position", "position \x1b[31m 1 2 3"), Kind::BadPosition, 7},
        {WithLine("figures", "figures 7.5 31 2 5 1"), Kind::BadFigures, 5},
        {WithLine("figures", "figures"), Kind::BadFigures, 5},
        {WithLine("record", "record 6 hard done"), Kind::BadRecord, 6},
        {WithLine("record", "record 5 free"), Kind::BadRecord, 6},
        {WithLine("record", "record 6 extreme"), Kind::BadRecord, 6},
        {WithLine("record", "record 6"), Kind::BadRecord, 6},
        {WithLine("record", "record none counted"), Kind::BadRecord, 6},
        {WithLine("record", "record"), Kind::BadRecord, 6},
        {good.substr(0, good.size() / 2), Kind::Cut, 7},
        {good.substr(0, good.size() - 1), Kind::Cut, 7},
        {good.substr(0, good.find("\nposition ")), Kind::Cut, 6},
        {good.substr(0, good.find("\nposition ") + 1), Kind::MissingLine, 0},
    };
    for (const Case& c : cases) {
        const auto read = DecodeRememberedGame(c.text);
        ASSERT_TRUE(std::holds_alternative<RememberedGameProblem>(read)) << c.text.substr(0, 120);
        const auto& problem = std::get<RememberedGameProblem>(read);
        EXPECT_EQ(problem.kind, c.kind) << problem.Text() << "\n" << c.text.substr(0, 120);
        EXPECT_EQ(problem.line, c.line) << problem.Text();
        EXPECT_FALSE(problem.Text().empty());
        // Words only: none of the file's bytes, which may be anything.
        for (const char ch : problem.Text()) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << problem.Text();
        // The unknown key is plain printable text, so the check on characters above would not
        // notice it being repeated in the message.
        EXPECT_EQ(problem.Text().find("colour"), std::string::npos) << problem.Text();
    }
}

// The player's pencil marks come back as they were; marks that are no chip,
// no cell, twice, out of order or on a cell that holds something are
// refused, never trusted.
TEST(RememberedGame, PencilMarksReadBackAndBrokenOnesAreRefused) {
    RememberedGame marked = PuzzleGame();
    // Set with 213 first, yet written as 5:111 5:213: marks go by cell and then by ascending chip
    // code, the one order the reader accepts.
    marked.marks[5] = ChipSetOf(ChipIndex(213)) | ChipSetOf(ChipIndex(111));
    marked.marks[62] = ChipSetOf(ChipIndex(444));
    const std::string text = EncodeRememberedGame(marked);
    EXPECT_NE(text.find("\nmarks 5:111 5:213 62:444\nposition "), std::string::npos) << text.substr(0, 160);
    const auto read = DecodeRememberedGame(text);
    ASSERT_TRUE(std::holds_alternative<RememberedGame>(read)) << std::get<RememberedGameProblem>(read).Text();
    EXPECT_EQ(std::get<RememberedGame>(read), marked);
    EXPECT_EQ(EncodeRememberedGame(PuzzleGame()).find("marks"), std::string::npos) << "no marks, no line";

    const std::string at = "\nposition ";
    // Cells 64 and -1 do not exist; 555, 110 and 0 are no chips. Then come a repeated mark, chips
    // and cells in falling order, and marks on the given at 3 and the 777 cell at 63. The rest are
    // malformed pairs.
    for (const char* line : {"marks 64:111", "marks -1:111", "marks 5:555", "marks 5:110", "marks 5:0",
                             "marks 5:213 5:213", "marks 5:213 5:111", "marks 6:111 5:111", "marks 3:111",
                             "marks 63:111", "marks 5", "marks 5:", "marks :111", "marks 5:1.1e2", "marks 5-111"}) {
        std::string bad = EncodeRememberedGame(PuzzleGame());
        bad.insert(bad.find(at) + 1, std::string(line) + "\n");
        const auto refused = DecodeRememberedGame(bad);
        ASSERT_TRUE(std::holds_alternative<RememberedGameProblem>(refused)) << line;
        EXPECT_EQ(std::get<RememberedGameProblem>(refused).kind, Kind::BadMarks) << line;
        EXPECT_EQ(std::get<RememberedGameProblem>(refused).line, 7) << line;
        EXPECT_NE(std::get<RememberedGameProblem>(refused).Text().find("pencil mark"), std::string::npos);
    }
}

// «Задача дня» kept across runs keeps its day, so that a finish in a later
// run still counts for it; a day that is none, or not the day of the
// puzzle, is refused, never trusted.
TEST(RememberedGame, TheDayOfADailyPuzzleReadsBackAndABrokenOneIsRefused) {
    const CivilDate day{2027, 1, 8};
    RememberedGame daily = PuzzleGame();
    // The identity has to be the day's own, because the reader compares the two. The givens stay
    // those of the sample game, which decoding does not mind.
    daily.puzzle = DailyPuzzle(day);
    daily.daily = day;
    const std::string text = EncodeRememberedGame(daily);
    EXPECT_NE(text.find("\ndaily 2027-01-08\n"), std::string::npos) << text.substr(0, 160);
    const auto read = DecodeRememberedGame(text);
    ASSERT_TRUE(std::holds_alternative<RememberedGame>(read)) << std::get<RememberedGameProblem>(read).Text();
    EXPECT_EQ(std::get<RememberedGame>(read), daily);
    EXPECT_EQ(EncodeRememberedGame(PuzzleGame()).find("daily"), std::string::npos) << "no day, no line";

    // A real date in the right form, but its puzzle is of another type than that of the 8th, so it
    // is refused for not matching the puzzle line.
    const std::string other = DateText({2027, 1, 9});
    for (const std::string& line : {"daily " + other, std::string("daily 2027-02-30"), std::string("daily"),
                                    std::string("daily 2027-1-8"), std::string("daily 2027-01-08 x")}) {
        std::string bad = text;
        bad.replace(bad.find("daily 2027-01-08"), std::string("daily 2027-01-08").size(), line);
        const auto refused = DecodeRememberedGame(bad);
        ASSERT_TRUE(std::holds_alternative<RememberedGameProblem>(refused)) << line;
        EXPECT_EQ(std::get<RememberedGameProblem>(refused).kind, Kind::BadDaily) << line;
        EXPECT_EQ(std::get<RememberedGameProblem>(refused).line, 4) << line;
    }
    // A free game is no puzzle of any day.
    std::string free = EncodeRememberedGame(RememberedGame{});
    // The date itself is good and stands in its usual place; it is refused because the game has no
    // puzzle for it to belong to.
    free.insert(free.find("\ngivens") + 1, "daily 2027-01-08\n");
    const auto refused = DecodeRememberedGame(free);
    ASSERT_TRUE(std::holds_alternative<RememberedGameProblem>(refused));
    EXPECT_EQ(std::get<RememberedGameProblem>(refused).kind, Kind::BadDaily);
}

TEST(RememberedGame, APuzzlesGivensAreThoseOfItsIdentity) {
    // Unlike the sample game, this one starts from the generated puzzle, as GivensMatchPuzzle
    // compares the kept game with what its identity yields.
    const Puzzle puzzle = MakePuzzle(PuzzleIdentity{NeighbourhoodType::Six, Difficulty::Hard, 12345});
    RememberedGame kept;
    kept.type = NeighbourhoodType::Six;
    kept.puzzle = puzzle.identity;
    kept.givenCells = puzzle.givenCells;
    kept.board = puzzle.board;
    kept.stock = puzzle.stock;
    // The code below takes the first given and erases it from the list, which needs at least one.
    ASSERT_FALSE(puzzle.givenCells.empty());
    EXPECT_TRUE(GivensMatchPuzzle(kept));
    // A chip of the player's on an open cell changes nothing.
    for (int q = 0; q < 64; ++q)
        if (Cell(kept.board, CellX(q), CellY(q)) == 0) {
            RememberedGame played = kept;
            // The lowest free chip is taken without asking whether it fits its neighbours.
            // LowestChip gives an index, while a move holds a chip code, hence ChipCode.
            const int chip = LowestChip(FreeChips(played.stock));
            LayMove(played.board, played.stock, TMove{q, ChipCode(chip)});
            EXPECT_TRUE(GivensMatchPuzzle(played));
            break;
        }

    // Four ways to differ from the puzzle, each on a copy of its own so that one change is tested
    // at a time. First, the same board under the next number.
    RememberedGame otherNumber = kept;
    otherNumber.puzzle->number = 12346;
    RememberedGame movedGiven = kept;
    const int given = kept.givenCells[0];
    const std::int32_t chip = Cell(kept.board, CellX(given), CellY(given));
    LiftMove(movedGiven.board, movedGiven.stock, given);
    // The given leaves the list as well as the board, so the kept game agrees with itself and just
    // the comparison with the puzzle can tell that one is missing.
    movedGiven.givenCells.erase(movedGiven.givenCells.begin());
    RememberedGame blocked = kept;
    for (int q = 0; q < 64; ++q)
        if (Cell(blocked.board, CellX(q), CellY(q)) == 0) {
            // A 777 cell the puzzle does not have, unlike a chip of the player's on an open cell,
            // makes it a different puzzle.
            LayMove(blocked.board, blocked.stock, TMove{q, NeutralCell});
            break;
        }
    RememberedGame otherChip = kept;
    LiftMove(otherChip.board, otherChip.stock, given);
    // Lifting returned the old chip to the stock, where it could be the lowest free one; without
    // leaving it out, the same chip might be laid again and nothing would have changed.
    const int other = LowestChip(FreeChips(otherChip.stock) & ~ChipSetOf(ChipIndex(chip)));
    LayMove(otherChip.board, otherChip.stock, TMove{given, ChipCode(other)});
    for (const RememberedGame* wrong : {&otherNumber, &movedGiven, &blocked, &otherChip})
        EXPECT_FALSE(GivensMatchPuzzle(*wrong));

    // A game without a puzzle has nothing to be compared with and counts as matching.
    RememberedGame free;
    LayMove(free.board, free.stock, TMove{9, 213});
    EXPECT_TRUE(GivensMatchPuzzle(free));
}

TEST(RememberedGame, EveryCutOfAGoodFileIsRefused) {
    // Also the cuts within the last number, which the position reader alone
    // would take for a smaller number ("1.0000" for 1.00000000000000E+0000).
    const std::string good = EncodeRememberedGame(PuzzleGame());
    // Stops short of the full length, since the whole text is good. The longest cut lacks just the
    // final line break, which is what tells that the last number is complete.
    for (std::size_t n = 0; n < good.size(); ++n)
        ASSERT_TRUE(std::holds_alternative<RememberedGameProblem>(DecodeRememberedGame(good.substr(0, n)))) << n;
}

// Takes the place of the system's write and fails as it does on a full disk: -1, with the reason
// in errno.
ptrdiff_t FullDisk(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

TEST_F(RememberedGameFile, AFailedSaveLeavesTheEarlierFileWhole) {
    ASSERT_EQ(SaveRememberedGame(path_, PuzzleGame()), 0);
    // Set after the first save, so that a good file exists to be lost.
    SetWriteCall(&FullDisk);
    // The save hands back the error number, 0 meaning success. It tries a game unlike the first,
    // so an overwritten file would show in the comparison below.
    EXPECT_EQ(SaveRememberedGame(path_, RememberedGame{}), ENOSPC);
    SetWriteCall(nullptr);
    const auto read = LoadRememberedGame(path_);
    ASSERT_TRUE(std::holds_alternative<RememberedGame>(read));
    EXPECT_EQ(std::get<RememberedGame>(read), PuzzleGame());
    // No temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++files;
    // The one entry is the game itself; a temporary file left over from the failed save would make
    // it two.
    EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace kvadrilon
