#include "i18n/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "i18n/game_texts.h"

namespace kvadrilon::i18n {

namespace {

Language current = Language::Russian;
std::unique_ptr<QTranslator> gameTranslator;
std::unique_ptr<QTranslator> toolkitTranslator;

QSettings ProgramSettings() { return QSettings(QStringLiteral("Kvadrilon"), QStringLiteral("kvadrilon")); }

void Remove(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

Language CurrentLanguage() { return current; }

void SetLanguage(Language language, bool toolkitTexts) {
    current = language;
    ForgetGameTexts();
    Remove(gameTranslator);
    Remove(toolkitTranslator);
    // The toolkit's own texts (the file dialogs) follow the interface; its
    // source language is English, the game's is Russian.
    auto toolkit = std::make_unique<QTranslator>();
    if (language == Language::Russian && toolkitTexts &&
        toolkit->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        toolkitTranslator = std::move(toolkit);
        QCoreApplication::installTranslator(toolkitTranslator.get());
    }
    if (language != Language::Russian) {
        auto game = std::make_unique<QTranslator>();
        if (game->load(QStringLiteral(":/i18n/kvadrilon_%1.qm").arg(LanguageCode(language)))) {
            gameTranslator = std::move(game);
            QCoreApplication::installTranslator(gameTranslator.get());
        }
    }
    // Without any translator to install or remove, no LanguageChange event
    // would reach the widgets.
    if (!gameTranslator && !toolkitTranslator && QCoreApplication::instance()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

std::optional<Language> ParseLanguage(const QString& code) {
    if (code == QLatin1String("ru")) return Language::Russian;
    if (code == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language) {
    return language == Language::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

Language SystemLanguage() {
    return QLocale::system().language() == QLocale::Russian ? Language::Russian : Language::English;
}

std::optional<Language> LanguageSetting() {
    return ParseLanguage(ProgramSettings().value(QStringLiteral("Language")).toString());
}

void SetLanguageSetting(Language language) {
    ProgramSettings().setValue(QStringLiteral("Language"), LanguageCode(language));
}

Language StartLanguage(const std::optional<Language>& commandLine) {
    if (commandLine) return *commandLine;
    if (const std::optional<Language> chosen = LanguageSetting()) return *chosen;
    return SystemLanguage();
}

}  // namespace kvadrilon::i18n
