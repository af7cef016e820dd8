/*
 * A label that picks one of two fixed positions by the width of its text, again at each resize and
 * show.
 */
#include "qt/number_label.h"

namespace kvadrilon::qt {

NumberLabel::NumberLabel(QPoint beside, QPoint below, int rightEdge, QWidget* parent)
    : QLabel(parent), beside_(beside), below_(below), rightEdge_(rightEdge) {
    // A number never breaks, not even between its digits.
    setWordWrap(false);
    move(beside_);
}

// With beside_ at x 200 and rightEdge_ 300, a width of 100 still fits and 101 goes below.
void NumberLabel::Place() { move(beside_.x() + sizeHint().width() <= rightEdge_ ? beside_ : below_); }

void NumberLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Place();
}

void NumberLabel::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    Place();
}

}  // namespace kvadrilon::qt
