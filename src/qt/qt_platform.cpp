/*
 * Carries out the game's requests on the Qt side, converting between std::string and QString on
 * the way. File dialogs, messages and the full repaint first copy the control state to the
 * widgets, because the window stays visible behind a modal box and would otherwise show old
 * values. Progress, help and closing go straight to the host.
 */
#include "qt/qt_platform.h"

#include <QApplication>
#include <QWidget>

#include "qt/file_dialogs.h"
#include "qt/message_boxes.h"

namespace kvadrilon::qt {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// An empty optional stays empty, which keeps "no file" distinct from an empty name.
std::optional<std::string> Path(const std::optional<QString>& file) {
    if (!file) return std::nullopt;
    return file->toStdString();
}

}  // namespace

std::optional<std::string> QtPlatform::ExecuteOpenDialog(const FileDialogOptions& options) {
    host_.CopyControls();
    return Path(RunOpenDialog(host_.DialogParent(), options));
}

std::optional<std::string> QtPlatform::ExecuteSaveDialog(const FileDialogOptions& options) {
    host_.CopyControls();
    return Path(RunSaveDialog(host_.DialogParent(), options));
}

void QtPlatform::ShowMessage(const std::string& text) {
    host_.CopyControls();
    ShowMessageBox(host_.DialogParent(), Text(text));
}

bool QtPlatform::ConfirmWarning(const std::string& text) {
    host_.CopyControls();
    return ShowWarningBox(host_.DialogParent(), Text(text));
}

void QtPlatform::ShowError(const std::string& text) {
    host_.CopyControls();
    ShowErrorBox(host_.DialogParent(), Text(text));
}

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::RepaintWindow() {
    host_.CopyControls();
    // repaint() paints at once, whereas update() would wait for the return to the event loop.
    host_.DialogParent()->repaint();
}

void QtPlatform::RepaintProgress() { host_.RepaintProgressBar(); }

void QtPlatform::ShowHelp() { host_.ShowHelpWindow(); }

void QtPlatform::CloseMainWindow() { host_.CloseWindow(); }

}  // namespace kvadrilon::qt
