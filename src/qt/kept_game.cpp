/*
 * Carries one unfinished game from run to run through a text file, and lets one window at a time
 * do so. StartGame takes the lock, resumes the file's game or sets the file aside, and records the
 * state from which Follow counts changes; Follow then runs after each handler and calls Write or
 * Forget, and Quit writes a last time. known_ ties these together: it holds the bytes this run
 * read or wrote, and ClearTheWay compares them with the file before it is replaced or removed.
 * Once keeping_ is false, Follow, Keep and Quit do nothing.
 */
#include "qt/kept_game.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <variant>

#include "files/file_system.h"
#include "puzzle/remembered_game.h"
#include "qt/main_window.h"
#include "qt/settings.h"

namespace kvadrilon::qt {

namespace {

std::string SystemPath(const QString& file) { return QFile::encodeName(file).toStdString(); }

// The file's bytes; empty when there is none, and a read that fails reads
// as bytes no run wrote.
std::optional<QByteArray> FileBytes(const QString& file) {
    std::string text;
    const int error = ReadRegularFile(SystemPath(file), MaxRememberedGameBytes, text);
    if (error == ENOENT) return std::nullopt;
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end and leave the array empty.
    if (error != 0) return QByteArray("\0unreadable", 11);
    return QByteArray::fromStdString(text);
}

// Enough of the window's top edge lies on a screen to take it by its title
// and drag it.
bool Reachable(const QRect& frame) {
    // The top 24 pixels stand for the title, and one screen alone must show 100 by 12 of them. On
    // a screen 1920 wide, a window at x = 1870 shows only 50 across and is not moved there.
    const QRect title(frame.topLeft(), QSize(frame.width(), 24));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = title.intersected(screen->availableGeometry());
        if (common.width() >= 100 && common.height() >= 12) return true;
    }
    return false;
}

}  // namespace

QString KeptGameFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty folder must stay an empty path, or the file would land in the root folder as
    // "/game.txt".
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/game.txt");
}

KeptGame::KeptGame(Form1Window& window, QString file) : window_(window), file_(std::move(file)) {}

void KeptGame::PlaceWindow() {
    const std::optional<QPoint> place = WindowPositionSetting();
    if (place && Reachable(QRect(*place, window_.frameGeometry().size()))) window_.move(*place);
}

bool KeptGame::Lock() {
    // Without a file there is nothing to lock, yet the window counts as keeping, so that the type
    // and the window's place still reach the settings.
    if (file_.isEmpty()) return true;
    // The lock file needs its folder. A failure here is not reported, since Write makes the folder
    // again and complains.
    QDir().mkpath(QFileInfo(file_).absolutePath());
    lock_ = std::make_unique<QLockFile>(file_ + QStringLiteral(".lock"));
    // Held for the whole run, however long: only a lock whose program is
    // gone is stale.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return true;
    // A folder that cannot be written keeps nothing anyway; the writes say so.
    if (lock_->error() != QLockFile::LockFailedError) return true;
    lock_.reset();
    return false;
}

