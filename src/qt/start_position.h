// The position file named on the game's command line (a double-click on a
// .pos file), opened once the window is up.
#pragma once

#include <QString>

namespace kvadrilon::qt {

class Form1Window;

// Loads the file as "Загрузка" does.  A file that does not load is reported
// with its name and the reason, in the error box and on stderr, and the game
// starts as usual.  True once the file is the game.
bool OpenStartPosition(Form1Window& window, const QString& file);

// The report of a file that did not load; `reason` is the game's text.
QString StartPositionFailure(const QString& file, const QString& reason);

}  // namespace kvadrilon::qt
