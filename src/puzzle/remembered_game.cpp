/*
 * Turns a game in progress into lines of text and back, and keeps that text in a file. Reading
 * goes in stages: SplitLines checks the frame of the file and files each line under its key, then
 * DecodeRememberedGame parses the values by key, passing the first Problem it meets straight back
 * to the caller. Line order in the file therefore does not matter after the header, but the order
 * of parsing does, since the givens and marks are checked against the decoded board.
 * GivensMatchPuzzle is a separate check that decoding does not make.
 */
#include "puzzle/remembered_game.h"

#include <cerrno>
#include <limits>
#include <map>
#include <system_error>

#include "files/file_system.h"
#include "files/position_file.h"
#include "model/neighbourhood.h"
#include "puzzle/whole_number.h"

namespace kvadrilon {

namespace {

constexpr std::string_view Header = "kvadrilon game 1";
// Each of these must be present. DecodeRememberedGame fetches them with lines.at, which would
// throw for a key that SplitLines had not required.
constexpr std::string_view Keys[] = {"type", "puzzle", "givens", "position"};
// Lines a file may lack: an earlier file has none of them.
constexpr std::string_view OptionalKeys[] = {"figures", "record", "marks", "daily"};

// Beyond these a figure is no count of a game played by a person, and each
// stays far enough below the largest int that the game can go on counting.
constexpr std::int64_t MostSeconds = std::int64_t{1} << 40;
// This is 16,777,216, so the casts to int in ParseFigures lose nothing. The seconds go into a
// double, which is exact for whole numbers up to 2^53, far above 2^40.
constexpr std::int64_t MostCount = std::int64_t{1} << 24;

using Problem = RememberedGameProblem;
using Kind = RememberedGameProblem::Kind;

// The value is a view into the text being decoded, so that text must outlive every KeyLine. The
// line number is kept for the Problem a parser may return.
struct KeyLine {
    int line = 0;
    std::string_view value;
};

// The words of a value, split at blanks.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        const std::size_t end = text.find(' ', at);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        // Runs of blanks count as one separator. After trailing blanks at already equals
        // text.size(), so stop is not greater and no empty word is added; an empty value gives no
        // words at all.
        if (stop > at) words.push_back(text.substr(at, stop - at));
        at = stop;
    }
    return words;
}

// The upper bound keeps the number within an int before TypeOfKey decides whether it names a type.
std::optional<NeighbourhoodType> ParseType(std::string_view text) {
    const auto key = ParseWholeNumber(text, 0, std::numeric_limits<int>::max());
    if (!key) return std::nullopt;
    return TypeOfKey(*key);
}

// "none", or the type, the difficulty's name and the number.
std::variant<std::optional<PuzzleIdentity>, Problem> ParsePuzzle(const KeyLine& at) {
    const auto words = Words(at.value);
    // An empty optional is a valid answer here, a free game; a malformed value comes back as the
    // other alternative, the Problem.
    if (words.size() == 1 && words[0] == "none") return std::optional<PuzzleIdentity>{};
    Problem bad{Kind::BadPuzzle, at.line, {}};
    if (words.size() != 3) return bad;
    const auto type = ParseType(words[0]);
    const auto difficulty = ParseDifficulty(words[1]);
    const auto number = ParseWholeNumber(words[2], FirstPuzzleNumber, LastPuzzleNumber);
    if (!type || !difficulty || !number) return bad;
    return std::optional<PuzzleIdentity>{PuzzleIdentity{*type, *difficulty, static_cast<int>(*number)}};
}

// The cells must rise strictly, so "3 17 40" is read while "3 3" and "17 3" are refused. An empty
// value is valid and gives no cells. The range 0 to 63 lets later code index the board with them
// unchecked.
std::variant<std::vector<int>, Problem> ParseGivens(const KeyLine& at) {
    std::vector<int> cells;
    for (const std::string_view word : Words(at.value)) {
        const auto cell = ParseWholeNumber(word, 0, 63);
        if (!cell || (!cells.empty() && *cell <= cells.back())) return Problem{Kind::BadGivens, at.line, {}};
        cells.push_back(static_cast<int>(*cell));
    }
    return cells;
}

