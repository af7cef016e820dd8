// One of the three 240 by 240 images of the main window, shown from its
// canvas.  A canvas pixel is one screen pixel; on a high-density screen it is
// scaled by a whole number without smoothing, so cells and glyphs stay sharp.
#pragma once

#include <QImage>
#include <QWidget>

#include "toolkit/canvas.h"

namespace kvadrilon::qt {

// The canvas as a Qt image (COLORREF 0x00BBGGRR becomes 0xFFRRGGBB).
QImage CanvasImage(const TCanvas& canvas);

class ImageView : public QWidget {
    Q_OBJECT
public:
    ImageView(const TCanvas& canvas, QWidget* parent);

    QSize sizeHint() const override { return {TCanvas::Width, TCanvas::Height}; }

signals:
    // A mouse button went down on canvas pixel (x, y), 0..239 each.
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click is one more ordinary press.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Device pixels per canvas pixel: the device's ratio rounded down, at least 1.
    static int PixelScale(qreal ratio);

    const TCanvas& canvas_;
};

}  // namespace kvadrilon::qt
