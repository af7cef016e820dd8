#include "qt/number_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace kvadrilon::qt {

namespace {

QTextOption WrapAnywhere() {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAnywhere);
    return option;
}

}  // namespace

NumberLabel::NumberLabel(int width, QWidget* parent) : QLabel(parent), width_(width) {}

QSize NumberLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    const int oneLine = metrics.horizontalAdvance(text());
    if (oneLine <= width_) return QLabel::sizeHint();
    const QRect needed = metrics.boundingRect(QRect(0, 0, width_, 10000), Qt::TextWrapAnywhere, text());
    return {width_, std::max(needed.height(), metrics.height())};
}

void NumberLabel::paintEvent(QPaintEvent* event) {
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(text()) <= width_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(rect()), text(), WrapAnywhere());
}

}  // namespace kvadrilon::qt
