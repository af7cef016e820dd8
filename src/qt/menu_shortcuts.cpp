/*
 * Turns numeric shortcut codes into Qt key sequences, and stops a watched widget from claiming the
 * listed keys for itself.
 */
#include "qt/menu_shortcuts.h"

#include <QKeyEvent>

namespace kvadrilon::qt {

// The low byte is the key and the higher bits are modifiers: 16472 is 16384 + 88, so Ctrl+X. An
// unsupported key gives an empty sequence, whatever its modifiers.
QKeySequence ShortCutKeySequence(int shortCut) {
    const int key = shortCut & 0xFF;
    int qtKey = 0;
    if (key >= 112 && key <= 123) qtKey = Qt::Key_F1 + (key - 112);
    else if (key == 19) qtKey = Qt::Key_Pause;
    else if (key == 27) qtKey = Qt::Key_Escape;
    else if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) qtKey = key;
    else return {};
    int modifiers = 0;
    if (shortCut & 8192) modifiers |= Qt::SHIFT;
    if (shortCut & 16384) modifiers |= Qt::CTRL;
    if (shortCut & 32768) modifiers |= Qt::ALT;
    return QKeySequence(qtKey | modifiers);
}

MenuShortcutGuard::MenuShortcutGuard(QList<QKeySequence> shortcuts, QObject* parent)
    : QObject(parent), shortcuts_(std::move(shortcuts)) {}

bool MenuShortcutGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QKeySequence& shortcut : shortcuts_) {
            if (!shortcut.isEmpty() && shortcut.matches(pressed) == QKeySequence::ExactMatch) {
                // Left unaccepted, the key goes to the window's shortcuts.
                event->ignore();
                // Qt asks the focused widget through ShortcutOverride before it tries shortcuts.
                // Returning true keeps the event from the widget, which could accept it and so
                // receive the key as ordinary input.
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kvadrilon::qt
