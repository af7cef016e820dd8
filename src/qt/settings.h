// The program's settings file (~/.config/Kvadrilon/kvadrilon.conf): what the
// window reads of it besides the position folder.
#pragma once

#include <QPoint>
#include <QSettings>
#include <optional>

#include "model/neighbourhood.h"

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

// "LegibleDigits": «Чёткие цифры», black or white digits with wide strokes
// (off by default).
bool LegibleDigitsSetting();
void SetLegibleDigitsSetting(bool on);

// "Neighbourhood": the type chosen last, 4, 6 or 8; empty when none was
// kept or the value is no type.
std::optional<NeighbourhoodType> NeighbourhoodSetting();
void SetNeighbourhoodSetting(NeighbourhoodType type);

// "WindowPosition": where the main window stood when the game was left; none
// for a place far off any screen.
std::optional<QPoint> WindowPositionSetting();
void SetWindowPositionSetting(const QPoint& position);

}  // namespace kvadrilon::qt
