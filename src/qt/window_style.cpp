#include "qt/window_style.h"

#include <QFontMetrics>
#include <QWidget>

namespace kvadrilon::qt {

QFont WindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    // The layout was designed for a narrow face: the widest label of the
    // window must fit in its designed 118 pixels, or it runs into the
    // number beside it.  A wider fallback face is narrowed to fit.
    const QString widest = QStringLiteral("Количество вариантов:");
    constexpr int DesignedWidth = 118;
    for (int stretch = 100; stretch > 70; stretch -= 2) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(widest) <= DesignedWidth) break;
    }
    return font;
}

void PlaceWindow(QWidget& window, const QRect& outer) {
    window.move(outer.topLeft());
    window.resize(outer.width() - FrameWidth, outer.height() - FrameHeight);
}

}  // namespace kvadrilon::qt
