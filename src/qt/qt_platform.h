// The game's modal services (toolkit/platform.h) with Qt dialogs and boxes.
#pragma once

#include "toolkit/platform.h"

class QWidget;

namespace kvadrilon::qt {

// What the services need of the main window.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual QWidget* DialogParent() = 0;
    // Copies the game's control state onto the widgets.
    virtual void CopyControls() = 0;
    // Copies the progress bar's position and repaints the bar alone.
    virtual void RepaintProgressBar() = 0;
    virtual void ShowHelpWindow() = 0;
    virtual void CloseWindow() = 0;
};

class QtPlatform : public TPlatform {
public:
    explicit QtPlatform(WindowHost& host) : host_(host) {}

    std::optional<std::string> ExecuteOpenDialog(const FileDialogOptions& options) override;
    std::optional<std::string> ExecuteSaveDialog(const FileDialogOptions& options) override;
    void ShowMessage(const std::string& text) override;
    bool ConfirmWarning(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void Beep() override;
    void RepaintWindow() override;
    void RepaintProgress() override;
    void ShowHelp() override;
    void CloseMainWindow() override;

private:
    WindowHost& host_;
};

}  // namespace kvadrilon::qt
