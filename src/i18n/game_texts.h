// The game's texts in the interface's language.
//
// The game control, the engine and the position files write their texts in
// Russian, which stays the source language: the control knows nothing of
// translations.  This table is where the window turns those texts into the
// language in force: fixed texts are looked up as they stand, composed texts
// ("Отменено: 213 на 3:5") are recognised by their pattern and rebuilt from
// the translated pattern with the same numbers and cells.  Under the Russian
// interface every text passes unchanged.
#pragma once

#include <QString>
#include <string>

namespace kvadrilon::i18n {

// The translation context of every game text in the .ts files.
inline constexpr char GameTextContext[] = "Game";

QString GameText(const std::string& russian);
QString GameText(const QString& russian);

// Forgets the texts translated so far; called when the language changes.
void ForgetGameTexts();

}  // namespace kvadrilon::i18n
