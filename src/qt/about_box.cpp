/*
 * Builds the caption and the rich text of a small information box and shows it. Both are put
 * together anew on every call, so they follow a change of language.
 */
#include "qt/about_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QtGlobal>

namespace kvadrilon::qt {

namespace {

// The "About" context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and
// the Russian source text is shown.
QString Tr(const char* russian) { return QCoreApplication::translate("About", russian); }

}  // namespace

QString AboutCaption() { return Tr(QT_TRANSLATE_NOOP("About", "О программе")); }

QString AboutText() {
    // arg returns a new string, so this one template serves every paragraph.
    const QString paragraph = QStringLiteral("<p>%1</p>");
    return QStringLiteral("<h3>%1</h3>").arg(Tr(QT_TRANSLATE_NOOP("About", "Квадрилон"))) +
           paragraph.arg(Tr(QT_TRANSLATE_NOOP("About", "Версия %1")).arg(QStringLiteral(KV_VERSION))) +
           paragraph.arg(Tr(QT_TRANSLATE_NOOP("About",
                                              "Головоломка для одного игрока: разложите 64 фишки "
                                              "на доске 8 на 8 так, чтобы соседние были схожи."))) +
           paragraph.arg(Tr(QT_TRANSLATE_NOOP("About", "© 2026 Разработчики Квадрилона"))) +
           paragraph.arg(Tr(QT_TRANSLATE_NOOP("About", "Лицензия: GNU GPL версии 3 или любой более поздней."))) +
           // The Qt the program runs on, which may be newer than the one it was built with.
           paragraph.arg(Tr(QT_TRANSLATE_NOOP("About", "Работает на Qt %1.")).arg(QString::fromLatin1(qVersion())));
}

void ShowAboutBox(QWidget* parent) { QMessageBox::about(parent, AboutCaption(), AboutText()); }

}  // namespace kvadrilon::qt
