// What the game control asks of the window system: modal dialogs and boxes,
// the beep, immediate repaints, the help window and closing.  The Qt front end
// implements it; tests supply a scripted one.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace kvadrilon {

struct FileDialogOptions {
    std::string Filter;      // "description|pattern", as "Позиционные файлы *.Pos|*.pos"
    std::string DefaultExt;  // added to a name typed without extension; empty: none
    std::string InitialDir;
    bool HideReadOnly = true;
    bool EnableSizing = true;
    bool CreatePrompt = false;     // ask before creating a file that does not exist
    bool OverwritePrompt = false;  // ask before replacing an existing file
};

// The answers to "save the game before quitting?".
enum class TSaveAnswer { Save, Discard, Cancel };

// A numbered puzzle as the player chooses it in «Новая задача»: the
// neighbourhood type (4, 6 or 8), the level (0 «Лёгкая», 1 «Средняя»,
// 2 «Трудная») and the number (1 to 999999).  Plain numbers, so that the
// window system needs to know nothing of puzzles.
struct PuzzleChoice {
    int Type = 4;
    int Level = 1;
    int Number = 1;

    bool operator==(const PuzzleChoice&) const = default;
};

class TPlatform {
public:
    virtual ~TPlatform() = default;

    // The chosen file name, or nothing when the user cancels.
    virtual std::optional<std::string> ExecuteOpenDialog(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> ExecuteSaveDialog(const FileDialogOptions& options) = 0;
    // A plain message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // A modal warning with OK and Cancel; true for OK.
    virtual bool ConfirmWarning(const std::string& text) = 0;
    // The toolkit's standard error box.
    virtual void ShowError(const std::string& text) = 0;
    virtual void Beep() = 0;
    // Repaint the whole main window at once (the caller does not return to the
    // event loop before it goes on).
    virtual void RepaintWindow() = 0;
    // Repaint only the progress bar at once.
    virtual void RepaintProgress() = 0;
    virtual void ShowHelp() = 0;
    // The player's records, in a modal dialog.
    virtual void ShowStatistics() = 0;
    // A modal question with the buttons "Да" (save), "Нет" (do not save) and
    // "Отмена" (stay).
    virtual TSaveAnswer AskSaveChanges(const std::string& text) = 0;
    virtual void CloseMainWindow() = 0;
    // The modal dialog «Новая задача», opened with the proposed choice: the
    // choice made, or nothing when the player cancels.  The dialog lets no
    // choice out of range through.
    virtual std::optional<PuzzleChoice> ChooseNewPuzzle(const PuzzleChoice& proposed) = 0;
    // A wait cursor over the window while true: the command keeps the window
    // busy for a moment without returning to the event loop.
    virtual void ShowBusy(bool busy) = 0;
};

// An error of the kind the toolkit raises (a failed conversion, a failed file
// operation): it ends the current command and is shown in the error box.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text to integer as the toolkit converts it: optional blanks, sign and
// decimal digits (or $hex); anything else raises PlatformError with the text
// "'<text>' is not a valid integer value".
int StrToInt(const std::string& text);

}  // namespace kvadrilon
