// The window driven by random events (fixed seed) as a restless player would
// drive it: moves on the board, undos and redos, new games and new puzzles,
// the type switched, evaluations and solves, the hint board, every dialog
// opened and closed.  The resident memory is sampled as it goes and printed
// as a curve, with every job ended at each sample, to see that it stays
// flat: a measurement, not a test.
//
//   memory_soak [events [seed]]     (10000 and 33 by default)
#include <malloc.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <random>

#include "model/rules.h"
#include "qt/image_view.h"
#include "qt/kept_game.h"
#include "qt/main_window.h"
#include "qt/new_puzzle_dialog.h"
#include "qt/process_limits.h"

namespace {

using kvadrilon::qt::Form1Window;

// What the program holds of its heap, in every arena: a curve that rises
// with it is a leak; resident memory that rises without it is the
// allocator keeping freed memory for reuse.
double HeldMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Answers whatever modal window comes up: a message box by its default
// button, the puzzle dialog by «Начать» now and then, anything else closed.
class Answerer {
public:
    explicit Answerer(std::mt19937& random) : random_(random) {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* button = box->defaultButton()) button->click();
            else box->reject();
        } else if (auto* puzzle = qobject_cast<kvadrilon::qt::NewPuzzleDialog*>(modal)) {
            if (random_() % 2 == 0) puzzle->accept();
            else puzzle->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    std::mt19937& random_;
    QTimer timer_;
};

}  // namespace

int main(int argc, char** argv) {
    // As the game's own entry point sets it up.
    kvadrilon::qt::LimitHeaps();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Data and settings of this run only: no player's kept game or records.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath(QStringLiteral("settings")));
    const int events = argc > 1 ? std::atoi(argv[1]) : 10000;
    std::mt19937 random(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 33);

    Form1Window window(home.filePath(QStringLiteral("positions")));
    window.show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&window);
    window.KeepGameIn(home.filePath(QStringLiteral("data/game.txt"))).StartGame(false);
    Answerer answerer(random);
    // Short evaluations, so that many fit into one run.
    if (auto* depth = window.findChild<QLineEdit*>(QStringLiteral("Edit1"))) {
        depth->setText(QStringLiteral("03"));
    }

    const auto action = [&](const char* name) {
        if (auto* a = window.findChild<QAction*>(QString::fromLatin1(name)); a && a->isEnabled()) a->trigger();
    };
    const auto click = [&](const char* image, int column, int row) {
        auto* view = window.findChild<kvadrilon::qt::ImageView*>(QString::fromLatin1(image));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(30 * column + 15, 30 * row + 15));
    };
    const auto press = [&](const char* name) {
        if (auto* b = window.findChild<QPushButton*>(QString::fromLatin1(name)); b && b->isVisible() && b->isEnabled())
            QTest::mouseClick(b, Qt::LeftButton);
    };
    // A search or solve gets a moment, then is stopped as a player stops it
    // (Esc): the soak is about memory, not about finding anything.
    const auto settle = [&] {
        if (!QTest::qWaitFor([&] { return !window.Form().Searching(); }, 2000)) {
            press("Button10");
            QTest::qWaitFor([&] { return !window.Form().Searching(); }, 60000);
        }
    };
    const auto place = [&] { return static_cast<int>(random() % 8); };

    std::printf("events  resident MB  heap held MB\n");
    double afterFirst500 = 0, highest = 0;
    for (int e = 1; e <= events; ++e) {
        const unsigned kind = random() % 100;
        if (kind < 45) {  // a move: a chip of the stock, a cell of the board
            press("Button8");
            click("Image2", place(), place());
            click("Image1", place(), place());
        } else if (kind < 57) {
            action("N11");  // «Отменить»
        } else if (kind < 62) {
            action("N12");       // «Повторить»
        } else if (kind < 67) {  // the hint board, and a chip laid from it
            press("Button4");
            click("Image1", place(), place());
            click("Image3", place(), place());
        } else if (kind < 72) {  // an evaluation, and a step of its chain
            press("Button7");
            click("Image1", place(), place());
            settle();
            press("Button9");
        } else if (kind < 75) {
            action("N14");  // «Найти решение»
            settle();
            press("Button9");
        } else if (kind < 78) {
            action("N16");  // «Вернуться к решаемой позиции»
        } else if (kind < 82) {
            action(random() % 2 ? "tip6" : random() % 2 ? "tip8" : "tip4");
        } else if (kind < 86) {
            action("N6");  // «Заново»
        } else if (kind < 90) {
            action("N19");  // «Новая задача…»
        } else if (kind < 93) {
            action("N20");  // «Статистика»
        } else if (kind < 95) {
            action("About");
        } else if (kind < 97) {
            action("N7");  // the help window
        } else {
            action(random() % 2 ? "N3" : "N4");  // the file dialogs, cancelled
        }
        QApplication::processEvents();
        if (e % 100 == 0) settle();
        if (e % 500 == 0) {
            // Sampled with every job ended, as the window stands between
            // the player's moves: what it keeps, not what a job uses.
            QTest::qWaitFor([&] { return !window.Form().Polling(); }, 120000);
            const double resident = ResidentMegabytes();
            if (e == 500) afterFirst500 = resident;
            highest = std::max(highest, resident);
            std::printf("%6d  %11.1f  %12.1f\n", e, resident, HeldMegabytes());
            std::fflush(stdout);
        }
    }
    settle();
    QTest::qWaitFor([&] { return !window.Form().Polling(); }, 60000);
    std::printf("highest %.1f MB, %.1f MB above the %.1f MB after the first 500 events\n", highest,
                highest - afterFirst500, afterFirst500);
    return 0;
}
