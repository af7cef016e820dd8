/*
 * Loads a position file into the window's game and reports a failure. The load runs inside
 * window.Handle(), where exceptions are caught and turned into text; that text carries the outcome
 * out of the lambda, and the report follows after Handle().
 */
#include "qt/start_position.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <exception>
#include <string>

#include "i18n/game_texts.h"
#include "qt/main_window.h"
#include "qt/message_boxes.h"

namespace kvadrilon::qt {

QString StartPositionFailure(const QString& file, const QString& reason) {
    // The two-argument arg() replaces both markers in one pass, so a "%2" within the file name is
    // left alone.
    return QCoreApplication::translate("Window", "Позиция из файла «%1» не загружена: %2")
        .arg(QDir::toNativeSeparators(file), reason);
}

bool OpenStartPosition(Form1Window& window, const QString& file) {
    QString failure;
    window.Handle([&] {
        try {
            // encodeName() gives the name in the file system's own encoding.
            window.Form().OpenPosition(QFile::encodeName(file).toStdString());
        } catch (const GameError& error) {
            failure = i18n::GameText(error.Message());
        } catch (const std::exception& error) {
            failure = i18n::GameText(std::string(error.what()));
        }
    });
    if (failure.isEmpty()) return true;
    const QString report = StartPositionFailure(file, failure);
    // Started from a terminal, the player reads it there as well.
    QTextStream(stderr) << "kvadrilon: " << report << '\n';
    ShowErrorBox(&window, report);
    return false;
}

}  // namespace kvadrilon::qt
