#include "qt/position_folder.h"

#include <QDir>
#include <QSettings>

namespace kvadrilon::qt {

QString DefaultPositionFolder() { return QDir::homePath() + QStringLiteral("/projects/position"); }

QString PositionFolderSetting() {
    // Only read: nothing of a game is stored between runs.
    const QSettings settings(QStringLiteral("Kvadrilon"), QStringLiteral("kvadrilon"));
    const QString folder = settings.value(QStringLiteral("PositionFolder")).toString().trimmed();
    return folder.isEmpty() ? DefaultPositionFolder() : folder;
}

}  // namespace kvadrilon::qt