std::variant<GameFigures, Problem> ParseFigures(const KeyLine& at) {
    const auto words = Words(at.value);
    Problem bad{Kind::BadFigures, at.line, {}};
    if (words.size() != 5) return bad;
    const auto seconds = ParseWholeNumber(words[0], 0, MostSeconds);
    std::optional<std::int64_t> counts[4];
    // Word 0 holds the seconds, so count k stands in word k + 1. The order has to stay that of
    // EncodeRememberedGame: moves, undos, hints, evaluations.
    for (int k = 0; k < 4; ++k) counts[k] = ParseWholeNumber(words[k + 1], 0, MostCount);
    if (!seconds || !counts[0] || !counts[1] || !counts[2] || !counts[3]) return bad;
    return GameFigures{static_cast<double>(*seconds), static_cast<int>(*counts[0]), static_cast<int>(*counts[1]),
                       static_cast<int>(*counts[2]), static_cast<int>(*counts[3])};
}

struct RecordRow {
    std::optional<StatisticsKey> key;
    bool finishCounted = false;
};

// "none", or the type, the difficulty's name or "free", and "counted" once
// the finish was counted.
std::variant<RecordRow, Problem> ParseRecord(const KeyLine& at) {
    const auto words = Words(at.value);
    if (words.size() == 1 && words[0] == "none") return RecordRow{};
    Problem bad{Kind::BadRecord, at.line, {}};
    if (words.size() != 2 && !(words.size() == 3 && words[2] == "counted")) return bad;
    const auto type = ParseType(words[0]);
    const auto difficulty = ParseDifficulty(words[1]);
    // ParseDifficulty finds nothing both for "free" and for an unknown word, so the word itself
    // has to tell them apart. For "free" the key is still made, with no difficulty in it, which
    // differs from "none", where there is no key.
    if (!type || (!difficulty && words[1] != "free")) return bad;
    // A third word was already checked to be "counted", so the number of words alone gives the
    // flag.
    return RecordRow{StatisticsKey{*type, difficulty}, words.size() == 3};
}

// "cell:chip" words, ascending by cell and chip, each of a chip code for a
// cell the position leaves empty.
std::variant<std::array<TChipSet, 64>, Problem> ParseMarks(const KeyLine& at, const TBoard& board) {
    std::array<TChipSet, 64> marks{};
    int last = -1;
    for (const std::string_view word : Words(at.value)) {
        Problem bad{Kind::BadMarks, at.line, std::string(word.substr(0, 20))};
        const std::size_t colon = word.find(':');
        if (colon == std::string_view::npos) return bad;
        const auto cell = ParseWholeNumber(word.substr(0, colon), 0, 63);
        // The range makes the cast to int32 lossless; IsChipCode then refuses the numbers between
        // 111 and 444 that are no chip's code.
        const auto chip = ParseWholeNumber(word.substr(colon + 1), 111, 444);
        if (!cell || !chip || !IsChipCode(static_cast<std::int32_t>(*chip))) return bad;
        const int q = static_cast<int>(*cell);
        // One number orders the marks by cell first and chip second: cell 3 covers 192 to 255 and
        // cell 4 starts at 256. Requiring it to rise refuses repeated marks as well as misplaced
        // ones.
        const int order = q * 64 + ChipIndex(static_cast<std::int32_t>(*chip));
        if (order <= last || Cell(board, CellX(q), CellY(q)) != 0) return bad;
        last = order;
        marks[q] |= ChipSetOf(ChipIndex(static_cast<std::int32_t>(*chip)));
    }
    return marks;
}

// Splits the text into its key lines, checking the header and that each
// key comes exactly once.
std::variant<std::map<std::string_view, KeyLine>, Problem> SplitLines(std::string_view text) {
    // Keys and values are views into text, so the map is valid only as long as the caller's text
    // is.
    std::map<std::string_view, KeyLine> lines;
    int number = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Without a further line break find gives npos, which std::min turns into the end of the
        // text. The last line is thus still examined, and at then passes the end and stops the
        // loop.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // A file whose lines end in CR LF reads the same as one with plain line breaks.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (number == 1) {
            if (line != Header) return Problem{Kind::NotAGame, 1, {}};
            continue;
        }
        // Blank lines are skipped but have been counted, so the line numbers in a Problem match
        // the file.
        if (line.empty()) continue;
        const std::size_t blank = line.find(' ');
        const std::string_view key = line.substr(0, blank);
        bool known = false;
        for (const std::string_view k : Keys) known |= k == key;
        for (const std::string_view k : OptionalKeys) known |= k == key;
        if (!known || lines.count(key)) return Problem{Kind::BadLine, number, {}};
        // A key with no blank after it gets an empty value. The encoder writes "givens" that way
        // for a game without given cells.
        lines[key] = KeyLine{number, blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1)};
    }
    // Only an empty text leaves number at 0. Returning here also keeps text.back() below from
    // being called on an empty view.
    if (number == 0) return Problem{Kind::NotAGame, 0, {}};
    // Every line ends with its break, so a file cut anywhere is known as
    // cut, also where the cut part would still read as a number.
    if (text.back() != '\n') return Problem{Kind::Cut, number, {}};
    for (const std::string_view k : Keys)
        if (!lines.count(k)) return Problem{Kind::MissingLine, 0, std::string(k)};
    return lines;
}

