// The folder in which the position dialogs open: the setting "PositionFolder"
// of the program's settings file, by default projects/position in the home
// folder.
#pragma once

#include <QString>

namespace kvadrilon::qt {

QString DefaultPositionFolder();
QString PositionFolderSetting();

}  // namespace kvadrilon::qt
