// The game program's command line:
//
//   kvadrilon [--lang ru|en] [FILE.pos]   start the game, FILE.pos opened in it
//   kvadrilon --help | --help-all | --version
//   kvadrilon --instructions-path         print the help file the window would
//                                         load (exit 0), or exit 1 when there is none
//
// It is read twice: once before the toolkit starts, which answers the options
// that need no display, and once the toolkit has taken its own options
// (-platform ...) out, which refuses anything else that is no option of ours.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "i18n/language.h"

namespace kvadrilon::qt {

// The program's name, maker and version: the settings file's path and
// --version follow them.
void NameGameProgram();

struct GameCommand {
    // Set when the program is to print `output` and `error` and exit with it.
    std::optional<int> exit;
    QString output;
    QString error;
    // The game to start otherwise.
    std::optional<i18n::Language> language;
    QString positionFile;
};

// Reads the arguments (the program's name first).  Sets the language in
// force first, so that the help comes in the interface's language.  Without
// `toolkitStarted` only --help, --help-all, --version and --instructions-path
// are answered and nothing is refused.
GameCommand ReadGameCommandLine(const QStringList& arguments, bool toolkitStarted);

}  // namespace kvadrilon::qt
