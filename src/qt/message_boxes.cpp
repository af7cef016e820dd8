#include "qt/message_boxes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <utility>

#include "qt/menu_access_keys.h"
#include "qt/window_style.h"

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

// The buttons' captions are set once the box is shown, since the box sets
// some of its standard buttons' texts again as it comes up.
class GameBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // The interface is Russian whether or not the toolkit's translations
        // are installed.
        const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
            {QMessageBox::Ok, QT_TRANSLATE_NOOP("Window", "OK")},
            {QMessageBox::Cancel, QT_TRANSLATE_NOOP("Window", "Отмена")},
            {QMessageBox::Yes, QT_TRANSLATE_NOOP("Window", "Да")},
            {QMessageBox::No, QT_TRANSLATE_NOOP("Window", "Нет")}};
        // Each button with an access key of its own, in the language in force.
        QList<QAbstractButton*> shown;
        QStringList texts;
        for (const auto& [button, caption] : captions)
            if (QAbstractButton* b = this->button(button)) {
                shown << b;
                texts << QCoreApplication::translate("Window", caption);
            }
        const QStringList marked = MarkAccessKeys(texts);
        for (qsizetype k = 0; k < shown.size(); ++k) shown[k]->setText(marked[k]);
    }
};

// A short text makes a narrow box, whose title bar would then cut the
// program's name («Ква…он»): the box is kept as wide as its title needs,
// with room for the title bar's icon and buttons.
void KeepTitleWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont title = box.font();
    title.setBold(true);
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + TitleBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton) {
    GameBox box(icon, ApplicationTitle(), BoxText(text), buttons, parent);
    KeepTitleWhole(box);
    box.setDefaultButton(defaultButton);
    ShowFocusClearly(box);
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
