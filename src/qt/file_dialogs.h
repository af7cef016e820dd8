// The open and save dialogs of the position commands, set up from the game's
// dialog options.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "toolkit/platform.h"

class QWidget;

namespace kvadrilon::qt {

// "description|pattern|description|pattern" as Qt name filters,
// "description (pattern)"; patterns separated by ';' become blank-separated.
QStringList NameFilters(const QString& filter);

// The chosen file, or nothing when the player cancels.  The initial folder is
// created when it is missing.
std::optional<QString> RunOpenDialog(QWidget* parent, const FileDialogOptions& options);
std::optional<QString> RunSaveDialog(QWidget* parent, const FileDialogOptions& options);

// The question asked before a save creates a file that does not exist yet.
QString CreateFileQuestion(const QString& path);

}  // namespace kvadrilon::qt
