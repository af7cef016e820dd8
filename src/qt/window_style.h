// What both windows share: the font, and placing a window by its outer frame.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace kvadrilon::qt {

// "MS Sans Serif" 8 pt (11 pixels high); a sans-serif face where it is missing.
QFont WindowFont();

// Window decorations are assumed to be a 4-pixel border and a 19-pixel title
// bar, so a window placed with `outer` occupies about that much of the screen.
// The keyboard focus drawn plainly on the window's buttons: a frame two
// pixels wide in the text's colour inside the button, where the desktop
// style's own hint is a faint tint.  For the widget's buttons as they are.
void ShowFocusClearly(QWidget& widget);

inline constexpr int FrameWidth = 8;
inline constexpr int FrameHeight = 27;
void PlaceWindow(QWidget& window, const QRect& outer);

}  // namespace kvadrilon::qt
