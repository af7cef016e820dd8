// kvadrilon-cli evaluate: what a click in evaluation mode computes, from a
// position file: the result grid, the variant count, the proposed cell and
// the chain, as text or as one line of JSON.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <variant>

#include <unistd.h>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/file_names.h"
#include "cli/neighbourhood_option.h"
#include "messages/core_messages.h"
#include "evaluation/evaluation_entry.h"
#include "evaluation/result_text.h"
#include "messages/message_texts.h"
#include "engine/search.h"
#include "files/position_file.h"
#include "i18n/game_texts.h"
#include "model/chips.h"

namespace kvadrilon::cli {

using i18n::GameText;

// The second word of the first line must stay the command's name, since AnswerStandardOptions
// takes it from there, and the blank line must stay where the usage lines end.
const char EvaluateHelp[] = QT_TRANSLATE_NOOP(
    "Cli",
    "kvadrilon-cli evaluate FILE.pos --cell C:R [--depth N] [--neighbourhood 4|6|8]\n"
    "                     [--confirm continue|cancel] [--threads N] [--repeat K] [--json] [--progress]\n"
    "\n"
    "Оценивает ход в клетку C:R позиции из FILE.pos, как щелчок в режиме оценки: оценки фишек,\n"
    "число вариантов, предложенная клетка и цепочка, текстом или одной строкой JSON.\n"
    "  --cell C:R                   клетка: столбец и строка, от 1 до 8\n"
    "  --depth N                    длина цепочки (05)\n"
    "  --neighbourhood 4|6|8        тип соседства (4)\n"
    "  --confirm continue|cancel    ответ на вопрос, продолжать ли долгий счёт (continue)\n"
    "  --threads N                  сколько потоков считает (все ядра машины)\n"
    "  --repeat K                   повторить счёт K раз и показать среднее время\n"
    "  --json                       ответ одной строкой JSON\n"
    "  --progress                   полоса хода счёта и в режиме --json\n"
    "  --help, --version            справка, версия\n"
    "Долгий счёт на терминале показывает полосу хода на stderr; Ctrl+C прерывает его, как\n"
    "«Прервать оценку» в окне: выводятся результаты, посчитанные до остановки, код выхода 130.\n");

namespace {

int EvaluateUsage(const QString& problem) { return UsageError("evaluate", problem, EvaluateHelp); }

// Set by Ctrl+C; the search looks at it as the window's stop button.
std::atomic<bool> interrupted{false};
// An atomic built on a lock could hang here: the signal may interrupt the very thread that holds
// the lock.
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

// Does nothing but set the flag, as little else is allowed in a signal handler. Printing and
// cleaning up are left to EvaluateCommand, which reads the flag after the search.
extern "C" void Interrupt(int) { interrupted.store(true); }

// Stands in for the window during one run of the search: it gives the --confirm answer to each
// question and keeps what the search reported, for EvaluateCommand to print once the run is over.
class CommandLineHost : public SearchHost {
public:
    explicit CommandLineHost(bool answer) : answer_(answer) {}
    // Stores the position twice: progress is for the command to read after the run, and shown is
    // for the bar's thread, which reads while the search is still running and so needs an atomic.
    void SetProgress(int position) override {
        progress = position;
        // Relaxed order is enough, because the bar reads this number alone and no other data
        // depends on when it arrives.
        shown.store(position, std::memory_order_relaxed);
    }
    // Returns at once without asking anybody. If the search asks more than once, the last question
    // is the one kept.
    bool Confirm(const SearchQuestion& question) override {
        confirmation = QuestionMessage(question);
        return answer_;
    }

