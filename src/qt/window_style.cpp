#include "qt/window_style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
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

namespace {

class FocusFrameStyle : public QProxyStyle {
public:
    FocusFrameStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(3, 3, -3, -3));
        painter->restore();
    }
};

}  // namespace

void ShowFocusClearly(QWidget& widget) {
    // One style for the run; the widgets do not own it.
    static FocusFrameStyle* const style = new FocusFrameStyle;
    for (QPushButton* button : widget.findChildren<QPushButton*>()) button->setStyle(style);
}

void PlaceWindow(QWidget& window, const QRect& outer) {
    window.move(outer.topLeft());
    window.resize(outer.width() - FrameWidth, outer.height() - FrameHeight);
}

}  // namespace kvadrilon::qt
