/*
 * Reads and writes single values of the settings file through short-lived QSettings objects.
 * Nothing is cached here, so a reader gets what a setter stored before it, and a value that is
 * missing gives the default or nothing.
 */
#include "qt/settings.h"

#include <QSettings>
#include <QString>

#include "model/neighbourhood.h"

namespace kvadrilon::qt {

// QSettings cannot be copied; the object is built directly in the caller's place, which works only
// while this returns a temporary.
QSettings ProgramSettings() { return QSettings(QStringLiteral("Kvadrilon"), QStringLiteral("kvadrilon")); }

int SearchThreadsSetting() {
    bool ok = false;
    // Text that is no number clears ok; it gives 0, as do -3 and 1025.
    const int threads = ProgramSettings().value(QStringLiteral("SearchThreads"), 0).toInt(&ok);
    // More threads than any machine has gain nothing and cost memory.
    return ok && threads > 0 && threads <= 1024 ? threads : 0;
}

bool CheckSolvabilitySetting() { return ProgramSettings().value(QStringLiteral("CheckSolvability"), true).toBool(); }

void SetCheckSolvabilitySetting(bool on) { ProgramSettings().setValue(QStringLiteral("CheckSolvability"), on); }

bool AskBeforeLongEvaluationSetting() {
    return ProgramSettings().value(QStringLiteral("AskBeforeLongEvaluation"), true).toBool();
}

void SetAskBeforeLongEvaluationSetting(bool on) {
    ProgramSettings().setValue(QStringLiteral("AskBeforeLongEvaluation"), on);
}

bool ReportEvaluationEndSetting() {
    return ProgramSettings().value(QStringLiteral("ReportEvaluationEnd"), true).toBool();
}

void SetReportEvaluationEndSetting(bool on) { ProgramSettings().setValue(QStringLiteral("ReportEvaluationEnd"), on); }

bool LegibleDigitsSetting() { return ProgramSettings().value(QStringLiteral("LegibleDigits"), false).toBool(); }

void SetLegibleDigitsSetting(bool on) { ProgramSettings().setValue(QStringLiteral("LegibleDigits"), on); }

std::optional<NeighbourhoodType> NeighbourhoodSetting() {
    bool ok = false;
    // No default is given on purpose of the check below: a missing key yields an invalid value,
    // for which toInt clears ok.
    const int key = ProgramSettings().value(QStringLiteral("Neighbourhood")).toInt(&ok);
    if (!ok) return std::nullopt;
    return TypeOfKey(key);
}

void SetNeighbourhoodSetting(NeighbourhoodType type) {
    ProgramSettings().setValue(QStringLiteral("Neighbourhood"), KeyOf(type));
}

std::optional<QPoint> WindowPositionSetting() {
    const QVariant value = ProgramSettings().value(QStringLiteral("WindowPosition"));
    // A missing key ends here too, as an invalid value converts to nothing.
    if (!value.canConvert<QPoint>()) return std::nullopt;
    // Far beyond any screen, and far enough from the largest int that the
    // window's size can be added to it.
    constexpr int farthest = 1 << 20;
    const QPoint place = value.toPoint();
    // Negative places are kept, since a screen may lie left of or above the main one. The bound is
    // 1048576 either way and is itself still accepted.
    if (place.x() < -farthest || place.x() > farthest || place.y() < -farthest || place.y() > farthest)
        return std::nullopt;
    return place;
}

void SetWindowPositionSetting(const QPoint& position) {
    ProgramSettings().setValue(QStringLiteral("WindowPosition"), position);
}

}  // namespace kvadrilon::qt
