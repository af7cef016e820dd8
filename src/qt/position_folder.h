// The folder in which the position dialogs open: the setting "PositionFolder"
// of the program's settings file, by default projects/position in the home
// folder.
#pragma once

#include <QString>

namespace kvadrilon::qt {

QString DefaultPositionFolder();
// The setting as a folder: a leading "~" stands for the home folder, and a
// relative folder lies in the home folder, wherever the program was started.
QString ResolvePositionFolder(const QString& setting);
QString PositionFolderSetting();

}  // namespace kvadrilon::qt
