/*
 * Gives the commands their shared options, error reports and translated texts. A command calls
 * AddStandardOptions, parses, then hands the parser to AnswerStandardOptions, which returns either
 * a status to end with or nullopt to carry on. Wrong use goes through UsageError, which cuts the
 * same help text down to its usage lines. Texts pass through Tr, while ParserTexts gives the
 * parser's own messages their wording.
 */
#include "cli/command_line.h"

#include <QCoreApplication>
#include <QHash>
#include <QTextStream>
#include <QTranslator>

#include "cli/file_names.h"

namespace kvadrilon::cli {
namespace {

// Built on the first call and then kept, so adding the option and asking isSet for it use one and
// the same object.
const QCommandLineOption& HelpOption() {
    static const QCommandLineOption option(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("Показать справку."));
    return option;
}

const QCommandLineOption& VersionOption() {
    static const QCommandLineOption option(QStringLiteral("version"), QStringLiteral("Показать версию."));
    return option;
}

// The parser's messages as the toolkit writes them, and ours in their place.
struct ParserMessage {
    const char* toolkit;
    const char* russian;
};

const ParserMessage ParserMessages[] = {
    {"Unknown option '%1'.", QT_TRANSLATE_NOOP("Cli", "неизвестный параметр «%1»")},
    {"Unknown options: %1.", QT_TRANSLATE_NOOP("Cli", "неизвестные параметры: %1")},
    {"Missing value after '%1'.", QT_TRANSLATE_NOOP("Cli", "после «%1» не указано значение")},
    {"Unexpected value after '%1'.", QT_TRANSLATE_NOOP("Cli", "параметр «%1» не принимает значения")},
};

// Answers the parser's own lookups with the texts above, translated when it
// is made: a lookup from inside another one would take the application's
// translation lock twice.
class ParserTexts : public QTranslator {
public:
    explicit ParserTexts(QObject* parent) : QTranslator(parent) {
        for (const ParserMessage& message : ParserMessages) texts_.insert(message.toolkit, Tr(message.russian));
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string, here or for a text not in the table, lets the application go on to other
        // translators or the source text.
        if (qstrcmp(context, "QCommandLineParser") != 0 || source == nullptr) return {};
        return texts_.value(QByteArray(source));
    }

private:
    QHash<QByteArray, QString> texts_;
};

}  // namespace

QString Tr(const char* russian) { return QCoreApplication::translate("Cli", russian); }

QString VersionLine() { return QStringLiteral("kvadrilon-cli ") + QCoreApplication::applicationVersion(); }

void AddStandardOptions(QCommandLineParser& parser) {
    parser.addOption(HelpOption());
    parser.addOption(VersionOption());
}

std::optional<int> AnswerStandardOptions(const QCommandLineParser& parser, const char* help) {
    // Help is asked first and repeats last, so --help --version prints the help, and a repeated
    // --help is no error.
    if (parser.isSet(HelpOption())) {
        QTextStream(stdout) << "usage: " << Tr(help);
        return 0;
    }
    if (parser.isSet(VersionOption())) {
        QTextStream(stdout) << VersionLine() << "\n";
        return 0;
    }
    // The parser would take the last of two values silently; which one was
    // meant is the user's to say.
    const QStringList found = parser.optionNames();
    // The list holds a name once for each time it was given: --depth 3 --depth 5 yields "depth"
    // twice.
    for (const QString& name : found) {
        if (found.count(name) < 2) continue;
        // The help's first line names the command: "kvadrilon-cli render ...".
        const QString command = QString::fromUtf8(help).section(QLatin1Char(' '), 1, 1);
        const QString option = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        return UsageError(command.toUtf8().constData(),
                          Tr(QT_TRANSLATE_NOOP("Cli", "параметр %1 указан больше одного раза")).arg(option), help);
    }
    return std::nullopt;
}

QString UsageLines(const char* help) {
    const QString text = Tr(help);
    // Searched after translation, so a translated help must keep its blank line. The +1 keeps the
    // line break that ends the last usage line: "a\n\nb" gives "a\n".
    const qsizetype end = text.indexOf(QLatin1String("\n\n"));
    return end < 0 ? text : text.left(end + 1);
}

int LoadError(const char* command, const QString& fileName, const QString& problem) {
    // Both values go into one arg call, so a "%2" inside the file name is not taken for a place
    // marker.
    QTextStream(stderr) << "kvadrilon-cli " << command << ": "
                        << Tr(QT_TRANSLATE_NOOP("Cli", "не удалось загрузить %1: %2")).arg(ShownName(fileName), problem)
                        << "\n";
    return 1;
}

// The application owns the translator and must exist by now. The texts are translated in the
// constructor, before installation begins.
void TranslateParserMessages() { QCoreApplication::installTranslator(new ParserTexts(QCoreApplication::instance())); }

int UsageError(const char* command, const QString& problem, const char* help) {
    QTextStream err(stderr);
    if (!problem.isEmpty()) err << "kvadrilon-cli " << command << ": " << problem << "\n";
    err << "usage: " << UsageLines(help);
    return 2;
}

}  // namespace kvadrilon::cli
