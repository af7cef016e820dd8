/*
 * Supplies the windows' font and places a window by its outer rectangle, frame included.
 */
#include "ui/qt/window_style.h"

#include <QWidget>

namespace kvadrilon::qt {

QFont WindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

void PlaceWindow(QWidget& window, const QRect& outer) {
    window.move(outer.topLeft());
    // Qt's move counts the frame but resize does not, so the frame is subtracted from the size
    // alone.
    window.resize(outer.width() - FrameWidth, outer.height() - FrameHeight);
}

}  // namespace kvadrilon::qt
