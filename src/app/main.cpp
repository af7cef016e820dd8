// The game's entry point: the command line (qt/game_command_line.h), then the
// main window with the first game and the hidden help window, the position
// file named on the command line opened in it or else the game kept from the
// last run, and the event loop until the main window closes.
#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <optional>

#include "i18n/language.h"
#include "qt/game_command_line.h"
#include "qt/help_window.h"
#include "qt/kept_game.h"
#include "qt/main_window.h"
#include "qt/position_folder.h"
#include "qt/process_limits.h"
#include "qt/start_position.h"

namespace {

// Prints what the command asks to print; its exit status, if it asks to exit.
std::optional<int> Answer(const kvadrilon::qt::GameCommand& command) {
    if (!command.output.isEmpty()) QTextStream(stdout) << command.output;
    if (!command.error.isEmpty()) QTextStream(stderr) << command.error;
    return command.exit;
}

// The options that need no display, answered before the toolkit starts.
// A system that would leave the window hanging is refused here too.
std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    kvadrilon::qt::NameGameProgram();
    if (const std::optional<int> answered =
            Answer(kvadrilon::qt::ReadGameCommandLine(QCoreApplication::arguments(), false)))
        return answered;
    if (const QString refusal = kvadrilon::qt::TooFewThreads(); !refusal.isEmpty()) {
        QTextStream(stderr) << "kvadrilon: " << refusal << '\n';
        return 1;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    kvadrilon::qt::IgnoreFileSizeSignal();
    kvadrilon::qt::LimitHeaps();
    if (const std::optional<int> answered = AnswerWithoutWindow(argc, argv)) return *answered;

    QApplication app(argc, argv);
    kvadrilon::qt::NameGameProgram();
    const kvadrilon::qt::GameCommand command = kvadrilon::qt::ReadGameCommandLine(QCoreApplication::arguments(), true);
    if (const std::optional<int> answered = Answer(command)) return *answered;

    kvadrilon::qt::Form1Window form1(kvadrilon::qt::PositionFolderSetting());
    kvadrilon::qt::TForm2 form2;
    form1.SetHelpWindow(&form2);
    kvadrilon::qt::KeptGame& kept = form1.KeepGameIn(kvadrilon::qt::KeptGameFile());
    kept.PlaceWindow();
    form1.show();
    const bool opened =
        !command.positionFile.isEmpty() && kvadrilon::qt::OpenStartPosition(form1, command.positionFile);
    kept.StartGame(opened);
    return app.exec();
}
