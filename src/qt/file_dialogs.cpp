#include "qt/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "qt/message_boxes.h"

namespace kvadrilon::qt {

QStringList NameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << parts[i].trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return result;
}

QString CreateFileQuestion(const QString& path) {
    return QCoreApplication::translate("Window", "Файл %1 не существует.\nСоздать его?")
        .arg(QDir::toNativeSeparators(path));
}

namespace {

void Prepare(QFileDialog& dialog, const FileDialogOptions& options) {
    const QString folder = QString::fromStdString(options.InitialDir);
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        dialog.setDirectory(folder);
    }
    const QStringList filters = NameFilters(QString::fromStdString(options.Filter));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // The model behind the dialog compares names without regard to case unless
    // told otherwise, so "*.pos" and "*.Pos" list the same files; keep it so.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    // The type reads as the game names it, "Позиционные файлы *.Pos", without
    // the pattern appended once more.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setSizeGripEnabled(options.EnableSizing);
    if (!options.DefaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(options.DefaultExt));
}

std::optional<QString> Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.first();
}

}  // namespace

std::optional<QString> RunOpenDialog(QWidget* parent, const FileDialogOptions& options) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that does not exist is accepted; opening it then reports the
    // missing file, as the load command expects.
    dialog.setFileMode(QFileDialog::AnyFile);
    Prepare(dialog, options);
    return Chosen(dialog);
}

std::optional<QString> RunSaveDialog(QWidget* parent, const FileDialogOptions& options) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.OverwritePrompt);
    Prepare(dialog, options);
    for (;;) {
        std::optional<QString> file = Chosen(dialog);
        if (!file || !options.CreatePrompt || QFileInfo::exists(*file)) return file;
        // "No" goes back to the dialog, as the system's own prompt does.
        if (AskQuestion(parent, CreateFileQuestion(*file))) return file;
    }
}

}  // namespace kvadrilon::qt
