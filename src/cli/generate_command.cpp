// kvadrilon-cli generate: the numbered puzzle of a type, a level and a
// number, the same one the window starts, as text or as one line of JSON,
// and if asked written to a position file.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <chrono>
#include <iomanip>
#include <sstream>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/file_names.h"
#include "cli/neighbourhood_option.h"
#include "cli/technique_text.h"
#include "files/position_file.h"
#include "i18n/game_texts.h"
#include "messages/core_messages.h"
#include "puzzle/completion_count.h"
#include "puzzle/puzzle.h"

namespace kvadrilon::cli {

// The keys named under --json are the ones Json writes, so a change to either belongs in both.
const char GenerateHelp[] = QT_TRANSLATE_NOOP(
    "Cli",
    "kvadrilon-cli generate --neighbourhood 4|6|8 --difficulty easy|medium|hard|expert --number N\n"
    "                       [--output FILE.pos] [--json]\n"
    "\n"
    "Составляет задачу с номером N: начальную позицию с заранее выложенными фишками и, может быть,\n"
    "одной-двумя клетками 777, у которой ровно одно решение и которую рассуждение решает до конца.\n"
    "Уровень задачи — самый трудный приём, без которого её не решить. Одни и те же тип, уровень и номер\n"
    "всегда дают одну и ту же задачу. Печатает доску 8 на 8 (0 — пустая клетка) и нужный приём.\n"
    "  --neighbourhood 4|6|8            тип соседства\n"
    "  --difficulty easy|medium|hard|expert\n"
    "                                   уровень: лёгкая (единственная фишка клетки или клетка фишки),\n"
    "                                   средняя (пара соседа), трудная (группы), мастер (ход вперёд);\n"
    "                                   у типа 8 уровня «мастер» нет: его задачи всегда решаются без\n"
    "                                   хода вперёд\n"
    "  --number N                       номер задачи, от 1 до 999999\n"
    "  --output FILE.pos                записать начальную позицию в файл позиции\n"
    "  --json                           одна строка JSON: type, difficulty, number, givens, neutral_cells,\n"
    "                                   figures, grade, completions, generate_ns\n"
    "  --help, --version                справка, версия\n");

namespace {

int GenerateUsage(const QString& problem) { return UsageError("generate", problem, GenerateHelp); }

// Takes a single cell index and splits it with CellX and CellY, which count from 0; the added ones
// give the column:row form that evaluate --cell reads.
std::string CellText(std::int32_t cell) {
    return std::to_string(CellX(cell) + 1) + ":" + std::to_string(CellY(cell) + 1);
}

// The number as the player types it: digits only.
std::optional<int> ParseNumber(const QString& text) {
    // Six characters at most keep the sum below within 999999, far from overflow. It also refuses
    // longer spellings of small numbers, such as "0000007".
    if (text.isEmpty() || text.size() > 6) return std::nullopt;
    int number = 0;
    for (const QChar c : text) {
        // Stricter than toInt: a sign, a space or a digit of another script is refused, so "+7" is
        // no number here.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        // Builds the value from the left: "407" goes through 4 and 40 to 407.
        number = number * 10 + (c.unicode() - '0');
    }
    if (number < FirstPuzzleNumber || number > LastPuzzleNumber) return std::nullopt;
    return number;
}

// The level's name for the text form; Json uses DifficultyName instead. Easy has no case of its
// own and comes from the default, so a level added later would be called easy until it gets a
// case.
QString DifficultyText(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Medium: return Tr(QT_TRANSLATE_NOOP("Cli", "средняя"));
        case Difficulty::Hard: return Tr(QT_TRANSLATE_NOOP("Cli", "трудная"));
        case Difficulty::Expert: return Tr(QT_TRANSLATE_NOOP("Cli", "мастер"));
        default: return Tr(QT_TRANSLATE_NOOP("Cli", "лёгкая"));
    }
}

// Builds the whole object by hand on one line, with a line break only at the end. Strings are put
// between quotes without escaping, which holds as long as DifficultyName and TechniqueName return
// plain words; CellText gives only digits and a colon.
std::string Json(const Puzzle& puzzle, int completions, std::int64_t nanoseconds) {
    const PuzzleFigures& f = puzzle.figures;
    std::ostringstream text;
    text << "{\"type\": " << KeyOf(puzzle.identity.type) << ", \"difficulty\": \""
         << DifficultyName(puzzle.identity.difficulty) << "\", \"number\": " << puzzle.identity.number
         << ", \"givens\": [";
    // The comma goes before every item but the first, so an empty list comes out as [] and no
    // comma is left at the end.
    for (std::size_t k = 0; k < puzzle.givenCells.size(); ++k) {
        const int c = puzzle.givenCells[k];
        text << (k ? ", " : "") << "{\"cell\": \"" << CellText(c)
             << "\", \"chip\": " << Cell(puzzle.board, CellX(c), CellY(c)) << "}";
    }
    text << "], \"neutral_cells\": [";
    for (std::size_t k = 0; k < puzzle.neutralCells.size(); ++k)
        text << (k ? ", " : "") << "\"" << CellText(puzzle.neutralCells[k]) << "\"";
    text << "], \"figures\": {\"givens\": " << f.givens << ", \"neutral_cells\": " << f.neutralCells
         << ", \"open_cells\": " << f.openCells << "}, \"grade\": \"" << TechniqueName(f.grade)
         << "\", \"completions\": " << completions << ", \"generate_ns\": " << nanoseconds << "}\n";
    return text.str();
}

// The answer for a reader: a heading, the board, the counts, the hardest technique and the number
// of solutions. Takes the same puzzle and completions as Json, but leaves out the time.
QString Text(const Puzzle& puzzle, int completions) {
    const PuzzleFigures& f = puzzle.figures;
    // Each arg call fills the lowest marker still left, so the type, the level and the number must
    // be passed in this order. A translation may still place %1, %2 and %3 in any order.
    QString text = Tr(QT_TRANSLATE_NOOP("Cli", "Задача %1 · %2 · №%3"))
                       .arg(KeyOf(puzzle.identity.type))
                       .arg(DifficultyText(puzzle.identity.difficulty))
                       .arg(puzzle.identity.number) +
                   QLatin1Char('\n');
    std::ostringstream board;
    // The outer loop is the row, so each printed line is one row of the board. Three places for
    // each value keep the columns straight up to 999: a 0 takes as much room as a 777, and a line
    // is 8 * 3 + 7 = 31 characters long.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) board << (x ? " " : "") << std::setw(3) << Cell(puzzle.board, x, y);
        board << "\n";
    }
    text += QString::fromStdString(board.str());
    text += Tr(QT_TRANSLATE_NOOP("Cli", "Выложено заранее: %1, клеток 777: %2, пустых клеток: %3"))
                .arg(f.givens)
                .arg(f.neutralCells)
                .arg(f.openCells) +
            QLatin1Char('\n');
    text +=
        Tr(QT_TRANSLATE_NOOP("Cli", "Самый трудный нужный приём: %1")).arg(TechniqueText(f.grade)) + QLatin1Char('\n');
    text += Tr(QT_TRANSLATE_NOOP("Cli", "Решений: %1")).arg(completions) + QLatin1Char('\n');
    return text;
}

}  // namespace

