// The game kept between runs: the game in progress in a file of the
// program's data folder, the type chosen last and the window's place in the
// settings.  Losing any of it costs the player only what was kept: a folder
// that cannot be written is told on stderr, a broken file gives a new game.
#pragma once

#include <QPoint>
#include <QString>

#include "control/history.h"

namespace kvadrilon::qt {

class Form1Window;

// <the program's data folder>/game.txt; empty when the system names no
// data folder.
QString KeptGameFile();

class KeptGame {
public:
    // The game written every this many changes of the position, besides on
    // quitting: a crash loses a few moves, a redraw writes nothing.
    static constexpr int ChangesBetweenWrites = 5;

    KeptGame(Form1Window& window, QString file);

    // Before the window is shown: its place of the last run, if that is
    // still on a screen.
    void PlaceWindow();
    // The first game: the one kept in the file, or with none the start-up
    // under the type chosen last.  A position file named on the command line
    // (opened just before) wins over both.
    void StartGame(bool positionFileOpened);
    // After every handler of the window.
    void Follow();
    // The window closes for good: the game and the window's place are kept.
    void Quit();
    // Writes the game now: true when it is kept for the next run (or there
    // is nothing to keep), so that quitting loses nothing.
    bool Keep();

private:
    bool Write();
    void Forget();
    void Complain(const QString& what);
    // The lines on stderr, with the reason in the log's words.
    QString NotResumed(const QString& reason) const;
    QString NotKept(const QString& reason) const;

    Form1Window& window_;
    QString file_;
    int type_ = 0;
    TPosition followed_{};
    int changes_ = 0;
    // The file is known to hold nothing, so a finished board that stays
    // finished removes it once.
    bool forgotten_ = false;
    bool complained_ = false;
    // Nothing is followed before the first game has started: the handlers
    // that set it up are no player's changes.
    bool started_ = false;
};

}  // namespace kvadrilon::qt
