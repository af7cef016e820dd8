/*
 * Shows the game's modal boxes under one title. The public functions differ in icon, buttons and
 * the answer that counts as true, and all go through RunBox, which adapts the text and waits in
 * exec until the player has answered.
 */
#include "ui/qt/message_boxes.h"

#include <QMessageBox>

namespace kvadrilon::qt {

QString ApplicationTitle() { return QStringLiteral("Квадрилон"); }

namespace {

// Texts from the game keep the line breaks of the window system they were
// written for.
QString BoxText(QString text) {
    // Works on its own copy of the text, so the caller's string keeps its line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

int RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, ApplicationTitle(), BoxText(text), buttons, parent);
    // The default button is the one that Enter presses.
    box.setDefaultButton(defaultButton);
    return box.exec();
}

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& text) {
    RunBox(parent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

void ShowMessageBox(QWidget* parent, const QString& text) {
    RunBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool ShowWarningBox(QWidget* parent, const QString& text) {
    // Escape or closing the box gives Cancel in Qt, hence false.
    return RunBox(parent, QMessageBox::Warning, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

bool AskQuestion(QWidget* parent, const QString& text) {
    // With Yes and No, Qt takes No as the escape button, so closing the box also returns false.
    return RunBox(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

}  // namespace kvadrilon::qt
