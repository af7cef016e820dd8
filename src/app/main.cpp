// The game's entry point: the main window with the first game, the hidden
// help window, then the event loop until the main window closes.
//
//   kvadrilon                       start the game
//   kvadrilon --lang ru|en          start it in that language, for this run
//   kvadrilon --instructions-path   print the help file the window would load
//                                   (exit 0), or exit 1 when there is none
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <optional>

#include "i18n/language.h"
#include "qt/help_window.h"
#include "qt/instruction_file.h"
#include "qt/main_window.h"
#include "qt/position_folder.h"

namespace {

// Answers --instructions-path without a display; nothing when the option is
// not given.
std::optional<int> AnswerInstructionsPath(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption instructionsPath(QStringLiteral("instructions-path"),
                                              QStringLiteral("Print the instructions file the help window loads."));
    parser.addOption(instructionsPath);
    // Other options (the toolkit's own, such as -platform) are not ours to refuse.
    parser.parse(QCoreApplication::arguments());
    if (!parser.isSet(instructionsPath)) return std::nullopt;
    const QString path = kvadrilon::qt::FindInstructionFile();
    if (path.isEmpty()) {
        QTextStream(stderr) << "kvadrilon: no " << kvadrilon::qt::InstructionFileName << " found\n";
        return 1;
    }
    QTextStream(stdout) << path << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = AnswerInstructionsPath(argc, argv)) return *answered;

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvadrilon"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kvadrilon"));
    QCommandLineParser parser;
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("The interface's language: ru or en."),
                                  QStringLiteral("ru|en"));
    parser.addOption(lang);
    parser.parse(QCoreApplication::arguments());
    std::optional<kvadrilon::i18n::Language> chosen;
    if (parser.isSet(lang)) {
        chosen = kvadrilon::i18n::ParseLanguage(parser.value(lang));
        if (!chosen) {
            QTextStream(stderr) << "kvadrilon: --lang: " << kvadrilon::i18n::AvailableLanguages().join(QLatin1String(" or "))
                                << ", not \"" << parser.value(lang) << "\"\n";
            return 2;
        }
    }
    // The toolkit's own texts (the file dialogs) follow the interface too.
    kvadrilon::i18n::SetLanguage(kvadrilon::i18n::StartLanguage(chosen));

    kvadrilon::qt::Form1Window form1(kvadrilon::qt::PositionFolderSetting());
    kvadrilon::qt::TForm2 form2;
    form1.SetHelpWindow(&form2);
    form1.show();
    return app.exec();
}
