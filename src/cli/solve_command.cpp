// kvadrilon-cli solve: whether a position file can still be completed, and
// if so one completion with the order in which to lay it, as text or as one
// line of JSON.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <iomanip>
#include <sstream>
#include <string>
#include <variant>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/file_names.h"
#include "cli/neighbourhood_option.h"
#include "messages/core_messages.h"
#include "messages/game_message.h"
#include "files/position_file.h"
#include "i18n/game_texts.h"
#include "solver/solve_position.h"

namespace kvadrilon::cli {

using i18n::GameText;

const char SolveHelp[] = QT_TRANSLATE_NOOP(
    "Cli",
    "kvadrilon-cli solve FILE.pos [--neighbourhood 4|6|8] [--time-limit SECONDS] [--json]\n"
    "\n"
    "Ищет, как заполнить все пустые клетки позиции из FILE.pos свободными фишками так, чтобы все соседи\n"
    "подходили друг к другу, или доказывает, что это уже невозможно. Найденное решение печатается доской\n"
    "8 на 8 и ходами в порядке, в котором их можно сделать.\n"
    "  --neighbourhood 4|6|8  тип соседства (4)\n"
    "  --time-limit SECONDS   предел времени поиска в секундах (без предела)\n"
    "  --json                 одна строка JSON: status, board, moves, solve_ns\n"
    "  --help, --version      справка, версия\n");

namespace {

int SolveUsage(const QString& problem) { return UsageError("solve", problem, SolveHelp); }

// The longest search the solver waits for (about 31 years); a longer limit
// would be no limit, and is refused rather than cut short in silence.
constexpr double MaxTimeLimitSeconds = 1e9;

// The solver counts cells from 0 and the player from 1: x 2 and y 4 read "3:5".
std::string CellText(std::int32_t cell) {
    return std::to_string(CellX(cell) + 1) + ":" + std::to_string(CellY(cell) + 1);
}

// Whatever is neither solved nor impossible becomes "unknown", including a position with a fault;
// only the text output tells these cases apart.
const char* StatusName(SolveStatus status) {
    switch (status) {
        case SolveStatus::Solved: return "solved";
        case SolveStatus::Impossible: return "impossible";
        default: return "unknown";
    }
}

}  // namespace

int SolveCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption neighbourhoodOption = NeighbourhoodOptionWithDefault();
    const QCommandLineOption timeOption(QStringLiteral("time-limit"), QStringLiteral("Time limit in seconds."),
                                        QStringLiteral("SECONDS"));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("One line of JSON."));
    parser.addOption(neighbourhoodOption);
    parser.addOption(timeOption);
    parser.addOption(jsonOption);
    AddStandardOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE.pos"), QStringLiteral("The position file."));
    if (!parser.parse(arguments)) return SolveUsage(parser.errorText());
    if (const auto answered = AnswerStandardOptions(parser, SolveHelp)) return *answered;
    if (parser.positionalArguments().size() != 1)
        return SolveUsage(Tr(QT_TRANSLATE_NOOP("Cli", "нужен один файл позиции")));
    const auto type = ParseNeighbourhood(parser.value(neighbourhoodOption));
    if (!type) return SolveUsage(NeighbourhoodProblem(parser.value(neighbourhoodOption)));
    // Without --time-limit the limits keep their default values.
    SolveLimits limits;
    if (parser.isSet(timeOption)) {
        bool ok = false;
        const double seconds = parser.value(timeOption).toDouble(&ok);
        // The conversion must be tested first: "abc" gives 0, which would pass as a limit. The
        // negated comparison also refuses NaN, for which seconds >= 0 is false, and infinity fails
        // the upper bound. Both 0 and 1000000000 are accepted; the 'f' format keeps the message
        // from showing the bound as 1e+09.
        if (!ok || !(seconds >= 0) || seconds > MaxTimeLimitSeconds)
            return SolveUsage(Tr(QT_TRANSLATE_NOOP("Cli", "предел времени — число секунд от 0 до %1, а не «%2»"))
                                  .arg(QString::number(MaxTimeLimitSeconds, 'f', 0), parser.value(timeOption)));
        limits.timeLimitSeconds = seconds;
    }
    const bool json = parser.isSet(jsonOption);

    // The name as typed is kept for the error message, while its LocalPath form goes to the
    // loader.
    const QString fileName = parser.positionalArguments().first();
    const LoadResult loaded = LoadPositionFile(LocalPath(fileName));
    if (const auto* error = std::get_if<FileError>(&loaded))
        return LoadError("solve", fileName, GameText(FileMessage(*error)));
    const Position& position = std::get<Position>(loaded);
    const SolveResult result = SolvePosition(*type, position.board, position.stock, limits);
    // The board and the moves of the result are read only under this flag; the status and the time
    // are printed for any outcome.
    const bool solved = result.status == SolveStatus::Solved;

    std::ostringstream text;
    if (json) {
        // The strings written into the JSON are fixed names and cell texts made of digits and a
        // colon, so nothing needs escaping.
        text << "{\"status\": \"" << StatusName(result.status) << "\"";
        if (solved) {
            text << ", \"board\": [";
            // One flat array of 64 numbers in the order of the cell index, not eight rows.
            for (int c = 0; c < 64; ++c) text << (c ? ", " : "") << Cell(result.board, CellX(c), CellY(c));
            text << "], \"moves\": [";
            // The order of the moves is kept, since it is the order in which they can be laid. A
            // board already complete gives "moves": [].
            for (std::size_t m = 0; m < result.moves.size(); ++m)
                text << (m ? ", " : "") << "{\"cell\": \"" << CellText(result.moves[m].cell)
                     << "\", \"chip\": " << result.moves[m].chip << "}";
            text << "]";
        }
        // Without a solution the line is just the status and the time, as in {"status": "unknown",
        // "solve_ns": 1500}.
        text << ", \"solve_ns\": " << result.nanoseconds << "}\n";
    } else {
        if (solved) {
            // As the window says it: a board with no empty cell needs no solution.
            const GameMessage verdict =
                result.moves.empty()
                    ? GameMessage(MessageId::AlreadyComplete)
                    : GameMessage(MessageId::SolutionFound, {}, static_cast<std::int64_t>(result.moves.size()));
            text << GameText(verdict).toStdString() << "\n";
            for (int y = 0; y < 8; ++y) {
                // A width holds for the next output only, so it is set again for each number, and
                // after the separator, which would otherwise use it up.
                for (int x = 0; x < 8; ++x) text << (x ? " " : "") << std::setw(3) << Cell(result.board, x, y);
                text << "\n";
            }
            if (!result.moves.empty()) {
                text << Tr(QT_TRANSLATE_NOOP("Cli", "Ходы:")).toStdString();
                // A move reads as cell and chip: chip 213 on x 2, y 4 is "3:5=213".
                for (const SolveMove& move : result.moves) text << " " << CellText(move.cell) << "=" << move.chip;
                text << "\n";
            }
        } else if (result.status == SolveStatus::Impossible) {
            // Impossible means that the search proved it; a search cut short goes to the last
            // branch instead.
            text << GameText(GameMessage(MessageId::CannotBeCompleted)).toStdString() << "\n";
        } else if (result.fault) {
            // A fault is looked at only once the status is neither solved nor impossible, and
            // before the time is blamed.
            text << Tr(QT_TRANSLATE_NOOP("Cli", "Позиция нарушает правила: %1"))
                        .arg(GameText(FaultMessage(result.fault)))
                        .toStdString()
                 << "\n";
        } else {
            text << Tr(QT_TRANSLATE_NOOP("Cli", "Неизвестно: время вышло или поиск остановлен")).toStdString() << "\n";
        }
        // A stream of its own turns the figure into a string for %1: 1234567890 ns become "1.235".
        std::ostringstream seconds;
        seconds << std::fixed << std::setprecision(3) << static_cast<double>(result.nanoseconds) / 1e9;
        text << Tr(QT_TRANSLATE_NOOP("Cli", "Время: %1 с")).arg(QString::fromStdString(seconds.str())).toStdString()
             << "\n";
    }
    // The text was gathered as UTF-8, which fromStdString expects. The temporary stream flushes
    // into stdout at the end of this statement, so the check in main covers all of it.
    QTextStream(stdout) << QString::fromStdString(text.str());
    // A finished run returns 0 whatever the verdict, so a script must read the printed status to
    // learn whether the position can be completed.
    return 0;
}

}  // namespace kvadrilon::cli
