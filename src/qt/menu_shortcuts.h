// Menu shortcuts: the toolkit's codes as Qt key sequences, and a guard that
// lets them win over a text box's own keys (the depth box would otherwise
// take Ctrl+X as "cut").
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

namespace kvadrilon::qt {

// Key code (F1 = 112 ... F12 = 123, Pause = 19, Esc = 27, letters and digits as their upper-case
// characters) plus 8192 for Shift, 16384 for Ctrl and 32768 for Alt; 0 is no
// shortcut.
QKeySequence ShortCutKeySequence(int shortCut);

class MenuShortcutGuard : public QObject {
    Q_OBJECT
public:
    MenuShortcutGuard(QList<QKeySequence> shortcuts, QObject* parent);

    void SetShortcuts(QList<QKeySequence> shortcuts) { shortcuts_ = std::move(shortcuts); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QKeySequence> shortcuts_;
};

}  // namespace kvadrilon::qt
