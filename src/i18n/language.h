// The interface's language: Russian, the game's own, or English.  The
// system's language decides (Russian for a Russian locale, English for any
// other) unless the player chose one in the menu, which the settings file
// keeps, or the command line names one for a run.
#pragma once

#include <QString>
#include <optional>

namespace kvadrilon::i18n {

enum class Language { Russian, English };

Language CurrentLanguage();
// Loads the language's translations application-wide; every widget receives
// a LanguageChange event and retranslates itself.  With toolkitTexts the
// toolkit's own texts (the file dialogs) follow too; the command line keeps
// its parser's messages as they are.
void SetLanguage(Language language, bool toolkitTexts = true);

// "ru" or "en"; nothing for anything else.
std::optional<Language> ParseLanguage(const QString& code);
QString LanguageCode(Language language);
Language SystemLanguage();
// "Language" in the settings file: the player's choice, if any.
std::optional<Language> LanguageSetting();
void SetLanguageSetting(Language language);
// The language a program starts in: the command line's, else the setting's,
// else the system's.
Language StartLanguage(const std::optional<Language>& commandLine);

}  // namespace kvadrilon::i18n
