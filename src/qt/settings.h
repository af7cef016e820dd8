// The program's settings file (~/.config/Kvadrilon/kvadrilon.conf): what the
// window reads of it besides the position folder.
#pragma once

#include <QSettings>

namespace kvadrilon::qt {

// The settings file itself, for the parts of the window that keep more than
// a value in it.
QSettings ProgramSettings();

// "SearchThreads": how many threads an evaluation uses, 0 (the default) for
// every hardware thread; a value that is no count reads as 0.
int SearchThreadsSetting();

// "CheckSolvability": whether the window checks after every change of the
// position that it can still be completed (on by default).
bool CheckSolvabilitySetting();
void SetCheckSolvabilitySetting(bool on);

// "AskBeforeLongEvaluation", "ReportEvaluationEnd": the two choices of
// "Опции" about a long search (both on by default).
bool AskBeforeLongEvaluationSetting();
void SetAskBeforeLongEvaluationSetting(bool on);
bool ReportEvaluationEndSetting();
void SetReportEvaluationEndSetting(bool on);

}  // namespace kvadrilon::qt
