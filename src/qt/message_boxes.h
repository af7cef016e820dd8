// The program's modal boxes, each titled with the application's name.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace kvadrilon::qt {

QString ApplicationTitle();

// What a title bar takes besides its text: the window's icon and its
// buttons, with the desktop's margins.
inline constexpr int TitleBarRoom = 160;

// The standard error box that reports a failed command.
void ShowErrorBox(QWidget* parent, const QString& text);
// A plain message with an OK button.
void ShowMessageBox(QWidget* parent, const QString& text);
// A warning with OK and Cancel; true for OK.  "\r\n" in the text breaks lines.
bool ShowWarningBox(QWidget* parent, const QString& text);
// A question with Yes and No; true for Yes.  A question whose yes loses
// something makes No the default.
bool AskQuestion(QWidget* parent, const QString& text, QMessageBox::StandardButton defaultButton = QMessageBox::Yes);
// A question with Yes, No and Cancel: the button pressed (Cancel when the box
// is closed otherwise).
QMessageBox::StandardButton AskYesNoCancel(QWidget* parent, const QString& text);

}  // namespace kvadrilon::qt
