#include "qt/position_folder.h"

#include <QDir>
#include <QSettings>

namespace kvadrilon::qt {

QString DefaultPositionFolder() { return QDir::homePath() + QStringLiteral("/projects/position"); }

QString ResolvePositionFolder(const QString& setting) {
    // Taken as it stands, "~/games" would make a folder named "~" in the
    // current folder, one that a careless `rm -rf ~` then removes the home with.
    QString folder = setting;
    if (folder == QLatin1String("~")) folder = QDir::homePath();
    else if (folder.startsWith(QLatin1String("~/"))) folder = QDir::homePath() + folder.mid(1);
    return QDir::cleanPath(QDir::home().absoluteFilePath(folder));
}

QString PositionFolderSetting() {
    // Only read: the player sets it by editing the settings file.
    const QSettings settings(QStringLiteral("Kvadrilon"), QStringLiteral("kvadrilon"));
    const QString folder = settings.value(QStringLiteral("PositionFolder")).toString().trimmed();
    return folder.isEmpty() ? DefaultPositionFolder() : ResolvePositionFolder(folder);
}

}  // namespace kvadrilon::qt
