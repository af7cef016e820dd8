#include "qt/image_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/cell_size.h"

namespace kvadrilon::qt {

namespace {

// The marks' colours.  A badge is white with a black rim whatever the chip
// beneath, and its sign takes a colour that no chip of the hint board has
// (they run from red through the greens to the blues and white): a teal
// tick, a purple cross, grey dots.  The losing move's frame lies on the
// board, whose chips take every hue, so it is crimson between a white and
// a black line and shows on a red chip as on any other.
const QColor KeepsColour(0x00, 0x70, 0x80);
const QColor KillsColour(0x90, 0x00, 0xB0);
const QColor WaitingColour(0x70, 0x70, 0x70);
const QColor LosingMoveColour(0xC0, 0x00, 0x30);

// The band of a cell below its digits (which end at y = 16, a pixel up
// and left wider with the legible strokes), in canvas pixels from the
// cell's corner.
constexpr QRect BadgeBand(7, 19, 17, 9);
// A struck candidate: its colour washed towards a light grey, and a slash of
// mid grey one pixel thin, lighter than the black digits it crosses.
const QColor StruckGrey(0xD8, 0xD8, 0xD8);
const QColor StruckSlash(0x70, 0x70, 0x70);

}  // namespace

ImageView::ImageView(const TCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setFixedSize(TCanvas::Width, TCanvas::Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

int ImageView::PixelScale(qreal ratio) { return std::max(1, static_cast<int>(std::floor(ratio + 1e-6))); }

void ImageView::Refresh() {
    if (canvas_.Version() != shownVersion_) update();
}

void ImageView::SetMarks(const std::array<CellMark, 64>& marks) {
    if (marks == marks_) return;
    marks_ = marks;
    update();
}

void ImageView::PaintMarks(QPainter& painter, qreal perPixel) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int place = 0; place < 64; ++place) {
        const CellMark mark = marks_[place];
        if (mark == CellMark::None) continue;
        // In canvas pixels from here on.
        painter.save();
        painter.scale(perPixel, perPixel);
        painter.translate(CellSize * (place / 8), CellSize * (place % 8));
        if (mark == CellMark::LosingMove) {
            // Along the edge, outside the digits (x 4..24, y 4..16 with the
            // legible strokes): a white line, the colour, a black line, so
            // that a light or a dark chip beneath leaves one of them clear.
            painter.setBrush(Qt::NoBrush);
            const std::pair<QColor, qreal> lines[] = {{Qt::white, 1.5}, {LosingMoveColour, 2.5}, {Qt::black, 3.5}};
            for (const auto& [colour, inset] : lines) {
                painter.setPen(QPen(colour, 1));
                painter.drawRect(QRectF(inset, inset, CellSize - 2 * inset, CellSize - 2 * inset));
            }
            painter.restore();
            continue;
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(BadgeBand).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setBrush(Qt::NoBrush);
        const QPointF o = BadgeBand.topLeft();
        switch (mark) {
            case CellMark::Keeps:
                painter.setPen(QPen(KeepsColour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                painter.drawPolyline(QPolygonF{o + QPointF(5, 4.5), o + QPointF(7.5, 7), o + QPointF(12, 2.5)});
                break;
            case CellMark::Kills:
                painter.setPen(QPen(KillsColour, 2, Qt::SolidLine, Qt::SquareCap));
                painter.drawLine(o + QPointF(6, 2.5), o + QPointF(11, 6.5));
                painter.drawLine(o + QPointF(6, 6.5), o + QPointF(11, 2.5));
                break;
            default:
                painter.setPen(Qt::NoPen);
                painter.setBrush(WaitingColour);
                for (const int x : {4, 8, 12}) painter.drawRect(QRect(o.toPoint() + QPoint(x, 4), QSize(2, 2)));
                break;
        }
        painter.restore();
    }
    painter.restore();
}

void ImageView::SetStruck(std::uint64_t places) {
    if (places == struck_) return;
    struck_ = places;
    update();
}

void ImageView::PaintStruck(QPainter& painter, qreal perPixel) const {
    const int scale = shownScale_;
    for (int place = 0; place < 64; ++place) {
        if ((struck_ >> place & 1U) == 0) continue;
        // The cell's colour is washed towards grey; its black strokes (the
        // digits and the grid) are left as they are, so the digits stay as
        // sharp as elsewhere, on the darkest greens too.
        const QRect pixels(CellSize * (place / 8) * scale, CellSize * (place % 8) * scale, CellSize * scale,
                           CellSize * scale);
        QImage cell = shown_.copy(pixels).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < cell.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
            for (int x = 0; x < cell.width(); ++x) {
                const QRgb c = line[x];
                if ((c & 0xFFFFFF) == 0) continue;
                const auto wash = [](int v) { return (v * 3 + StruckGrey.red() * 7) / 10; };
                line[x] = qRgb(wash(qRed(c)), wash(qGreen(c)), wash(qBlue(c)));
            }
        }
        cell.setDevicePixelRatio(shown_.devicePixelRatio());
        const QPointF at(CellSize * (place / 8) * perPixel, CellSize * (place % 8) * perPixel);
        painter.drawImage(at, cell);
        painter.setPen(QPen(StruckSlash, perPixel));
        painter.drawLine(at + QPointF(4 * perPixel, 26 * perPixel), at + QPointF(26 * perPixel, 4 * perPixel));
    }
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const int scale = PixelScale(ratio);
    if (canvas_.Version() != shownVersion_ || scale != shownScale_) {
        shown_ = image::CanvasImage(canvas_);
        if (scale > 1) shown_ = shown_.scaled(shown_.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        shownVersion_ = canvas_.Version();
        shownScale_ = scale;
    }
    // The painter maps logical to device pixels by `ratio`; telling the image
    // the same ratio makes it land one image pixel per device pixel.
    shown_.setDevicePixelRatio(ratio);
    if (!qFuzzyCompare(ratio, static_cast<qreal>(scale))) painter.fillRect(rect(), Qt::white);
    painter.drawImage(QPointF(0, 0), shown_);
    const qreal perPixel = static_cast<qreal>(scale) / ratio;
    if (struck_ != 0) PaintStruck(painter, perPixel);
    PaintMarks(painter, perPixel);
    if (CursorShown()) {
        // A white line between two black ones, along the cell's edge: it
        // shows on every chip colour, the white and the near-black too, and
        // leaves the digits whole.
        painter.setBrush(Qt::NoBrush);
        const QRectF cell(CellSize * cursor_.x() * perPixel, CellSize * cursor_.y() * perPixel, CellSize * perPixel,
                          CellSize * perPixel);
        const QRectF edge = cell.adjusted(2.5 * perPixel, 2.5 * perPixel, -2.5 * perPixel, -2.5 * perPixel);
        painter.setPen(QPen(Qt::black, 3 * perPixel));
        painter.drawRect(edge);
        painter.setPen(QPen(Qt::white, 1 * perPixel));
        painter.drawRect(edge);
    }
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    const qreal perPixel = static_cast<qreal>(PixelScale(devicePixelRatioF())) / devicePixelRatioF();
    const QPointF p = event->position();
    const int x = static_cast<int>(std::floor(p.x() / perPixel));
    const int y = static_cast<int>(std::floor(p.y() / perPixel));
    event->accept();
    // A press on the blank margin of a fractional scale is no click on a cell.
    if (x < 0 || y < 0 || x >= TCanvas::Width || y >= TCanvas::Height) return;
    cursor_ = QPoint(x / CellSize, y / CellSize);
    keyboardPlay_ = false;
    update();
    emit pressed(event->button(), event->modifiers(), x, y);
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ImageView::MoveCursor(int dx, int dy) {
    cursor_ = QPoint(std::clamp(cursor_.x() + dx, 0, 7), std::clamp(cursor_.y() + dy, 0, 7));
    update();
}

void ImageView::keyPressEvent(QKeyEvent* event) {
    const bool wasShown = keyboardPlay_;
    switch (event->key()) {
        case Qt::Key_Left: MoveCursor(-1, 0); break;
        case Qt::Key_Right: MoveCursor(1, 0); break;
        case Qt::Key_Up: MoveCursor(0, -1); break;
        case Qt::Key_Down: MoveCursor(0, 1); break;
        case Qt::Key_Delete:
            if (event->isAutoRepeat()) break;
            emit strikePressed(CellSize * cursor_.x() + CellSize / 2, CellSize * cursor_.y() + CellSize / 2);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (event->isAutoRepeat()) break;
            emit pressed(Qt::LeftButton, Qt::NoModifier, CellSize * cursor_.x() + CellSize / 2,
                         CellSize * cursor_.y() + CellSize / 2);
            break;
        default: QWidget::keyPressEvent(event); return;
    }
    keyboardPlay_ = true;
    if (!wasShown) update();
    event->accept();
}

void ImageView::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) keyboardPlay_ = true;
    update();
    QWidget::focusInEvent(event);
}

void ImageView::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace kvadrilon::qt