// Why the position line is no position, in words: none of the file's bytes
// are echoed, since they may be anything.
std::string PositionReason(const FileError& error) {
    // Only the problems named here get words of their own; any other falls through to the general
    // answer after the switch.
    switch (error.problem) {
        case FileProblem::NumberOutOfRange: return "number " + std::to_string(error.number) + " is out of range";
        case FileProblem::NumbersMissing: return "only " + std::to_string(error.number) + " numbers";
        case FileProblem::InvalidPosition: return "the chips break the rules of a position";
        default: break;
    }
    return "not a position";
}

}  // namespace

std::string RememberedGameProblem::Text() const {
    // Indexed by the value of kind, so the entries must stay in the order of
    // RememberedGameProblem::Kind, and a new kind needs its text at the same place.
    static const char* const names[] = {"nothing remembered",
                                        "the file cannot be read",
                                        "the file is too large",
                                        "not a remembered game",
                                        "the file ends within a line",
                                        "unknown or repeated line",
                                        "a line is missing",
                                        "bad neighbourhood type",
                                        "bad puzzle",
                                        "bad given cells",
                                        "a given cell holds no chip",
                                        "bad position",
                                        "bad figures",
                                        "bad record",
                                        "bad pencil mark",
                                        "bad day of the daily puzzle"};
    std::string text = names[static_cast<int>(kind)];
    if (line > 0) text += " (line " + std::to_string(line) + ")";
    if (!detail.empty()) text += ": " + detail;
    return text;
}

// Each piece begins with the break that ends the line before it, and the return adds the last one,
// without which SplitLines would call the file cut. The given cells are written as they stand, so
// they must already be ascending for the file to be read back.
std::string EncodeRememberedGame(const RememberedGame& game) {
    std::string text(Header);
    text += "\ntype " + std::to_string(KeyOf(game.type)) + "\npuzzle ";
    if (game.puzzle)
        text += std::to_string(KeyOf(game.puzzle->type)) + " " + std::string(DifficultyName(game.puzzle->difficulty)) +
                " " + std::to_string(game.puzzle->number);
    else text += "none";
    // Only «Задача дня» has the line, so any other game reads as before.
    if (game.daily) text += "\ndaily " + DateText(*game.daily);
    text += "\ngivens";
    for (const int c : game.givenCells) text += " " + std::to_string(c);
    const GameFigures& f = game.figures;
    text += "\nfigures " + std::to_string(f.WholeSeconds()) + " " + std::to_string(f.Moves) + " " +
            std::to_string(f.Undos) + " " + std::to_string(f.Hints) + " " + std::to_string(f.Evaluations) + "\nrecord ";
    if (game.record) {
        text += std::to_string(KeyOf(game.record->type)) + " ";
        text += game.record->difficulty ? std::string(DifficultyName(*game.record->difficulty)) : "free";
        // The flag is written only along with a row; without one the line is "none" and reads back
        // as not counted.
        if (game.recordFinishCounted) text += " counted";
    } else text += "none";
    // Only a game with marks has the line, so a game without reads as before.
    std::string marks;
    // Cells outside and chips inside give the rising order that ParseMarks insists on.
    for (int q = 0; q < 64; ++q)
        for (int k = 0; k < 64; ++k)
            if (Contains(game.marks[q], k)) marks += " " + std::to_string(q) + ":" + std::to_string(ChipCode(k));
    if (!marks.empty()) text += "\nmarks" + marks;
    // The position last: a file cut at the end of any line lacks it.
    return text + "\nposition " + EncodePosition(game.board, game.stock) + "\n";
}

