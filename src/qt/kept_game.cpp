#include "qt/kept_game.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTextStream>
#include <cstring>
#include <variant>

#include "puzzle/remembered_game.h"
#include "qt/main_window.h"
#include "qt/settings.h"

namespace kvadrilon::qt {

namespace {

std::string SystemPath(const QString& file) { return QFile::encodeName(file).toStdString(); }

// Enough of the window's top edge lies on a screen to take it by its title
// and drag it.
bool Reachable(const QRect& frame) {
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
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/game.txt");
}

KeptGame::KeptGame(Form1Window& window, QString file) : window_(window), file_(std::move(file)) {}

void KeptGame::PlaceWindow() {
    const std::optional<QPoint> place = WindowPositionSetting();
    if (place && Reachable(QRect(*place, window_.frameGeometry().size()))) window_.move(*place);
}

void KeptGame::StartGame(bool positionFileOpened) {
    Game& game = window_.Form().Game();
    bool resumed = false;
    if (!positionFileOpened && !file_.isEmpty()) {
        const RememberedGameRead read = LoadRememberedGame(SystemPath(file_));
        if (const auto* kept = std::get_if<RememberedGame>(&read)) {
            window_.Handle([&] { resumed = game.Resume(*kept); });
            if (!resumed) Complain(NotResumed(QStringLiteral("a finished or empty game")));
        } else if (const auto& problem = std::get<RememberedGameProblem>(read);
                   problem.kind != RememberedGameProblem::Kind::NoFile) {
            Complain(NotResumed(QString::fromStdString(problem.Text())));
        }
    }
    if (!positionFileOpened && !resumed) {
        if (const std::optional<int> type = NeighbourhoodSetting(); type && *type != game.ChosenType()) {
            window_.Handle([&] {
                game.ChooseType(*type);
                game.Load(std::nullopt);  // a redraw, which puts the type in force
            });
        }
    }
    type_ = game.ChosenType();
    followed_ = game.CurrentPosition();
    changes_ = 0;
    started_ = true;
}

void KeptGame::Follow() {
    if (!started_) return;
    const Game& game = window_.Form().Game();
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
    if (++changes_ >= ChangesBetweenWrites) Write();
}

void KeptGame::Quit() {
    if (!started_) return;
    Write();
    SetWindowPositionSetting(window_.pos());
}

bool KeptGame::Keep() { return started_ && Write(); }

bool KeptGame::Write() {
    changes_ = 0;
    const std::optional<RememberedGame> kept = window_.Form().Game().Remembered();
    if (!kept) {
        Forget();
        return true;
    }
    if (file_.isEmpty()) return false;
    forgotten_ = false;
    const QString folder = QFileInfo(file_).absolutePath();
    if (!QDir().mkpath(folder)) {
        Complain(NotKept(QStringLiteral("no folder %1").arg(QDir::toNativeSeparators(folder))));
        return false;
    }
    if (const int error = SaveRememberedGame(SystemPath(file_), *kept); error != 0) {
        Complain(NotKept(QString::fromLocal8Bit(std::strerror(error))));
        return false;
    }
    return true;
}

void KeptGame::Forget() {
    forgotten_ = true;
    if (!file_.isEmpty() && QFileInfo::exists(file_) && !QFile::remove(file_))
        Complain(NotKept(QStringLiteral("it cannot be removed")));
}

// Once per run: a folder that cannot be written would say it after every
// few moves.
void KeptGame::Complain(const QString& what) {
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
