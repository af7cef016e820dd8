#include "cli/command_line.h"

#include <QCoreApplication>
#include <QTextStream>

namespace kvadrilon::cli {
namespace {

const QCommandLineOption& HelpOption() {
    static const QCommandLineOption option(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("Показать справку."));
    return option;
}

const QCommandLineOption& VersionOption() {
    static const QCommandLineOption option(QStringLiteral("version"), QStringLiteral("Показать версию."));
    return option;
}

}  // namespace

QString Tr(const char* russian) { return QCoreApplication::translate("Cli", russian); }

QString VersionLine() {
    return QStringLiteral("kvadrilon-cli ") + QCoreApplication::applicationVersion();
}

void AddStandardOptions(QCommandLineParser& parser) {
    parser.addOption(HelpOption());
    parser.addOption(VersionOption());
}

std::optional<int> AnswerStandardOptions(const QCommandLineParser& parser, const char* help) {
    if (parser.isSet(HelpOption())) {
        QTextStream(stdout) << "usage: " << Tr(help);
        return 0;
    }
    if (parser.isSet(VersionOption())) {
        QTextStream(stdout) << VersionLine() << "\n";
        return 0;
    }
    return std::nullopt;
}

QString UsageLines(const char* help) {
    const QString text = Tr(help);
    const qsizetype end = text.indexOf(QLatin1String("\n\n"));
    return end < 0 ? text : text.left(end + 1);
}

int UsageError(const char* command, const QString& problem, const char* help) {
    QTextStream err(stderr);
    if (!problem.isEmpty()) err << "kvadrilon-cli " << command << ": " << problem << "\n";
    err << "usage: " << UsageLines(help);
    return 2;
}

}  // namespace kvadrilon::cli
