#include "qt/settings.h"

#include <QSettings>
#include <QString>

namespace kvadrilon::qt {

namespace {

QSettings ProgramSettings() { return QSettings(QStringLiteral("Kvadrilon"), QStringLiteral("kvadrilon")); }

}  // namespace

int SearchThreadsSetting() {
    bool ok = false;
    const int threads = ProgramSettings().value(QStringLiteral("SearchThreads"), 0).toInt(&ok);
    // More threads than any machine has gain nothing and cost memory.
    return ok && threads > 0 && threads <= 1024 ? threads : 0;
}

bool CheckSolvabilitySetting() { return ProgramSettings().value(QStringLiteral("CheckSolvability"), true).toBool(); }

void SetCheckSolvabilitySetting(bool on) { ProgramSettings().setValue(QStringLiteral("CheckSolvability"), on); }

}  // namespace kvadrilon::qt
