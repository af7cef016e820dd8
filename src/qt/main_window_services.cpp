// The main window as the game's window system: its modal dialogs and boxes,
// the beep, the repaints, the help window and closing.
#include <QApplication>
#include <QFile>
#include <QProgressBar>

#include "i18n/game_texts.h"
#include "qt/file_dialogs.h"
#include "qt/help_window.h"
#include "qt/main_window.h"
#include "qt/message_boxes.h"
#include "qt/new_puzzle_dialog.h"
#include "qt/statistics_dialog.h"

namespace kvadrilon::qt {

using namespace kvadrilon::i18n;

// --- the game's modal services -------------------------------------------
// A box or dialog shows over the window as the handler has left it so far.

namespace {

// File names travel through the game in the system's own encoding, so that a
// name that is not valid UTF-8 still opens.
std::optional<std::string> Path(const std::optional<QString>& file) {
    if (!file) return std::nullopt;
    return QFile::encodeName(*file).toStdString();
}

// The file type's description in the interface's language; the patterns stay.
FileDialogOptions Translated(FileDialogOptions options) {
    QStringList parts = QString::fromStdString(options.Filter).split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); i += 2) parts[i] = GameText(parts[i]);
    options.Filter = parts.join(QLatin1Char('|')).toStdString();
    return options;
}

}  // namespace

std::optional<std::string> Form1Window::ExecuteOpenDialog(const FileDialogOptions& options) {
    CopyControls();
    return Path(RunOpenDialog(this, Translated(options)));
}

std::optional<std::string> Form1Window::ExecuteSaveDialog(const FileDialogOptions& options) {
    CopyControls();
    return Path(RunSaveDialog(this, Translated(options)));
}

void Form1Window::ShowMessage(const std::string& text) {
    CopyControls();
    ShowMessageBox(this, GameText(text));
}

bool Form1Window::ConfirmWarning(const std::string& text) {
    CopyControls();
    return ShowWarningBox(this, GameText(text));
}

void Form1Window::ShowError(const std::string& text) {
    CopyControls();
    ShowErrorBox(this, GameText(text));
}

TSaveAnswer Form1Window::AskSaveChanges(const std::string& text) {
    CopyControls();
    switch (AskYesNoCancel(this, GameText(text))) {
        case QMessageBox::Yes: return TSaveAnswer::Save;
        case QMessageBox::No: return TSaveAnswer::Discard;
        default: return TSaveAnswer::Cancel;
    }
}

std::optional<PuzzleChoice> Form1Window::ChooseNewPuzzle(const PuzzleChoice& proposed) {
    CopyControls();
    return RunNewPuzzleDialog(this, proposed);
}

void Form1Window::ShowBusy(bool busy) {
    if (!busy) {
        QApplication::restoreOverrideCursor();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // What the closed dialog covered is drawn before the wait.
    repaint();
}

void Form1Window::Beep() { QApplication::beep(); }

void Form1Window::RepaintWindow() {
    CopyControls();
    repaint();
}

void Form1Window::RepaintProgress() {
    progressBar1_->setValue(form_.ProgressBar1.Position);
    progressBar1_->repaint();
}

void Form1Window::ShowHelp() {
    if (!help_) return;
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void Form1Window::ShowStatistics() {
    CopyControls();
    // A puzzle chosen from the list is played again from its start; the run
    // of days is counted up to the day «Задача дня» would give.
    const std::optional<CivilDate> today = form_.Today ? std::optional(form_.Today()) : std::nullopt;
    if (const std::optional<PuzzleIdentity> chosen = ShowStatisticsDialog(this, today)) form_.OpenPuzzle(*chosen);
}

void Form1Window::CloseMainWindow() { close(); }

}  // namespace kvadrilon::qt
