#include "qt/image_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kvadrilon::qt {

QImage CanvasImage(const TCanvas& canvas) {
    QImage image(TCanvas::Width, TCanvas::Height, QImage::Format_RGB32);
    for (int y = 0; y < TCanvas::Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < TCanvas::Width; ++x) {
            const TColor c = canvas.Pixel(x, y);
            line[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
    }
    return image;
}

ImageView::ImageView(const TCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setFixedSize(TCanvas::Width, TCanvas::Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int ImageView::PixelScale(qreal ratio) {
    return std::max(1, static_cast<int>(std::floor(ratio + 1e-6)));
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const int scale = PixelScale(ratio);
    QImage image = CanvasImage(canvas_);
    if (scale > 1) image = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The painter maps logical to device pixels by `ratio`; telling the image
    // the same ratio makes it land one image pixel per device pixel.
    image.setDevicePixelRatio(ratio);
    if (!qFuzzyCompare(ratio, static_cast<qreal>(scale))) painter.fillRect(rect(), Qt::white);
    painter.drawImage(QPointF(0, 0), image);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    const qreal perPixel = static_cast<qreal>(PixelScale(devicePixelRatioF())) / devicePixelRatioF();
    const QPointF p = event->position();
    const int x = static_cast<int>(std::floor(p.x() / perPixel));
    const int y = static_cast<int>(std::floor(p.y() / perPixel));
    event->accept();
    // A press on the blank margin of a fractional scale is no click on a cell.
    if (x < 0 || y < 0 || x >= TCanvas::Width || y >= TCanvas::Height) return;
    emit pressed(event->button(), event->modifiers(), x, y);
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace kvadrilon::qt
