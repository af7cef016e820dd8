// «О программе» in «Помощь»: the program's name, version, maker and licence,
// and the Qt it runs on.
#pragma once

#include <QString>

class QWidget;

namespace kvadrilon::qt {

// The menu item's caption and the box's title, in the language in force.
QString AboutCaption();
// The box's text (rich text), in the language in force.
QString AboutText();
void ShowAboutBox(QWidget* parent);

}  // namespace kvadrilon::qt