    // Both stay empty when the search never reports a position or asks a question, and the JSON
    // then says null.
    std::optional<int> progress;
    std::optional<GameMessage> confirmation;
    std::atomic<int> shown{0};  // read by the progress bar's thread

private:
    bool answer_;
};

// A bar on stderr for a search that has run half a second: "[#####     ]  50%".
class ProgressBar {
public:
    // Keeps a reference to position, so the atomic must outlive the bar. The thread starts in the
    // body, when done_ and the other members are ready for Run. When disabled, no thread is
    // started and the destructor has nothing to join.
    ProgressBar(bool enabled, const std::atomic<int>& position) : enabled_(enabled), position_(position) {
        if (enabled_) thread_ = std::thread([this] { Run(); });
    }
    // Waits for Run to wipe its line, so whatever is printed afterwards starts on a clear one. The
    // join is also required by the language: destroying a thread that is still joinable ends the
    // program.
    ~ProgressBar() {
        done_.store(true);
        if (thread_.joinable()) thread_.join();
    }

private:
    void Run() {
        const auto start = std::chrono::steady_clock::now();
        bool drawn = false;
        // Wakes every 50 ms but draws nothing in the first 500 ms, so a quick search leaves stderr
        // untouched. Each drawing starts with a carriage return and overwrites the one before.
        while (!done_.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)) continue;
            // The clamp keeps filled within 0 to 30. Without it 30 - filled could go negative and
            // turn into a huge length in the cast.
            const int p = std::clamp(position_.load(std::memory_order_relaxed), 0, 100);
            // Rounds down, so the bar is full only at 100: 50 gives 15 marks and 99 gives 29.
            const int filled = p * 30 / 100;
            std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                         std::string(static_cast<std::size_t>(30 - filled), ' ').c_str(), p);
            std::fflush(stderr);
            drawn = true;
        }
        if (drawn) {
            // The bar takes 37 columns: two brackets, 30 places, a space, three digits and the
            // percent sign. The 38 blanks cover it, and the last carriage return puts the cursor
            // back at the start. A wider bar needs more blanks.
            std::fprintf(stderr, "\r%38s\r", "");
            std::fflush(stderr);
        }
    }

    bool enabled_;
    const std::atomic<int>& position_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        // Where char is signed, a byte of a Cyrillic letter is negative and would pass the test
        // for control characters below. The cast prevents that.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

// Takes exactly two numbers from 1 to 8 and returns them still counted from 1: "3:5" gives {3, 5},
// while "3", "3:5:1" and "9:1" give nullopt.
std::optional<std::pair<int, int>> ParseCell(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2) return std::nullopt;
    bool okColumn = false, okRow = false;
    const int column = parts[0].toInt(&okColumn), row = parts[1].toInt(&okRow);
    if (!okColumn || !okRow || column < 1 || column > 8 || row < 1 || row > 8) return std::nullopt;
    return std::pair{column, row};
}

// Writes the numbers as they are passed. The chain below adds one to CellX and CellY before
// calling, while the proposed cell goes in just as the search returned it.
std::string CellText(int column, int row) {
    std::ostringstream text;
    text << column << ':' << row;
    return text.str();
}

}  // namespace

