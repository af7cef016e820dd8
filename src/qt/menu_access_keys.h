// Keyboard access to the menus, as desktop programs have it: F10 opens the
// first menu, Alt reaches the menu bar, and every menu and item has an
// access key (Alt+letter on the bar, the letter in an open menu), shown
// underlined as the desktop's style shows them.  The game's captions carry
// no marks: the letters are chosen here, unique within each menu, for
// whatever language the captions are in.
#pragma once

#include <QSet>
#include <QStringList>

class QMenuBar;

namespace kvadrilon::qt {

// The captions of one menu with an access key marked ("&Файл"): each gets
// the first letter of its caption, else of one of its other words, else its
// first consonant, else any letter or digit, that no caption before it in
// the menu has taken; a caption with nothing left keeps no mark.  A literal
// '&' is doubled.
QStringList MarkAccessKeys(const QStringList& captions);
// The same with the letters `taken` (lower case) already in use elsewhere in
// the window, such as the menu bar's.
QStringList MarkAccessKeys(const QStringList& captions, QSet<QChar> taken);

// The access letters (lower case) of marked texts.
QSet<QChar> AccessLetters(const QStringList& marked);

// Marks every menu and item of the bar and keeps them marked while captions
// change and items come and go; adds F10 to the bar's window.
void GiveMenusAccessKeys(QMenuBar& bar);

}  // namespace kvadrilon::qt
