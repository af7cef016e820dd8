/*
 * Turns the program's arguments into a GameCommand: either an exit code with the text to print, or
 * the language and position file to start with. The arguments are parsed twice, first only to find
 * the language and then with every description translated into it. Requests for information are
 * answered before faults are looked for, and faults are reported only once the toolkit has
 * started. Nothing is printed here; the texts are handed back to the caller.
 */
#include "qt/game_command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "qt/instruction_file.h"

namespace kvadrilon::qt {

namespace {

QString Tr(const char* russian) { return QCoreApplication::translate("GameCommandLine", russian); }

// The descriptions are translated while the object is being built, so one made before SetLanguage
// keeps the earlier language.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            Tr(QT_TRANSLATE_NOOP("GameCommandLine", "Показать эту справку."))};
    QCommandLineOption version{QStringLiteral("version"), Tr(QT_TRANSLATE_NOOP("GameCommandLine", "Показать версию."))};
    QCommandLineOption lang{QStringLiteral("lang"),
                            Tr(QT_TRANSLATE_NOOP("GameCommandLine", "Язык интерфейса на этот запуск: %1."))
                                .arg(i18n::AvailableLanguages().join(QLatin1String(", "))),
                            QStringLiteral("ru|en")};
    QCommandLineOption instructionsPath{
        QStringLiteral("instructions-path"),
        Tr(QT_TRANSLATE_NOOP("GameCommandLine", "Вывести путь к файлу инструкции, который покажет окно помощи."))};
};

void AddOptions(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(Tr(QT_TRANSLATE_NOOP("GameCommandLine",
                                                          "Квадрилон: разложите 64 фишки на доске 8 на 8 так, "
                                                          "чтобы соседние были схожи.")));
    parser.addOption(options.help);
    parser.addOption(options.version);
    parser.addOption(options.lang);
    parser.addOption(options.instructionsPath);
    parser.addPositionalArgument(Tr(QT_TRANSLATE_NOOP("GameCommandLine", "файл.pos")),
                                 Tr(QT_TRANSLATE_NOOP("GameCommandLine", "Позиционный файл, открываемый при запуске.")),
                                 Tr(QT_TRANSLATE_NOOP("GameCommandLine", "[файл.pos]")));
}

GameCommand Exit(int code, const QString& output, const QString& error = {}) {
    GameCommand command;
    command.exit = code;
    command.output = output;
    command.error = error;
    return command;
}

// Wrong use exits with code 2, apart from the 1 given when the instruction file is not found. The
// message goes to error and output stays empty.
GameCommand WrongUse(const QString& problem) {
    return Exit(2, {},
                QStringLiteral("kvadrilon: ") + problem + QLatin1Char('\n') +
                    Tr(QT_TRANSLATE_NOOP("GameCommandLine", "Справка: kvadrilon --help")) + QLatin1Char('\n'));
}

}  // namespace

// Has to run before ReadGameCommandLine, whose version answer is put together from the name and
// version set here.
void NameGameProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("kvadrilon"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kvadrilon"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KV_VERSION));
}

GameCommand ReadGameCommandLine(const QStringList& arguments, bool toolkitStarted) {
    // A first reading finds --lang, so that every text below is in that language.
    std::optional<i18n::Language> language;
    // Stays null when --lang is absent, which later tells a missing option from a code that was
    // not recognised.
    QString languageCode;
    {
        QCommandLineParser parser;
        AddOptions(parser, Options());
        // The result is ignored on purpose: a fault found now would be worded in the wrong
        // language, and the second parse finds it again.
        parser.parse(arguments);
        if (parser.isSet(QStringLiteral("lang"))) {
            languageCode = parser.value(QStringLiteral("lang"));
            language = i18n::ParseLanguage(languageCode);
        }
    }
    // Runs even without --lang; an absent or unrecognised code both arrive here as an empty
    // optional.
    i18n::SetLanguage(i18n::StartLanguage(language));

    const Options options;
    QCommandLineParser parser;
    AddOptions(parser, options);
    // parse only reports failure, where process would print a message and end the program itself.
    const bool understood = parser.parse(arguments);
    // Tested before understood, so --help still answers when another option on the line is
    // unknown.
    if (parser.isSet(options.help)) return Exit(0, parser.helpText());
    if (parser.isSet(options.version))
        return Exit(0, QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                           QLatin1Char('\n'));
    if (parser.isSet(options.instructionsPath)) {
        const QString path = FindInstructionFile();
        if (path.isEmpty())
            return Exit(1, {},
                        QStringLiteral("kvadrilon: ") +
                            Tr(QT_TRANSLATE_NOOP("GameCommandLine", "файл %1 не найден"))
                                .arg(QLatin1String(InstructionFileName)) +
                            QLatin1Char('\n'));
        return Exit(0, path + QLatin1Char('\n'));
    }
    // Before the toolkit has taken its options out, -platform and the like
    // are no fault.
    if (!toolkitStarted) return {};
    if (!understood) return WrongUse(parser.errorText());
    // A code was given but ParseLanguage did not accept it; the complaint is worded in the
    // language StartLanguage chose instead.
    if (!languageCode.isNull() && !language)
        return WrongUse(Tr(QT_TRANSLATE_NOOP("GameCommandLine", "--lang: язык %1, а не «%2»"))
                            .arg(i18n::AvailableLanguages().join(QLatin1String(", ")), languageCode));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return WrongUse(
            Tr(QT_TRANSLATE_NOOP("GameCommandLine", "открыть можно только один файл, а не %1")).arg(files.size()));
    GameCommand command;
    command.language = language;
    if (!files.isEmpty()) command.positionFile = files.front();
    return command;
}

}  // namespace kvadrilon::qt
