// "Запись" and "Загрузка": the position to and from a file.
#include <variant>

#include "control/form1.h"
#include "files/position_file.h"
#include "model/move.h"

namespace kvadrilon {

void TForm1::N3Click() {
    if (Searching()) return;
    StopReplay();
    Label1.Caption.clear();
    SetMode(0, 0, 0);
    Label104.Caption = "Режим  хода";
    SavePosition();
}

bool TForm1::SavePosition() {
    FileDialogOptions options;
    options.Filter = "Позиционные файлы *.Pos|*.pos";
    options.DefaultExt = "pos";
    options.InitialDir = PositionFolder;
    options.HideReadOnly = true;
    options.EnableSizing = true;
    options.CreatePrompt = true;
    options.OverwritePrompt = false;
    const std::optional<std::string> path = platform_.ExecuteSaveDialog(options);
    if (!path) return false;

    // The file is replaced only once it has been written in full, so a
    // failed save leaves an earlier file of that name as it was.
    const FileError error = SavePositionFile(*path, board, stock);
    if (error.code != 0) throw PlatformError(error.text);
    MarkKept();
    return true;
}

void TForm1::N4Click() {
    if (Searching()) return;
    StopReplay();
    Label1.Caption.clear();
    Label104.Caption = "Режим хода";
    SetMode(0, 0, 0);

    FileDialogOptions options;
    options.Filter = "Позиционные файлы *.Pos|*.Pos";
    options.DefaultExt.clear();
    options.InitialDir = PositionFolder;
    options.HideReadOnly = true;
    options.EnableSizing = true;
    options.CreatePrompt = false;
    options.OverwritePrompt = false;
    const std::optional<std::string> path = platform_.ExecuteOpenDialog(options);
    if (path) {
        // The file is read and checked in full before the game is touched:
        // a broken file leaves the player's position as it was.
        LoadResult loaded = LoadPositionFile(*path);
        if (const FileError* error = std::get_if<FileError>(&loaded)) throw PlatformError(error->text);
        const Position& position = std::get<Position>(loaded);
        const TPosition before = CurrentPosition();
        RestorePosition(PositionOf(position.board, position.stock), board, stock);
        KeepStep(StepKind::Load, before);
        MarkKept();
    }
    Redraw();
}

}  // namespace kvadrilon
