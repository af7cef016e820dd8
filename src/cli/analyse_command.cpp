// kvadrilon-cli analyse: what reasoning makes of a position file: how many
// completions it has (counted up to a cap), whether reasoning fills it and
// with which hardest technique, or how far it gets, and every step with its
// technique, cell, chip and reason, as text or as one line of JSON.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <chrono>
#include <sstream>
#include <string>
#include <variant>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/file_names.h"
#include "cli/neighbourhood_option.h"
#include "cli/technique_text.h"
#include "files/position_file.h"
#include "i18n/game_texts.h"
#include "messages/core_messages.h"
#include "messages/reasoning_messages.h"
#include "puzzle/completion_count.h"
#include "puzzle/reasoning.h"

namespace kvadrilon::cli {

using i18n::GameText;

// Kept untranslated here and only marked for the "Cli" translation context. The default 100 and
// the range 1 to 100000 are typed out in the text, so they must change together with DefaultCap
// and MostCap, and the list of JSON keys together with the output written by hand in
// AnalyseCommand.
const char AnalyseHelp[] = QT_TRANSLATE_NOOP(
    "Cli",
    "kvadrilon-cli analyse FILE.pos --neighbourhood 4|6|8 [--cap N] [--json]\n"
    "\n"
    "Разбирает позицию из FILE.pos рассуждением, как игрок: сколько у неё решений (считая до предела),\n"
    "решает ли её рассуждение до конца и какой самый трудный приём для этого нужен, а если нет — сколько\n"
    "фишек оно выкладывает и почему останавливается; затем все шаги: приём, клетка, фишка и причина.\n"
    "  --neighbourhood 4|6|8  тип соседства\n"
    "  --cap N                считать решения до N, от 1 до 100000 (100)\n"
    "  --json                 одна строка JSON: type, completions, outcome, grade, open_cells, chips_laid,\n"
    "                         steps, analyse_ns\n"
    "  --help, --version      справка, версия\n");

namespace {

int AnalyseUsage(const QString& problem) { return UsageError("analyse", problem, AnalyseHelp); }

constexpr int DefaultCap = 100, MostCap = 100000;

// Cell indices have coordinates from 0, while people read them from 1: CellX 2 and CellY 4 give
// "3:5". Both the text lists and the JSON cell fields rely on this form.
std::string CellText(int cell) { return std::to_string(CellX(cell) + 1) + ":" + std::to_string(CellY(cell) + 1); }

// These words are JSON values that scripts compare, so they are not translated. An outcome added
// to the enumeration would read "stalled" until it gets its own case.
const char* OutcomeName(ReasoningOutcome outcome) {
    switch (outcome) {
        case ReasoningOutcome::Finished: return "finished";
        case ReasoningOutcome::Lost: return "lost";
        default: return "stalled";
    }
}

// Works on the UTF-8 bytes one by one, which cannot split a letter: bytes of multi-byte characters
// are all 0x80 or higher and match none of the tests. A quote or backslash gets a backslash and
// then falls through to be copied itself; a newline is replaced outright, which keeps the output
// on one line.
std::string JsonText(const QString& text) {
    std::string out;
    for (const char c : text.toStdString()) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

// Writes the members of a bit set in ascending order: countr_zero names the lowest set bit and set
// & (set - 1) clears it. The set 0b10100 calls name(2), then name(4); an empty set gives "[]". The
// name function must add the quotes itself where the elements are strings.
template <typename Name>
void JsonList(std::ostringstream& out, std::uint64_t set, Name name) {
    out << "[";
    for (bool first = true; set != 0; set &= set - 1, first = false)
        out << (first ? "" : ", ") << name(std::countr_zero(set));
    out << "]";
}

}  // namespace

// Returns the exit status. Every argument is checked before the file is opened, so a usage error
// never depends on the file's contents.
int AnalyseCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption typeOption = NeighbourhoodOption();
    const QCommandLineOption capOption(QStringLiteral("cap"), QStringLiteral("Completions counted up to N."),
                                       QStringLiteral("N"));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("One line of JSON."));
    for (const auto* option : {&typeOption, &capOption, &jsonOption}) parser.addOption(*option);
    AddStandardOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE.pos"), QStringLiteral("The position file."));
    // parse() reports a bad option through its result, where process() would print and end the
    // program itself, bypassing AnalyseUsage.
    if (!parser.parse(arguments)) return AnalyseUsage(parser.errorText());
    // Comes before the checks for the file and the type, so that --help works with neither of them
    // given.
    if (const auto answered = AnswerStandardOptions(parser, AnalyseHelp)) return *answered;
    if (parser.positionalArguments().size() != 1)
        return AnalyseUsage(Tr(QT_TRANSLATE_NOOP("Cli", "нужен один файл позиции")));
    if (!parser.isSet(typeOption))
        return AnalyseUsage(Tr(QT_TRANSLATE_NOOP("Cli", "нужен параметр --%1")).arg(QStringLiteral("neighbourhood")));
    const auto type = ParseNeighbourhood(parser.value(typeOption));
    if (!type) return AnalyseUsage(NeighbourhoodProblem(parser.value(typeOption)));
    int cap = DefaultCap;
    if (parser.isSet(capOption)) {
        bool ok = false;
        const QString text = parser.value(capOption);
        cap = text.toInt(&ok);
        // toInt alone would also take "+5" or " 5", so each character must be a plain digit too. A
        // number too large for int passes the digit test but leaves ok false.
        bool digits = !text.isEmpty();
        for (const QChar c : text) digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!ok || !digits || cap < 1 || cap > MostCap)
            return AnalyseUsage(
                Tr(QT_TRANSLATE_NOOP("Cli", "предел решений — от 1 до 100000, а не «%1»")).arg(ShownName(text)));
    }
    const bool json = parser.isSet(jsonOption);

    const QString fileName = parser.positionalArguments().first();
    const LoadResult loaded = LoadPositionFile(LocalPath(fileName));
    // LoadResult holds either an error or a position; returning on the error here is what makes
    // the std::get below certain to succeed.
    if (const auto* error = std::get_if<FileError>(&loaded))
        return LoadError("analyse", fileName, GameText(FileMessage(*error)));
    const Position& position = std::get<Position>(loaded);

    // The measured time covers the reasoning, the next step and the counting, but neither the
    // loading nor the formatting of the output.
    const auto start = std::chrono::steady_clock::now();
    const ReasoningBoard board(*type, position.board);
    // Taken from the starting board, because it is the total against which chipsLaid is shown.
    const int openCells = MemberCount(board.Empty());
    const ReasoningRun run = Reason(board, Technique::OneMoveAhead, true);
    // Asks what follows from the board where the run ended. Only the text output of an unfinished
    // run shows the answer, but its cost is part of analyse_ns in JSON too.
    const NextStepAnswer last = NextStep(run.end);
    // Counts from the loaded board, not from run.end, so the result does not depend on how far the
    // reasoning got.
    const CompletionCount count = CountCompletions(*type, position.board, cap);
    const std::int64_t nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();

    std::ostringstream out;
    if (json) {
        out << "{\"type\": " << KeyOf(*type) << ", \"completions\": {\"count\": " << count.count
            << ", \"exact\": " << (count.exact ? "true" : "false") << "}, \"outcome\": \"" << OutcomeName(run.outcome)
            << "\", \"grade\": ";
        // A grade needs a finished run with at least one technique used. A board that was already
        // full finishes without a hardest technique and gets null, as does any run that stalled or
        // lost.
        if (run.outcome == ReasoningOutcome::Finished && run.hardest)
            out << "\"" << TechniqueName(*run.hardest) << "\"";
        else out << "null";
        out << ", \"open_cells\": " << openCells << ", \"chips_laid\": " << run.chipsLaid << ", \"steps\": [";
        for (std::size_t k = 0; k < run.steps.size(); ++k) {
            const ReasoningStep& s = run.steps[k];
            out << (k ? ", " : "") << "{\"technique\": \"" << TechniqueName(s.GetTechnique())
                << "\", \"lays\": " << (s.Lays() ? "true" : "false") << ", \"cell\": \"" << CellText(s.cell)
                << "\", \"chip\": " << ChipCode(s.chip) << ", \"struck_cells\": ";
            JsonList(out, s.struckCells, [](int c) { return "\"" + CellText(c) + "\""; });
            out << ", \"struck_chips\": ";
            // A step that lays a chip passes an empty set here, so the key is still present with
            // "[]" and every step has the same fields.
            JsonList(out, s.Lays() ? 0 : s.struckChips, [](int p) { return std::to_string(ChipCode(p)); });
            out << ", \"reason_cells\": ";
            JsonList(out, s.reasonCells, [](int c) { return "\"" + CellText(c) + "\""; });
            out << ", \"reason_chips\": ";
            JsonList(out, s.reasonChips, [](int p) { return std::to_string(ChipCode(p)); });
            out << ", \"reason\": \"" << JsonText(GameText(StepMessage(s))) << "\"}";
        }
        out << "], \"analyse_ns\": " << nanoseconds << "}\n";
        QTextStream(stdout) << QString::fromStdString(out.str());
        return 0;
    }

    QString text;
    // An inexact count is only a lower bound, so the wording changes to "at least".
    if (count.exact) text += Tr(QT_TRANSLATE_NOOP("Cli", "Решений: %1")).arg(count.count);
    else text += Tr(QT_TRANSLATE_NOOP("Cli", "Решений: не меньше %1")).arg(count.count);
    text += QLatin1Char('\n');
    if (run.outcome == ReasoningOutcome::Finished) {
        text += run.hardest ? Tr(QT_TRANSLATE_NOOP("Cli", "Решается рассуждением; самый трудный нужный приём: %1"))
                                  .arg(TechniqueText(*run.hardest))
                            : GameText(GameMessage(MessageId::AlreadyComplete));
    } else {
        // Serves both the stalled and the lost outcome; the message added after it tells why the
        // reasoning went no further.
        text += Tr(QT_TRANSLATE_NOOP("Cli", "Рассуждением не решается: выложено фишек — %1 из %2"))
                    .arg(run.chipsLaid)
                    .arg(openCells);
        text += QLatin1Char('\n') + GameText(NextStepMessage(last));
    }
    text += QLatin1Char('\n');
    for (std::size_t k = 0; k < run.steps.size(); ++k) {
        const ReasoningStep& s = run.steps[k];
        // The two texts go in through a single arg() call, which fills both places at once.
        // Chained calls would take a "%" followed by a digit inside the first text for a
        // placeholder.
        text +=
            QStringLiteral("%1. %2: %3\n").arg(k + 1).arg(TechniqueText(s.GetTechnique()), GameText(StepMessage(s)));
    }
    QTextStream(stdout) << text;
    // Stalled and lost runs also exit with 0, as in the JSON branch: the status says that the
    // analysis ran, not what it found.
    return 0;
}

}  // namespace kvadrilon::cli
