/*
 * The box functions differ in icon, buttons and default button and share RunBox, which shows the
 * box modally and blocks until it is closed. RunBox returns the pressed button as a plain int, and
 * the callers turn that into nothing, a bool or a button value.
 */
#include "qt/message_boxes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <utility>

namespace kvadrilon::qt {

QString ApplicationTitle() { return QCoreApplication::translate("Window", "Квадрилон"); }

namespace {

// Texts from the game keep the line breaks of the window system they were
// written for.
QString BoxText(QString text) {
    // Each pair becomes one line break: "a\r\nb" turns into "a\nb". A lone "\r" or "\n" stays as
    // it is.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

int RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, ApplicationTitle(), BoxText(text), buttons, parent);
    // The interface is Russian whether or not the toolkit's translations are
    // installed.
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("Window", "OK")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("Window", "Отмена")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("Window", "Да")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("Window", "Нет")}};
    // button() returns null for a button the box was not given, so one table of captions serves
    // each combination of buttons.
    for (const auto& [button, caption] : captions)
        if (QAbstractButton* b = box.button(button)) b->setText(QCoreApplication::translate("Window", caption));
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
    // Closing the box with Escape or from its title bar counts as Cancel, so only OK gives true.
    return RunBox(parent, QMessageBox::Warning, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

bool AskQuestion(QWidget* parent, const QString& text, QMessageBox::StandardButton defaultButton) {
    // With no Cancel button, Qt takes No as the escape button, so closing the box counts as No,
    // whatever the default button is.
    return RunBox(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, defaultButton) ==
           QMessageBox::Yes;
}

QMessageBox::StandardButton AskYesNoCancel(QWidget* parent, const QString& text) {
    const int answer = RunBox(parent, QMessageBox::Question, text,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Only the two values that are known buttons are cast back from int.
    if (answer == QMessageBox::Yes || answer == QMessageBox::No)
        return static_cast<QMessageBox::StandardButton>(answer);
    return QMessageBox::Cancel;
}

}  // namespace kvadrilon::qt
