// kvadrilon-cli: the game's commands without a window.  The first argument
// names the command, which parses the rest; --help and --version answer at
// this level too.
#include <QCoreApplication>
#include <QTextStream>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/file_names.h"
#include "i18n/language.h"

namespace {

using namespace kvadrilon::i18n;

using namespace kvadrilon::cli;

struct Command {
    const char* name;
    int (*run)(const QStringList& arguments);
    const char* help;
};

// A new command is one line here and its declarations in commands.h.
constexpr Command Commands[] = {
    {"render", &RenderCommand, RenderHelp},
    {"evaluate", &EvaluateCommand, EvaluateHelp},
    {"solve", &SolveCommand, SolveHelp},
    {"generate", &GenerateCommand, GenerateHelp},
    {"analyse", &AnalyseCommand, AnalyseHelp},
};

QString ProgramUsage() {
    QString text;
    for (const Command& command : Commands) {
        text += text.isEmpty() ? QStringLiteral("usage: ") : QStringLiteral("       ");
        text += UsageLines(command.help);
    }
    return text +
           QStringLiteral(
               "       kvadrilon-cli COMMAND --help\n"
               "       kvadrilon-cli --help | --version\n") +
           Tr(QT_TRANSLATE_NOOP("Cli", "--lang CODE: язык текстов, ru или en (по умолчанию — язык системы)\n"));
}

int WrongUse(const QString& problem) {
    QTextStream err(stderr);
    if (!problem.isEmpty()) err << "kvadrilon-cli: " << problem << "\n";
    err << ProgramUsage();
    return 2;
}

// What was printed reached standard output: a full disk or a closed pipe
// there is an output not written (status 1), said on stderr.
int Flushed(int status) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    const int error = errno;
    QTextStream(stderr) << "kvadrilon-cli: "
                        << Tr(QT_TRANSLATE_NOOP("Cli", "стандартный вывод не записан: %1"))
                               .arg(QString::fromLocal8Bit(std::strerror(error)))
                        << "\n";
    return status == 0 ? 1 : status;
}

int Run(int argc, char** argv);

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write fails with its error rather than ending
    // the program, and the command says it.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    return Flushed(Run(argc, argv));
}

namespace {

int Run(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("kvadrilon-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KV_VERSION));
    // From the bytes of argv, so that any file name reaches the file layer as it was given.
    QStringList arguments = DecodeArguments(argc, argv);
    // --lang ru|en, anywhere: the language of this run's texts.
    std::optional<Language> language;
    for (qsizetype i = 1; i < arguments.size();) {
        const QString& argument = arguments.at(i);
        QString code;
        if (argument == QLatin1String("--lang") && i + 1 < arguments.size()) {
            code = arguments.at(i + 1);
            arguments.remove(i, 2);
        } else if (argument.startsWith(QLatin1String("--lang="))) {
            code = argument.mid(7);
            arguments.removeAt(i);
        } else {
            ++i;
            continue;
        }
        if (language) {
            SetLanguage(SystemLanguage(), false);
            return WrongUse(
                Tr(QT_TRANSLATE_NOOP("Cli", "параметр %1 указан больше одного раза")).arg(QStringLiteral("--lang")));
        }
        language = ParseLanguage(code);
        if (!language) {
            // Said in the language the run would have had without the option.
            SetLanguage(SystemLanguage(), false);
            return WrongUse(Tr(QT_TRANSLATE_NOOP("Cli", "--lang: нет языка «%2»; есть %1"))
                                .arg(AvailableLanguages().join(QLatin1String(", ")), ShownName(code)));
        }
    }
    // The system's language unless --lang says otherwise, as the manual page
    // has it: a script's output does not change with the game's menu.
    SetLanguage(language ? *language : SystemLanguage(), false);
    TranslateParserMessages();
    if (arguments.size() < 2) return WrongUse(Tr(QT_TRANSLATE_NOOP("Cli", "не указана команда")));
    const QString first = arguments.at(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        QTextStream(stdout) << ProgramUsage();
        return 0;
    }
    if (first == QLatin1String("--version")) {
        QTextStream(stdout) << VersionLine() << "\n";
        return 0;
    }
    // Each command parses its own options; the program name stays first.
    arguments.removeAt(1);
    for (const Command& command : Commands)
        if (first == QLatin1String(command.name)) return command.run(arguments);
    return WrongUse(Tr(QT_TRANSLATE_NOOP("Cli", "неизвестная команда «%1»")).arg(ShownName(first)));
}

}  // namespace