void KeptGame::StartGame(bool positionFileOpened) {
    Game& game = window_.Form().Game();
    bool resumed = false;
    keeping_ = Lock();
    if (!keeping_) {
        SayAtStart(QCoreApplication::translate("Window",
                                               "Игра уже идёт в другом окне, она запоминается там; в этом окне "
                                               "игра не запоминается"),
                   GameMessage(MessageId::GameKeptElsewhere));
    } else if (!positionFileOpened && !file_.isEmpty()) {
        // Read before the game is loaded: if the file changes between the two reads, known_ no
        // longer matches it, and the next write sets it aside instead of replacing it.
        const std::optional<QByteArray> bytes = FileBytes(file_);
        const RememberedGameRead read = LoadRememberedGame(SystemPath(file_));
        QString refusal;
        if (const auto* kept = std::get_if<RememberedGame>(&read)) {
            if (!GivensMatchPuzzle(*kept)) refusal = QStringLiteral("the givens are not those of its puzzle");
            else window_.Handle([&] { resumed = game.Resume(*kept); });
            // Handle catches what Resume throws, so resumed is still false then too, and the file
            // is refused like any other.
            if (!resumed && refusal.isEmpty()) refusal = QStringLiteral("a finished or empty game");
        } else if (const auto& problem = std::get<RememberedGameProblem>(read);
                   problem.kind != RememberedGameProblem::Kind::NoFile) {
            refusal = QString::fromStdString(problem.Text());
        }
        if (resumed) known_ = bytes;
        if (!refusal.isEmpty()) {
            const QString aside = SetAside();
            if (aside.isEmpty()) {
                // The unread file is still in its place, so this run must not write there.
                keeping_ = false;
                Complain(NotResumed(refusal) +
                         QCoreApplication::translate("Window", "; файл не отложен, и игра этого окна не запоминается"));
            } else {
                SayAtStart(NotResumed(refusal) + QCoreApplication::translate("Window", "; файл отложен как «%1»")
                                                     .arg(QDir::toNativeSeparators(aside)),
                           GameMessage(MessageId::KeptGameSetAside, {QFileInfo(aside).fileName().toStdString()}));
            }
        }
    }
    // Load would replace a game that was resumed or opened from a position file, so the stored
    // type is applied only to a plain start.
    if (!positionFileOpened && !resumed) {
        if (const std::optional<NeighbourhoodType> type = NeighbourhoodSetting(); type && *type != game.ChosenType()) {
            window_.Handle([&] {
                game.ChooseType(*type);
                game.Load(std::nullopt);  // a redraw, which puts the type in force
            });
        }
    }
    // Below the board last, after the start-up's own words.
    if (below_.Id != MessageId::None) window_.Handle([&] { game.Announce(below_); });
    // Taken after the handlers above, so that the start-up itself is not counted as a change. Each
    // of them may call Follow, which returns at once until started_ is set.
    type_ = game.ChosenType();
    followed_ = game.CurrentPosition();
    changes_ = 0;
    started_ = true;
}

void KeptGame::Follow() {
    if (!started_ || !keeping_) return;
    const Game& game = window_.Form().Game();
    // Checked before the board, so that a type chosen on a filled board is stored as well.
    if (game.ChosenType() != type_) {
        type_ = game.ChosenType();
        SetNeighbourhoodSetting(type_);
    }
    if (game.Filled()) {
        // The next start is the plain start-up.
        if (!forgotten_) Forget();
        return;
    }
    const TPosition now = game.CurrentPosition();
    if (now == followed_) return;
    followed_ = now;
    // A call that finds a new position counts once, however many cells differ: four such calls
    // only count, and the fifth writes.
    if (++changes_ >= ChangesBetweenWrites) Write();
}

void KeptGame::Quit() {
    if (!started_ || !keeping_) return;
    // Written while the lock is still held; once it is released, another window may use the file.
    Write();
    SetWindowPositionSetting(window_.pos());
    // The game is left to the next window to start.
    keeping_ = false;
    lock_.reset();
}

// A second window keeps nothing: quitting it asks as a game never kept.
bool KeptGame::Keep() { return started_ && keeping_ && Write(); }

bool KeptGame::Write() {
    // Reset even if the write then fails, so the next try comes after five more changes and not at
    // every move.
    changes_ = 0;
    const std::optional<RememberedGame> kept = window_.Form().Game().Remembered();
    if (!kept) {
        Forget();
        return true;
    }
    // False tells Keep's caller that quitting would lose this game.
    if (file_.isEmpty()) return false;
    forgotten_ = false;
    const QString folder = QFileInfo(file_).absolutePath();
    if (!QDir().mkpath(folder)) {
        Complain(NotKept(QStringLiteral("no folder %1").arg(QDir::toNativeSeparators(folder))));
        return false;
    }
    if (!ClearTheWay()) return false;
    // These bytes must equal what SaveRememberedGame puts in the file, or the next ClearTheWay
    // would take this run's own file for a foreign one.
    const std::string text = EncodeRememberedGame(*kept);
    if (const int error = SaveRememberedGame(SystemPath(file_), *kept); error != 0) {
        // The old file stayed whole; it is ours still, or gone.
        Complain(NotKept(QString::fromLocal8Bit(std::strerror(error))));
        return false;
    }
    known_ = QByteArray::fromStdString(text);
    return true;
}

