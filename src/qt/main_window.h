// The main window "Квадрилон": owns the game (TForm1) and serves as its window
// system.  It forwards every event to a TForm1 handler and, after each,
// copies the controls' state onto the widgets once and shows the canvases
// that changed.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "form/commands.h"
#include "form/form1.h"
#include "qt/statistics_settings.h"
#include "toolkit/platform.h"

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace kvadrilon::qt {

class ImageView;
class KeptGame;
class MenuShortcutGuard;
class PausePanel;
class TForm2;

class Form1Window : public QMainWindow, private TPlatform {
    Q_OBJECT
public:
    // Runs FormCreate; the window is not shown yet.
    explicit Form1Window(const QString& positionFolder, QWidget* parent = nullptr);
    ~Form1Window() override;

    TForm1& Form() { return form_; }
    void SetHelpWindow(TForm2* help);
    // From now on the game is kept in the file between runs (KeptGame):
    // after every few changes of the position and when the window closes.
    KeptGame& KeepGameIn(const QString& file);

    // Runs one handler of the game: a failure is shown in the error box and
    // the program goes on; the widgets follow the controls afterwards.
    void Handle(const std::function<void()>& handler);
    // Copies the game's control state onto the widgets.
    void CopyControls();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // TPlatform: the game's modal services.
    std::optional<std::string> ExecuteOpenDialog(const FileDialogOptions& options) override;
    std::optional<std::string> ExecuteSaveDialog(const FileDialogOptions& options) override;
    void ShowMessage(const std::string& text) override;
    bool ConfirmWarning(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void Beep() override;
    void RepaintWindow() override;
    void RepaintProgress() override;
    void ShowHelp() override;
    void ShowStatistics() override;
    void CloseMainWindow() override;
    TSaveAnswer AskSaveChanges(const std::string& text) override;
    std::optional<PuzzleChoice> ChooseNewPuzzle(const PuzzleChoice& proposed) override;
    void ShowBusy(bool busy) override;

    QLabel* AddLabel(const QString& name, int left, int top, const QString& caption = {});
    // A button or menu item of the table of commands, wired to its handler.
    void AddButton(const FormCommand& command);
    ImageView* AddImage(TImage& control, const QString& name, int left, int top,
                        void (TForm1::*mouseDown)(TMouseButton, int, int, int));
    void AddItem(QMenu* menu, const FormCommand& command);
    void WatchHover(QWidget* widget, const bool& showHint, void (TForm1::*mouseMove)());
    void BuildControls();
    void BuildMenu();
    void BuildLanguageMenu(QMenu* options);
    // The shortcuts that also act from the help window; Ctrl+X is not one of
    // them, since there it cuts text.
    QList<QKeySequence> ApplicationShortcuts() const;
    // Every caption in the language in force.
    void Retranslate();
    // Minimised, or the program not in front: the game's clock stops.
    void FollowAway();

    // Made before the game it listens to, and gone after it.
    StatisticsKeeper statistics_;
    TForm1 form_;
    TForm2* help_ = nullptr;
    std::unique_ptr<KeptGame> kept_;
    QWidget* surface_ = nullptr;
    bool surfacePressed_ = false;
    // Polls a running search about 30 times a second.
    QTimer* searchTimer_ = nullptr;

    std::vector<std::pair<const TLabel*, QLabel*>> labels_;
    std::vector<std::pair<const FormCommand*, QPushButton*>> buttons_;
    std::vector<std::pair<const FormCommand*, QAction*>> items_;
    std::vector<std::pair<const TMenuItem*, QMenu*>> menus_;
    QMenu* languageMenu_ = nullptr;
    QAction* about_ = nullptr;
    std::array<ImageView*, 3> images_{};
    QLineEdit* edit1_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    // Over the boards while the game is paused.
    PausePanel* pausePanel_ = nullptr;
    bool applicationActive_ = true;
};

}  // namespace kvadrilon::qt