RememberedGameRead DecodeRememberedGame(std::string_view text) {
    auto split = SplitLines(text);
    if (auto* problem = std::get_if<Problem>(&split)) return *problem;
    const auto& lines = std::get<std::map<std::string_view, KeyLine>>(split);

    RememberedGame game;
    const KeyLine& typeLine = lines.at("type");
    const auto type = ParseType(typeLine.value);
    if (!type) return Problem{Kind::BadType, typeLine.line, {}};
    game.type = *type;

    auto puzzle = ParsePuzzle(lines.at("puzzle"));
    if (auto* problem = std::get_if<Problem>(&puzzle)) return *problem;
    game.puzzle = std::get<std::optional<PuzzleIdentity>>(puzzle);
    // Comes after the puzzle line is parsed, as the day is compared with game.puzzle. A daily line
    // beside "puzzle none" is refused.
    if (const auto daily = lines.find("daily"); daily != lines.end()) {
        // The day is believed only for the very puzzle it gives.
        const std::optional<CivilDate> day = ReadDate(daily->second.value);
        if (!day || !game.puzzle || !(DailyPuzzle(*day) == *game.puzzle))
            return Problem{Kind::BadDaily, daily->second.line, {}};
        game.daily = day;
    }

    const KeyLine& givensLine = lines.at("givens");
    auto givens = ParseGivens(givensLine);
    if (auto* problem = std::get_if<Problem>(&givens)) return *problem;
    game.givenCells = std::get<std::vector<int>>(givens);
    if (!game.puzzle && !game.givenCells.empty()) return Problem{Kind::BadGivens, givensLine.line, "a free game"};

    // Decoded before the given cells and the marks are checked, since both are compared with
    // game.board.
    const KeyLine& positionLine = lines.at("position");
    const LoadResult position = DecodePosition(positionLine.value);
    if (const auto* error = std::get_if<FileError>(&position)) {
        return Problem{Kind::BadPosition, positionLine.line, PositionReason(*error)};
    }
    game.board = std::get<Position>(position).board;
    game.stock = std::get<Position>(position).stock;
    for (const int c : game.givenCells)
        if (!IsChipCode(Cell(game.board, CellX(c), CellY(c))))
            return Problem{Kind::GivenNotLaid, givensLine.line, std::to_string(c)};

    // From here on the lines are optional: an absent one leaves the default of RememberedGame in
    // place, while one that is present but malformed refuses the whole game.
    if (const auto figures = lines.find("figures"); figures != lines.end()) {
        auto read = ParseFigures(figures->second);
        if (auto* problem = std::get_if<Problem>(&read)) return *problem;
        game.figures = std::get<GameFigures>(read);
    }
    if (const auto record = lines.find("record"); record != lines.end()) {
        auto read = ParseRecord(record->second);
        if (auto* problem = std::get_if<Problem>(&read)) return *problem;
        game.record = std::get<RecordRow>(read).key;
        game.recordFinishCounted = std::get<RecordRow>(read).finishCounted;
    }
    if (const auto marks = lines.find("marks"); marks != lines.end()) {
        auto read = ParseMarks(marks->second, game.board);
        if (auto* problem = std::get_if<Problem>(&read)) return *problem;
        game.marks = std::get<std::array<TChipSet, 64>>(read);
    }
    return game;
}

// Compares the game with the puzzle built anew from its identity. The type in force is not
// compared, as it may differ from the puzzle's own. The identity is checked before MakePuzzle is
// given it.
bool GivensMatchPuzzle(const RememberedGame& game) {
    if (!game.puzzle) return true;
    if (!IsPuzzleIdentity(*game.puzzle)) return false;
    const Puzzle puzzle = MakePuzzle(*game.puzzle);
    if (game.givenCells != puzzle.givenCells) return false;
    for (int q = 0; q < 64; ++q) {
        const std::int32_t kept = Cell(game.board, CellX(q), CellY(q));
        const std::int32_t start = Cell(puzzle.board, CellX(q), CellY(q));
        // Given chips and blocked cells stay where the puzzle put them; no
        // other cell is blocked.
        if ((start != 0 || kept == NeutralCell) && kept != start) return false;
    }
    return true;
}

RememberedGameRead LoadRememberedGame(const std::string& path) {
    std::string text;
    const int err = ReadRegularFile(path, MaxRememberedGameBytes, text);
    if (err == ENOENT) return Problem{Kind::NoFile, 0, {}};
    if (err == EFBIG) return Problem{Kind::TooLarge, 0, {}};
    if (err != 0) return Problem{Kind::Unreadable, 0, std::generic_category().message(err)};
    // The decoded result owns its strings and vectors, so it stays valid when the local text goes.
    return DecodeRememberedGame(text);
}

int SaveRememberedGame(const std::string& path, const RememberedGame& game) {
    return WriteFileAtomically(path, EncodeRememberedGame(game));
}

}  // namespace kvadrilon