void KeptGame::Forget() {
    // Set before the attempt, so a removal that fails is not repeated after every handler while
    // the board stays filled.
    forgotten_ = true;
    // ClearTheWay also returns true after setting a foreign file aside; known_ is empty then, and
    // nothing is left to remove.
    if (file_.isEmpty() || !FileBytes(file_) || !ClearTheWay() || !known_) return;
    if (!QFile::remove(file_)) Complain(NotKept(QStringLiteral("it cannot be removed")));
    else known_.reset();
}

bool KeptGame::ClearTheWay() {
    const std::optional<QByteArray> there = FileBytes(file_);
    // While known_ is empty, no existing file equals it, so whatever is there counts as foreign,
    // an unreadable file included.
    if (!there || there == known_) return true;
    const QString aside = SetAside();
    if (aside.isEmpty()) {
        Complain(NotKept(QStringLiteral("a game this run did not read is there and cannot be set aside")));
        return false;
    }
    known_.reset();
    QTextStream(stderr) << "kvadrilon: "
                        << QCoreApplication::translate("Window", "Файл «%1» отложен как «%2»: игра в нём не прочитана")
                               .arg(QDir::toNativeSeparators(file_), QDir::toNativeSeparators(aside))
                        << '\n';
    return true;
}

QString KeptGame::SetAside() {
    const QFileInfo info(file_);
    QDir folder = info.absoluteDir();
    // For game.txt the stem is "game-unread-" and the suffix ".txt", giving
    // game-unread-<date>.txt, then game-unread-<date>-2.txt within the same second.
    const QString stem = info.completeBaseName() + QStringLiteral("-unread-");
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // By the date in the name, then by the number that a file set aside
    // later within the same second carries (none for the first).
    const auto age = [&](const QString& name) {
        const QString middle = name.mid(stem.size(), name.size() - stem.size() - suffix.size());
        // The number is compared as a number, so -10 comes after -9; a name without one gives 0.
        return std::pair(middle.left(date.size()), middle.mid(date.size() + 1).toInt());
    };
    QStringList earlier =
        folder.entryList({stem + QStringLiteral("*") + suffix}, QDir::Files | QDir::System | QDir::Hidden);
    std::sort(earlier.begin(), earlier.end(), [&](const QString& a, const QString& b) { return age(a) < age(b); });
    int number = 0;
    // One more than the highest number of this second, not the first gap, so the new file also
    // sorts as the newest. The plain name alone gives 1, which becomes 2; with -2 there, the next
    // is 3.
    for (const QString& name : earlier)
        if (age(name).first == date) number = std::max(number, age(name).second + 1);
    if (number == 1) number = 2;
    const QString name = stem + date + (number == 0 ? QString() : QStringLiteral("-%1").arg(number)) + suffix;
    // On failure the file stays at its old path, and the empty result tells the callers so.
    if (folder.exists(name) || !QFile::rename(file_, folder.filePath(name))) return {};
    // Appended without sorting again, so the file just set aside outlasts the trimming even if the
    // clock went back. With five there already, one is removed.
    earlier.push_back(name);
    // The oldest go first.
    while (earlier.size() > SetAsideKept) folder.remove(earlier.takeFirst());
    return folder.filePath(name);
}

void KeptGame::SayAtStart(const QString& line, GameMessage below) {
    QTextStream(stderr) << "kvadrilon: " << line << '\n';
    below_ = std::move(below);
}

// Once per run: a folder that cannot be written would say it after every
// few moves.
void KeptGame::Complain(const QString& what) {
    // One flag serves all reasons, so the first complaint also silences later ones of another
    // kind.
    if (complained_) return;
    complained_ = true;
    QTextStream(stderr) << "kvadrilon: " << what << '\n';
}

QString KeptGame::NotResumed(const QString& reason) const {
    return QCoreApplication::translate("Window", "Игра из файла «%1» не продолжена: %2")
        .arg(QDir::toNativeSeparators(file_), reason);
}

QString KeptGame::NotKept(const QString& reason) const {
    return QCoreApplication::translate("Window", "Игра не запомнена в файле «%1»: %2")
        .arg(QDir::toNativeSeparators(file_), reason);
}

}  // namespace kvadrilon::qt
