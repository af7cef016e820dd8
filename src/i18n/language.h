// The interface's language: Russian, the game's own and the source of every
// text, or a language that translations/kvadrilon_<code>.ts brings (English
// among them).  The system's language decides (Russian for a Russian locale,
// the locale's language where a translation exists, English otherwise)
// unless the player chose one in the menu, which the settings file keeps, or
// the command line names one for a run.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kvadrilon::i18n {

class Language {
public:
    static const Language Russian;
    static const Language English;

    explicit Language(QString code) : code_(std::move(code)) {}
    // "ru", "en", ...
    const QString& Code() const { return code_; }
    bool operator==(const Language& other) const { return code_ == other.code_; }
    bool operator!=(const Language& other) const { return code_ != other.code_; }

private:
    QString code_;
};

inline const Language Language::Russian{QStringLiteral("ru")};
inline const Language Language::English{QStringLiteral("en")};

Language CurrentLanguage();
// Loads the language's translations application-wide; every widget receives
// a LanguageChange event and retranslates itself.  With toolkitTexts the
// toolkit's own texts (the file dialogs) follow too; the command line keeps
// its parser's messages as they are.
void SetLanguage(const Language& language, bool toolkitTexts = true);

// Russian and every language whose translation the program carries.
QStringList AvailableLanguages();
// The language's own name, as a menu shows it: "Русский", "English", "Deutsch".
QString LanguageName(const Language& language);
// A code of AvailableLanguages(); nothing for anything else.
std::optional<Language> ParseLanguage(const QString& code);
QString LanguageCode(const Language& language);
Language SystemLanguage();
// "Language" in the settings file: the player's choice, if any.
std::optional<Language> LanguageSetting();
void SetLanguageSetting(const Language& language);
// The language a program starts in: the command line's, else the setting's,
// else the system's.
Language StartLanguage(const std::optional<Language>& commandLine);

}  // namespace kvadrilon::i18n
