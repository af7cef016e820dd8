// One of the three 240 by 240 images of the main window, shown from its
// canvas.  A canvas pixel is one screen pixel; on a high-density screen it is
// scaled by a whole number without smoothing, so cells and glyphs stay sharp.
//
// The image also plays from the keyboard: it has a cursor cell, moved by the
// arrow keys and by clicks, and Enter or Space press the cursor cell as the
// left mouse button would; Delete asks to strike the cursor cell out.  The cursor is drawn over the canvas, never into
// it, and only while the image has the keyboard focus and is being played
// from the keyboard: reached with Tab or Shift+Tab, or a key pressed in it
// since the last mouse press.  A player using the mouse sees the canvas alone.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>

#include "image/canvas_image.h"
#include "toolkit/canvas.h"

namespace kvadrilon::qt {

// A mark the window draws over a cell of the image, never into the canvas.
// On the hint board a badge in the band below the digits: a tick (the chip
// keeps the game completable), a cross (it loses it) or three dots (not
// judged yet).  On the board a frame along the cell's edge: the move that
// lost the game.  None of them touches a digit.
enum class CellMark : std::uint8_t { None, Keeps, Kills, Waiting, LosingMove };

class ImageView : public QWidget {
    Q_OBJECT
public:
    ImageView(const TCanvas& canvas, QWidget* parent);

    QSize sizeHint() const override { return {TCanvas::Width, TCanvas::Height}; }
    // The cursor cell: column and row, 0..7 each.
    QPoint Cursor() const { return cursor_; }
    bool CursorShown() const { return hasFocus() && keyboardPlay_; }
    // Repaints when the canvas was drawn on since it was last shown.
    void Refresh();
    // The marks by place, column * 8 + row; repaints when they change.
    void SetMarks(const std::array<CellMark, 64>& marks);
    const std::array<CellMark, 64>& Marks() const { return marks_; }
    // The places struck out (bit place = column * 8 + row): each drawn
    // greyed with a thin slash that leaves its digits readable.
    void SetStruck(std::uint64_t places);
    std::uint64_t Struck() const { return struck_; }

signals:
    // A mouse button went down on canvas pixel (x, y), 0..239 each.
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // Delete at the cursor cell: the hint board strikes its candidate out
    // or brings it back, as its right button does.
    void strikePressed(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click is one more ordinary press.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Device pixels per canvas pixel: the device's ratio rounded down, at least 1.
    static int PixelScale(qreal ratio);
    void MoveCursor(int dx, int dy);
    void PaintMarks(QPainter& painter, qreal perPixel) const;
    void PaintStruck(QPainter& painter, qreal perPixel) const;

    const TCanvas& canvas_;
    QImage shown_;
    std::uint64_t shownVersion_ = ~std::uint64_t{0};
    int shownScale_ = 0;
    std::array<CellMark, 64> marks_{};
    std::uint64_t struck_ = 0;
    QPoint cursor_{0, 0};
    bool keyboardPlay_ = false;
};

}  // namespace kvadrilon::qt
