// A label for a number that may be longer than the room to the window's right
// edge: the text stays the whole number, and what does not fit in the given
// width goes on to the next line, so every digit stays readable in place.
#pragma once

#include <QLabel>

namespace kvadrilon::qt {

class NumberLabel : public QLabel {
    Q_OBJECT
public:
    NumberLabel(int width, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int width_;
};

}  // namespace kvadrilon::qt
