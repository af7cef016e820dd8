/*
 * Holds the language in force with the translators that serve it, lists the languages found in the
 * resources and picks one for the start. StartLanguage only chooses; nothing changes on screen
 * until SetLanguage receives the result. Storing the player's choice is likewise separate from
 * switching to it. The state lies in plain file-level variables without a lock, so calls belong on
 * one thread.
 */
#include "i18n/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "i18n/game_texts.h"

namespace kvadrilon::i18n {

namespace {

Language current = Language::Russian;
const QString ResourceFolder = QStringLiteral(":/i18n");
// installTranslator does not take ownership, so these pointers keep the installed translators
// alive.
std::unique_ptr<QTranslator> gameTranslator;
std::unique_ptr<QTranslator> toolkitTranslator;

QSettings ProgramSettings() { return QSettings(QStringLiteral("Kvadrilon"), QStringLiteral("kvadrilon")); }

// Leaves an empty pointer alone, so the first SetLanguage has nothing to undo.
void Remove(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

Language CurrentLanguage() { return current; }

// The new language is recorded before any translator changes, because removing or installing one
// sends LanguageChange, and a handler that asks CurrentLanguage must already get the new answer.
void SetLanguage(const Language& language, bool toolkitTexts) {
    current = language;
    Remove(gameTranslator);
    Remove(toolkitTranslator);
    // The toolkit's own texts (the file dialogs) follow the interface; its
    // source language is English, the game's is Russian.
    auto toolkit = std::make_unique<QTranslator>();
    // The load is tried only for Russian with toolkitTexts; if it fails, the toolkit's texts stay
    // English and the unused translator is freed on return.
    if (language == Language::Russian && toolkitTexts &&
        toolkit->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        toolkitTranslator = std::move(toolkit);
        QCoreApplication::installTranslator(toolkitTranslator.get());
    }
    if (language != Language::Russian) {
        auto game = std::make_unique<QTranslator>();
        // For "en" the path is :/i18n/kvadrilon_en.qm. After a failed load the language still
        // counts as current, and lookups return their source text.
        if (game->load(QStringLiteral("%1/kvadrilon_%2.qm").arg(ResourceFolder, LanguageCode(language)))) {
            gameTranslator = std::move(game);
            QCoreApplication::installTranslator(gameTranslator.get());
        }
    }
    // Without any translator to install or remove, no LanguageChange event
    // would reach the widgets.
    if (!gameTranslator && !toolkitTranslator && QCoreApplication::instance()) {
        // sendEvent delivers before it returns, so an event on the stack is enough.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

QStringList AvailableLanguages() {
    // Russian is the source language and needs no translation file, so it is entered by hand.
    QStringList codes{Language::Russian.Code()};
    const QStringList files =
        QDir(ResourceFolder).entryList({QStringLiteral("kvadrilon_*.qm")}, QDir::Files, QDir::Name);
    // The prefix has 10 characters and the suffix 3: kvadrilon_en.qm has 15, so 15 - 13 = 2
    // characters from position 10 give "en".
    for (const QString& file : files) codes << file.mid(10, file.size() - 13);  // kvadrilon_<code>.qm
    return codes;
}

QString LanguageName(const Language& language) {
    if (language == Language::Russian) return QStringLiteral("Русский");
    if (language == Language::English) return QStringLiteral("English");
    QString name = QLocale(language.Code()).nativeLanguageName();
    // Some languages write their own name in lower case, so "français" becomes "Français".
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name.isEmpty() ? language.Code() : name;
}

// The comparison is exact and case-sensitive: "EN" gives nothing where "en" is listed.
std::optional<Language> ParseLanguage(const QString& code) {
    if (!AvailableLanguages().contains(code)) return std::nullopt;
    return Language(code);
}

QString LanguageCode(const Language& language) { return language.Code(); }

Language SystemLanguage() {
    // Only the language counts, not the region: a de_AT system gives "de".
    const QString code = QLocale::languageToCode(QLocale::system().language(), QLocale::ISO639Part1);
    if (AvailableLanguages().contains(code)) return Language(code);
    return Language::English;
}

// A stored code passes through ParseLanguage, so one whose translation is no longer carried counts
// as no choice.
std::optional<Language> LanguageSetting() {
    return ParseLanguage(ProgramSettings().value(QStringLiteral("Language")).toString());
}

void SetLanguageSetting(const Language& language) {
    ProgramSettings().setValue(QStringLiteral("Language"), LanguageCode(language));
}

Language StartLanguage(const std::optional<Language>& commandLine) {
    if (commandLine) return *commandLine;
    if (const std::optional<Language> chosen = LanguageSetting()) return *chosen;
    return SystemLanguage();
}

}  // namespace kvadrilon::i18n
