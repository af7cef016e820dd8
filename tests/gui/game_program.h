// The built game started as a player starts it, watched until its standard
// error says what a test waits for.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <functional>

namespace kvadrilon::testing {

struct GameProgramReport {
    QByteArray error;       // its standard error up to then
    bool reported = false;  // the awaited text came, or the program ended
    bool running = false;   // it was still running then
};

// Runs KV_GAME_PROGRAM offscreen with the arguments and the environment
// given on top of this run's, until `awaited` shows on its standard error or
// it ends; then it is killed.
// inChild runs in the child before the program starts (a limit to set).
inline GameProgramReport RunGameUntilItReports(const QStringList& arguments, const QProcessEnvironment& extra,
                                               const QByteArray& awaited, const std::function<void()>& inChild = {}) {
    QProcess program;
    if (inChild) program.setChildProcessModifier(inChild);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(extra);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KV_GAME_PROGRAM), arguments);
    GameProgramReport report;
    if (!program.waitForStarted(30000)) return report;
    report.reported = QTest::qWaitFor(
        [&] {
            program.waitForReadyRead(100);
            report.error += program.readAllStandardError();
            return report.error.contains(awaited) || program.state() == QProcess::NotRunning;
        },
        60000);
    report.running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(30000);
    return report;
}

}  // namespace kvadrilon::testing