// Checks all arguments first, then makes the puzzle, counts its completions, writes the file if
// asked and prints last. A failed write therefore ends with status 1 and nothing on stdout.
int GenerateCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption typeOption = NeighbourhoodOption();
    const QCommandLineOption difficultyOption(QStringLiteral("difficulty"),
                                              QStringLiteral("Level: easy, medium, hard or expert."),
                                              QStringLiteral("difficulty"));
    const QCommandLineOption numberOption(QStringLiteral("number"), QStringLiteral("Puzzle number, 1 to 999999."),
                                          QStringLiteral("N"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("Position file to write."),
                                          QStringLiteral("FILE.pos"));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("One line of JSON."));
    // parse reports an option that is not in this list as unknown. Which of them are required is
    // settled by the loop further down, not by the parser.
    for (const auto* option : {&typeOption, &difficultyOption, &numberOption, &outputOption, &jsonOption})
        parser.addOption(*option);
    AddStandardOptions(parser);
    if (!parser.parse(arguments)) return GenerateUsage(parser.errorText());
    // Comes before the check for required options, so that generate --help works on its own.
    if (const auto answered = AnswerStandardOptions(parser, GenerateHelp)) return *answered;
    if (!parser.positionalArguments().isEmpty())
        return GenerateUsage(
            Tr(QT_TRANSLATE_NOOP("Cli", "лишний аргумент «%1»")).arg(ShownName(parser.positionalArguments().first())));
    // These three have no default here. The first one missing, in this order, is named in the
    // message; the others are reported only on the next try.
    for (const auto* option : {&typeOption, &difficultyOption, &numberOption})
        if (!parser.isSet(*option))
            return GenerateUsage(Tr(QT_TRANSLATE_NOOP("Cli", "нужен параметр --%1")).arg(option->names().first()));
    const auto type = ParseNeighbourhood(parser.value(typeOption));
    if (!type) return GenerateUsage(NeighbourhoodProblem(parser.value(typeOption)));
    // ShownName is used only for the message below; the level is looked up from the text as it was
    // given.
    const auto difficulty = ParseDifficulty(parser.value(difficultyOption).toStdString());
    if (!difficulty)
        return GenerateUsage(Tr(QT_TRANSLATE_NOOP("Cli", "уровень — easy, medium, hard или expert, а не «%1»"))
                                 .arg(ShownName(parser.value(difficultyOption))));
    // Needs both values, so it follows their separate checks: each can be valid alone and the pair
    // still not exist. The message speaks of type 8 and expert only, so another pair refused by
    // HasDifficulty would need a text of its own.
    if (!HasDifficulty(*type, *difficulty))
        return GenerateUsage(Tr(QT_TRANSLATE_NOOP(
            "Cli", "у типа 8 нет уровня expert («мастер»): его задачи всегда решаются без хода вперёд")));
    const auto number = ParseNumber(parser.value(numberOption));
    if (!number)
        return GenerateUsage(Tr(QT_TRANSLATE_NOOP("Cli", "номер задачи — от 1 до 999999, а не «%1»"))
                                 .arg(ShownName(parser.value(numberOption))));

    // Only MakePuzzle is timed; counting the completions and writing the file come after the clock
    // is read. steady_clock does not jump when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    const Puzzle puzzle = MakePuzzle({*type, *difficulty, *number});
    const std::int64_t nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    // Counted apart from the reasoning that made it, as a check anyone can rerun.
    const int completions = CountCompletions(puzzle.identity.type, puzzle.board, 2).count;
    if (parser.isSet(outputOption)) {
        // Saves the starting position, board and stock, under the name's original bytes. The
        // error's code is 0 on success, and anything else ends the command before the puzzle is
        // printed.
        const FileError error = SavePositionFile(LocalPath(parser.value(outputOption)), puzzle.board, puzzle.stock);
        if (error.code != 0) {
            QTextStream(stderr) << "kvadrilon-cli generate: "
                                << Tr(QT_TRANSLATE_NOOP("Cli", "не удалось записать %1: %2"))
                                       .arg(ShownName(parser.value(outputOption)), i18n::GameText(FileMessage(error)))
                                << "\n";
            return 1;
        }
    }
    // Each stream is a temporary that flushes when its statement ends, so the output is written
    // before the status is returned.
    if (parser.isSet(jsonOption)) QTextStream(stdout) << QString::fromStdString(Json(puzzle, completions, nanoseconds));
    else QTextStream(stdout) << Text(puzzle, completions);
    return 0;
}

}  // namespace kvadrilon::cli
