// The game kept between runs: the game in progress in a file of the
// program's data folder, the type chosen last and the window's place in the
// settings.  Losing any of it costs the player only what was kept: a folder
// that cannot be written is told on stderr, a broken file gives a new game.
//
// A kept file is replaced or removed only while it holds what this run read
// from it or wrote into it.  Any other file there (one the start could not
// read, one written since by someone else) is first set aside beside it as
// game-unread-<date>.txt, the latest few of them kept.  One window at a
// time keeps the game, under a lock file beside it; another one started
// meanwhile says so and plays without keeping anything.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

#include "messages/game_message.h"
#include "session/history.h"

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
    // The files set aside that are kept, the newest.
    static constexpr int SetAsideKept = 5;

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
    // The window closes for good: the game and the window's place are kept,
    // and the lock is given up.
    void Quit();
    // Writes the game now: true when it is kept for the next run (or there
    // is nothing to keep), so that quitting loses nothing.
    bool Keep();

    // Whether this window keeps the game: false while another one does.
    bool Keeping() const { return keeping_; }

private:
    // Takes the lock; false while another window holds it.
    bool Lock();
    bool Write();
    void Forget();
    // Sets a file that is not this run's aside, if one is there; false when
    // one is there and stays.
    bool ClearTheWay();
    // Renames the file to the next free game-unread-<date>.txt and drops the
    // oldest beyond SetAsideKept; the new name, or empty when it failed.
    QString SetAside();
    // Says what was found at the start, once on stderr and below the board.
    void SayAtStart(const QString& line, GameMessage below);
    void Complain(const QString& what);
    // The lines on stderr, with the reason in the log's words.
    QString NotResumed(const QString& reason) const;
    QString NotKept(const QString& reason) const;

    Form1Window& window_;
    QString file_;
    std::unique_ptr<QLockFile> lock_;
    bool keeping_ = true;
    // The file's bytes as this run last read or wrote them; empty while
    // there is no file of this run's.
    std::optional<QByteArray> known_;
    GameMessage below_;  // what the start says below the board
    NeighbourhoodType type_ = NeighbourhoodType::Four;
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
