// What the window tests share: one application object for the whole run, a
// started main window, and an answerer that closes every modal box or file
// dialog the program opens, so that nothing waits for a person.
#pragma once

#include "game_probe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "qt/image_view.h"
#include "qt/main_window.h"
#include "qt/message_boxes.h"

namespace kvadrilon::testing {

// Created on first use and kept to the end of the run, as Qt wants one
// application object that outlives every widget.
inline QApplication& App() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // The data and settings folders of this run and of the programs it
        // starts, so that no test reads or writes the user's kept game.
        static QTemporaryDir home;
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        static int argc = 1;
        static char name[] = "gui_tests";
        static char* argv[] = {name, nullptr};
        auto* application = new QApplication(argc, argv);
        // What the tests switch in the menus stays out of the user's settings.
        static QTemporaryDir settingsHome;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());
        return application;
    }();
    return *app;
}

// Answers modal windows as they come up, polling from the event loop they
// run in.  Message boxes get the next scripted button (their default when the
// script is empty); file dialogs the next scripted file (cancel when empty).
class ModalAnswerer {
public:
    struct Box {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };
    struct Dialog {
        QFileDialog::AcceptMode mode;
        QStringList nameFilters;
        QString directory;
        QString defaultSuffix;
        bool confirmsOverwrite;
    };

    std::deque<QMessageBox::StandardButton> buttons;
    std::deque<std::optional<QString>> files;
    std::vector<Box> boxes;
    std::vector<Dialog> dialogs;
    // Called with each box before it is answered, and with each file dialog
    // before its file is chosen.
    std::function<void(const Box&)> onBox;
    std::function<void(QFileDialog&)> onDialog;

    ModalAnswerer() {
        App();  // the timer needs the application's event loop
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
        QCoreApplication::instance()->installEventFilter(&shows_);
    }
    ~ModalAnswerer() { QCoreApplication::instance()->removeEventFilter(&shows_); }
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // Whether a file dialog's list holds every file of the folder it shows:
    // its model has reported that folder loaded.
    bool Listed(const QFileDialog& dialog) const {
        return shows_.loaded.contains(dialog.directory().absolutePath());
    }

    std::vector<QString> Texts(QMessageBox::Icon icon) const {
        std::vector<QString> texts;
        for (const Box& box : boxes)
            if (box.icon == icon) texts.push_back(box.text);
        return texts;
    }

private:
    void Poll() {
        // A callback that waits runs the event loop, and with it this timer.
        if (busy_) return;
        busy_ = true;
        Answer();
        busy_ = false;
    }

    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.push_back({box->icon(), box->windowTitle(), box->text()});
            if (onBox) onBox(boxes.back());
            QAbstractButton* button = box->defaultButton();
            if (!buttons.empty()) {
                button = box->button(buttons.front());
                buttons.pop_front();
            }
            if (button) button->click();
            else box->reject();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialogs.push_back({dialog->acceptMode(), dialog->nameFilters(), dialog->directory().absolutePath(),
                               dialog->defaultSuffix(), !dialog->testOption(QFileDialog::DontConfirmOverwrite)});
            if (onDialog) onDialog(*dialog);
            std::optional<QString> file;
            if (!files.empty()) {
                file = files.front();
                files.pop_front();
            }
            if (file) {
                // Typed into the name box as a player types it.  selectFile()
                // leaves that box alone while it has the focus, which the
                // dialog gives it at some moment after showing; accept() then
                // reads the folder instead, opens it and stays up.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (name) name->setText(*file);
                else dialog->selectFile(*file);
                static_cast<QDialog*>(dialog)->accept();  // public there, and virtual
            } else {
                dialog->reject();
            }
        }
    }

    // A file dialog's list fills from a thread of the dialog's model, which
    // reports each folder it has read; that report is queued to the event
    // loop, which runs only after the dialog has shown, so a watch set up as
    // it shows misses none.
    class ShowWatch : public QObject {
    public:
        QSet<QString> loaded;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show)
                if (auto* dialog = qobject_cast<QFileDialog*>(watched))
                    if (auto* model = dialog->findChild<QFileSystemModel*>())
                        QObject::connect(model, &QFileSystemModel::directoryLoaded, this,
                                         [this](const QString& path) { loaded.insert(QDir(path).absolutePath()); });
            return false;
        }
    };

    QTimer timer_;
    bool busy_ = false;
    ShowWatch shows_;
};

// A menu item's or a menu's caption as the game gave it: the window marks
// an access key in the text ("За&пись"), which is no part of the caption.
inline QString Caption(const QString& menuText) {
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    return QString(menuText).replace(mark, QStringLiteral("\\1"));
}

// Writes a file a test reads back, such as an instruction.txt; false when it
// cannot be written.
inline bool WriteTextFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A started main window whose dialogs open in a folder of its own.
class WindowFixture {
public:
    WindowFixture() {
        App();
        folder_ = folderRoot_.path() + QStringLiteral("/projects/position");
        window_ = std::make_unique<qt::Form1Window>(folder_);
        window_->show();
        window_->activateWindow();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window_.get());
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window_.get());
    }

    // Every box and dialog of the window is answered; tests script the answers.
    ModalAnswerer answers;

    qt::Form1Window& Window() { return *window_; }
    TForm1& Form() { return window_->Form(); }
    const QString& Folder() const { return folder_; }

    template <class T = QWidget>
    T* Child(const char* name) {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }
    qt::ImageView* Image(const char* name) { return Child<qt::ImageView>(name); }
    QString LabelText(const char* name) { return Child<QLabel>(name)->text(); }

    // A press on the centre of a cell of an image.
    void ClickCell(const char* image, int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Image(image), button, {}, QPoint(30 * column + 15, 30 * row + 15));
    }
    void ClickChip(int chip) { ClickCell("Image2", chip / 8, chip % 8); }
    // A key to the window, made active again first: the offscreen platform
    // does not hand the activation back when a dialog closes.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        window_->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window_.get());
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window_.get() ? focus : window_.get(), key, modifiers);
    }
    void Press(const char* button) { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }
    // A search runs in the background: waits until the click that started
    // it has ended, as a player waits for the result grid.
    bool WaitForSearch(int milliseconds = 60000) {
        return QTest::qWaitFor([this] { return !Form().Searching(); }, milliseconds);
    }

private:
    QTemporaryDir folderRoot_;
    QString folder_;
    std::unique_ptr<qt::Form1Window> window_;
};

}  // namespace kvadrilon::testing
