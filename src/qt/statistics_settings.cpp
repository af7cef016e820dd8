/*
 * Carries the statistics between their settings group and GameStatistics as a map of string keys
 * and values. The keeper holds no state: each event reads the group, changes one record and
 * rewrites the group.
 */
#include "qt/statistics_settings.h"

#include <QString>
#include <QStringList>

#include "qt/settings.h"

namespace kvadrilon::qt {

namespace {

const QString Group = QStringLiteral("Statistics");

}  // namespace

GameStatistics StatisticsSetting() {
    QSettings settings = ProgramSettings();
    settings.beginGroup(Group);
    SettingsValues values;
    // allKeys() also lists keys of subgroups, as paths such as "a/b" relative to the group.
    for (const QString& key : settings.allKeys())
        values[key.toStdString()] = settings.value(key).toString().toStdString();
    return GameStatistics::FromSettings(values);
}

void SetStatisticsSetting(const GameStatistics& statistics) {
    QSettings settings = ProgramSettings();
    settings.beginGroup(Group);
    // An empty name removes everything in the current group, so this must stay after beginGroup();
    // outside a group it would clear all the program's settings.
    settings.remove(QString());
    for (const auto& [key, value] : statistics.ToSettings())
        settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
}

void StatisticsKeeper::RecordStarted(const StatisticsKey& key) {
    GameStatistics statistics = StatisticsSetting();
    statistics.GameStarted(key);
    SetStatisticsSetting(statistics);
}

void StatisticsKeeper::RecordFinished(const StatisticsKey& key, const FinishedGame& game) {
    GameStatistics statistics = StatisticsSetting();
    statistics.GameFinished(key, game);
    SetStatisticsSetting(statistics);
}

}  // namespace kvadrilon::qt
