/*
 * Filters one widget's events and calls a function on each mouse move, passing the event on.
 */
#include "qt/mouse_move_watch.h"

#include <QEvent>
#include <QWidget>

namespace kvadrilon::qt {

// The widget is the parent, so the watch is deleted with it.
MouseMoveWatch::MouseMoveWatch(QWidget* widget, std::function<void()> moved)
    : QObject(widget), moved_(std::move(moved)) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool MouseMoveWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) moved_();
    return QObject::eventFilter(watched, event);
}

}  // namespace kvadrilon::qt
