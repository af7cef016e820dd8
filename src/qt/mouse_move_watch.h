// Calls back when the mouse moves over a widget, with no button held: what
// the hover-hint switches of the main window listen to.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace kvadrilon::qt {

class MouseMoveWatch : public QObject {
    Q_OBJECT
public:
    // Turns on mouse tracking of `widget`, so that moves arrive without a
    // pressed button.
    MouseMoveWatch(QWidget* widget, std::function<void()> moved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> moved_;
};

}  // namespace kvadrilon::qt
