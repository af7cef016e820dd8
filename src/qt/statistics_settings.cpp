#include "qt/statistics_settings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QThread>

#include "qt/settings.h"

namespace kvadrilon::qt {

namespace {

const QString Group = QStringLiteral("Statistics");
// More than the coarsest clock a file system stamps a change with.
constexpr int StampMilliseconds = 10;

GameStatistics Read(QSettings& settings) {
    settings.beginGroup(Group);
    SettingsValues values;
    for (const QString& key : settings.allKeys())
        values[key.toStdString()] = settings.value(key).toString().toStdString();
    settings.endGroup();
    return GameStatistics::FromSettings(values);
}

// Only the keys that changed are written: a key another window wrote
// meanwhile, and this one did not change, stays as that window left it.
void Write(QSettings& settings, const GameStatistics& before, const GameStatistics& after) {
    const SettingsValues old = before.ToSettings(), now = after.ToSettings();
    settings.beginGroup(Group);
    for (const QString& key : settings.allKeys())
        if (!now.count(key.toStdString())) settings.remove(key);
    for (const auto& [key, value] : now)
        if (const auto was = old.find(key); was == old.end() || was->second != value)
            settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings.endGroup();
}

// Reads the records as they are on disk, changes them and writes them back
// while no other window of the program does the same, so that two windows
// counting at once lose neither count.
template <typename Change>
void ChangeStatistics(const Change& change) {
    QSettings settings = ProgramSettings();
    QDir().mkpath(QFileInfo(settings.fileName()).absolutePath());
    QLockFile lock(settings.fileName() + QStringLiteral(".records-lock"));
    // Held for a moment only; one left by a window that was killed is old.
    lock.setStaleLockTime(5000);
    // A lock that cannot be had at all (a folder that cannot be written)
    // costs only the guard.
    lock.tryLock(10000);
    settings.sync();
    const GameStatistics before = Read(settings);
    GameStatistics after = before;
    change(after);
    Write(settings, before, after);
    settings.sync();
    // The settings know that another program changed the file by its time
    // stamp and size, and a time stamp is coarse: the lock is held until
    // the clock has passed this write's, so that the next write under it
    // cannot carry the same one and go unseen.
    const QDateTime written = QFileInfo(settings.fileName()).lastModified();
    for (int k = 0; k < 100 && QDateTime::currentDateTime() <= written.addMSecs(StampMilliseconds); ++k)
        QThread::msleep(1);
}

}  // namespace

GameStatistics StatisticsSetting() {
    QSettings settings = ProgramSettings();
    return Read(settings);
}

void SetStatisticsSetting(const GameStatistics& statistics) {
    ChangeStatistics([&](GameStatistics& records) { records = statistics; });
}

void StatisticsKeeper::RecordStarted(const StatisticsKey& key) {
    ChangeStatistics([&](GameStatistics& records) { records.GameStarted(key); });
}

void StatisticsKeeper::RecordFinished(const StatisticsKey& key, const FinishedGame& game) {
    ChangeStatistics([&](GameStatistics& records) { records.GameFinished(key, game); });
}

}  // namespace kvadrilon::qt