// Checks the whole command line before it touches the file, then loads the position, asks whether
// it can be evaluated, runs the search one or more times and prints the first run's answer. Bad
// arguments end with 2, a failed load with 1, a refused evaluation with 0 and Ctrl+C during the
// search with 130.
int EvaluateCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption cellOption(QStringLiteral("cell"), QStringLiteral("The clicked cell, column:row from 1."),
                                        QStringLiteral("C:R"));
    const QCommandLineOption depthOption(QStringLiteral("depth"), QStringLiteral("The search depth."),
                                         QStringLiteral("N"), QStringLiteral("05"));
    const QCommandLineOption neighbourhoodOption = NeighbourhoodOptionWithDefault();
    const QCommandLineOption confirmOption(QStringLiteral("confirm"),
                                           QStringLiteral("The answer to the confirmation: continue or cancel."),
                                           QStringLiteral("answer"), QStringLiteral("continue"));
    const QCommandLineOption repeatOption(QStringLiteral("repeat"), QStringLiteral("Run the search K times."),
                                          QStringLiteral("K"), QStringLiteral("1"));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("One line of JSON."));
    const QCommandLineOption threadsOption(QStringLiteral("threads"), QStringLiteral("Threads of the search."),
                                           QStringLiteral("N"));
    const QCommandLineOption progressOption(QStringLiteral("progress"), QStringLiteral("A progress bar on stderr."));
    // An option missing from this list would be unknown to the parser. The English descriptions
    // given above are not what --help prints; that is EvaluateHelp, so a new option has to be
    // described there as well.
    for (const auto* option : {&cellOption, &depthOption, &neighbourhoodOption, &confirmOption, &repeatOption,
                               &jsonOption, &threadsOption, &progressOption})
        parser.addOption(*option);
    AddStandardOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE.pos"), QStringLiteral("The position file."));
    // parse only reports a failure, where process would print a message and end the program
    // itself. This way the error gets the command's usage and status 2.
    if (!parser.parse(arguments)) return EvaluateUsage(parser.errorText());
    // Has to come before the checks for the file and the cell, or evaluate --help alone would be
    // refused for lacking them.
    if (const auto answered = AnswerStandardOptions(parser, EvaluateHelp)) return *answered;
    if (parser.positionalArguments().size() != 1)
        return EvaluateUsage(Tr(QT_TRANSLATE_NOOP("Cli", "нужен один файл позиции")));
    if (!parser.isSet(cellOption))
        return EvaluateUsage(Tr(QT_TRANSLATE_NOOP("Cli", "нужен параметр --%1")).arg(QLatin1String("cell")));
    const auto cell = ParseCell(parser.value(cellOption));
    if (!cell)
        return EvaluateUsage(Tr(QT_TRANSLATE_NOOP("Cli", "клетка — столбец:строка, каждое от 1 до 8, а не «%1»"))
                                 .arg(parser.value(cellOption)));
    bool depthOk = false;
    // Read in base ten, so the default "05" is 5. Only text that is no integer is refused here;
    // zero and negative depths go on to CheckEvaluation.
    const int depth = parser.value(depthOption).toInt(&depthOk);
    if (!depthOk)
        return EvaluateUsage(
            Tr(QT_TRANSLATE_NOOP("Cli", "глубина — целое число, а не «%1»")).arg(parser.value(depthOption)));
    const auto type = ParseNeighbourhood(parser.value(neighbourhoodOption));
    if (!type) return EvaluateUsage(NeighbourhoodProblem(parser.value(neighbourhoodOption)));
    const QString answer = parser.value(confirmOption);
    if (answer != QLatin1String("continue") && answer != QLatin1String("cancel"))
        return EvaluateUsage(Tr(QT_TRANSLATE_NOOP("Cli", "ответ — continue или cancel, а не «%1»")).arg(answer));
    bool repeatOk = false;
    const int repeat = parser.value(repeatOption).toInt(&repeatOk);
    if (!repeatOk || repeat < 1 || repeat > 1000000)
        return EvaluateUsage(Tr(QT_TRANSLATE_NOOP("Cli", "число повторов — от 1 до 1000000, а не «%1»"))
                                 .arg(parser.value(repeatOption)));
    const bool json = parser.isSet(jsonOption);
    int threads = 0;  // every hardware thread
    // A typed 0 is refused, because 0 is what the request carries when the option is absent.
    if (parser.isSet(threadsOption)) {
        bool threadsOk = false;
        threads = parser.value(threadsOption).toInt(&threadsOk);
        if (!threadsOk || threads < 1 || threads > 1024)
            return EvaluateUsage(Tr(QT_TRANSLATE_NOOP("Cli", "число потоков — от 1 до 1024, а не «%1»"))
                                     .arg(parser.value(threadsOption)));
    }
    // The bar redraws itself with carriage returns, so it needs a terminal: with stderr sent to a
    // file there is none, even with --progress. That option matters only together with --json.
    const bool progress = isatty(fileno(stderr)) && (!json || parser.isSet(progressOption));

    const LoadResult loaded = LoadPositionFile(LocalPath(parser.positionalArguments().first()));
    if (const auto* error = std::get_if<FileError>(&loaded))
        return LoadError("evaluate", parser.positionalArguments().first(), GameText(FileMessage(*error)));
    const Position& position = std::get<Position>(loaded);

    QTextStream out(stdout);
    const auto [column, row] = *cell;
    SearchRequest request;
    request.Board = position.board;
    request.Stock = position.stock;
    // The command line counts from 1 and the request from 0: cell 3:5 becomes column 2, row 4.
    request.Column = column - 1;
    request.Row = row - 1;
    request.Neighbourhood = *type;
    request.Depth = depth;
    // A refusal is an answer, not an error: it goes to stdout in the chosen form, with status 0,
    // before the signal handler is changed.
    switch (CheckEvaluation(request)) {
        case EvaluationRefusal::EmptyBoard:
            out << (json ? QStringLiteral("{\"refused\": \"empty board\"}")
                         : GameText(GameMessage(MessageId::FirstMoveFirst)))
                << "\n";
            return 0;
        case EvaluationRefusal::DepthBelowOne:
            out << (json ? QStringLiteral("{\"refused\": \"depth\"}")
                         : QStringLiteral("no search: the depth is below 1"))
                << "\n";
            return 0;
        case EvaluationRefusal::None: break;
    }

    const bool goOn = answer == QLatin1String("continue");
    // The flag outlives a call, so an earlier Ctrl+C has to be cleared. Clearing it before the
    // handler is installed means that no new Ctrl+C gets wiped out.
    interrupted.store(false);
    const auto previousHandler = std::signal(SIGINT, Interrupt);
    request.Threads = threads;
    // The same flag stops the search and the repeat loop, so one Ctrl+C ends all the runs.
    request.Stop = &interrupted;
    std::optional<int> firstProgress;
    std::optional<GameMessage> firstConfirmation;
    SearchOutput result;
    std::chrono::nanoseconds total{0};
    int runs = 0;
    for (int run = 0; run < repeat && !interrupted.load(); ++run) {
        // Host, result and statistics are new for each run, so nothing reported in one run shows
        // up in the next.
        CommandLineHost runHost(goOn);
        SearchOutput runResult;
        SearchStatistics statistics;
        const auto start = std::chrono::steady_clock::now();
        {
            // Declared after runHost and closed by its own block, so the bar's thread is gone
            // before the host it reads from.
            ProgressBar bar(progress, runHost.shown);
            RunEvaluation(runHost, request, runResult, statistics);
        }
        total += std::chrono::steady_clock::now() - start;
        ++runs;
        // Only the first run's answer is printed; later runs add to the time alone. An interrupted
        // later run therefore leaves the printed results as they were.
        if (run == 0) {
            firstProgress = runHost.progress;
            firstConfirmation = runHost.confirmation;
            result = runResult;
        }
    }
    // From here on Ctrl+C acts as it did before the command, and the flag no longer changes while
    // the answer is printed.
    std::signal(SIGINT, previousHandler);
    // Divides by the runs made, not those asked for: stopped during the third of ten, the total is
    // divided by 3. The max covers a Ctrl+C before the first run, when runs is 0.
    const long long meanNs = static_cast<long long>(total.count() / std::max(runs, 1));
    struct {
        std::optional<int> progress;
        std::optional<GameMessage> confirmation;
    } host{firstProgress, firstConfirmation};
    const std::string proposed = CellText(result.ProposedColumn, result.ProposedRow);

    std::ostringstream text;
    const std::string answerText = goOn ? "continue" : "cancel";
    if (json) {
        text << "{\"variants\": " << result.VariantCount << ", \"proposed\": " << JsonString(proposed)
             << ", \"results\": [";
        // The 64 results are written twice in the same order: here as numbers, and under "grid" as
        // the texts ResultText makes of them.
        for (int k = 0; k < 64; ++k) text << (k ? ", " : "") << result.ChipResults[k];
        text << "], \"grid\": [";
        for (int k = 0; k < 64; ++k) text << (k ? ", " : "") << JsonString(ResultText(result.ChipResults[k]));
        text << "], \"chain\": [";
        // Entry 0 is not printed. The chain runs from 1 to the first empty set, and the bound of
        // 64 stops it if no set is empty. "cell" is the index itself, while the text form prints
        // column:row.
        for (int s = 1; s < 64 && result.ChainSets[s] != 0; ++s)
            text << (s > 1 ? ", " : "") << "{\"cell\": " << result.ChainCells[s]
                 << ", \"chip\": " << ChipCode(LowestChip(result.ChainSets[s])) << "}";
        text << "], \"confirmation\": ";
        if (host.confirmation)
            text << "{\"text\": " << JsonString(RussianText(*host.confirmation))
                 << ", \"answer\": " << JsonString(answerText) << "}";
        else text << "null";
        text << ", \"progress\": ";
        if (host.progress) text << *host.progress;
        else text << "null";
        text << ", \"search_ns\": " << meanNs << "}\n";
    } else {
        // The result grid as the window lays it out: chip k in column k div 8, row k mod 8.
        for (int r = 0; r < 8; ++r) {
            // Steps through the indices by 8 along a line: r = 2 prints results 2, 10, 18 and so
            // on to 58. The width is set anew for each item because a stream drops it after one.
            for (int c = 0; c < 8; ++c) text << std::setw(5) << ResultText(result.ChipResults[c * 8 + r]);
            text << "\n";
        }
        text << "variants: " << result.VariantCount << "\nproposed: " << proposed << "\nchain:";
        for (int s = 1; s < 64 && result.ChainSets[s] != 0; ++s)
            text << " " << CellText(CellX(result.ChainCells[s]) + 1, CellY(result.ChainCells[s]) + 1) << "="
                 << ChipCode(LowestChip(result.ChainSets[s]));
        text << "\n";
        if (host.confirmation)
            text << "confirmation (" << answerText << "): " << GameText(*host.confirmation).toStdString() << "\n";
        text << "search: " << meanNs << " ns\n";
    }
    out << QString::fromStdString(text.str());
    // Stopped by Ctrl+C: the results so far are out, and the status says so.
    return interrupted.load() ? 130 : 0;
}

}  // namespace kvadrilon::cli
