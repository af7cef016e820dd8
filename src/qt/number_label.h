// The variant count beside its title: a number that would run past the
// window's edge there goes whole, on one line, under the title instead, so
// that no digit is cut off or split from the others.
#pragma once

#include <QLabel>
#include <QPoint>

namespace kvadrilon::qt {

class NumberLabel : public QLabel {
    Q_OBJECT
public:
    // Stands at `beside` while its text ends before `rightEdge`, at `below`
    // otherwise.
    NumberLabel(QPoint beside, QPoint below, int rightEdge, QWidget* parent);

protected:
    // The text's width is known once the label has been fitted to it.
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Place();

    QPoint beside_, below_;
    int rightEdge_;
};

}  // namespace kvadrilon::qt
