#include "i18n/game_texts.h"

#include <QCoreApplication>

#include "messages/message_texts.h"
#include "i18n/language.h"

namespace kvadrilon::i18n {

namespace {

// The window's own fixed texts, its captions and hints, listed for the
// translation tools; the captions of the menus and commands are listed in
// form/commands.cpp, the game's messages in messages/message_texts.cpp.
[[maybe_unused]] const char* const FixedTexts[] = {
    // the window and its labels
    QT_TRANSLATE_NOOP("Game", "\"Квадрилон\"v1.0"),
    QT_TRANSLATE_NOOP("Game", "Указаная позиция"),
    QT_TRANSLATE_NOOP("Game", "Номер взятой фишки"),
    QT_TRANSLATE_NOOP("Game", "Глубина просчета"),
    QT_TRANSLATE_NOOP("Game", "Оценка хода"),
    QT_TRANSLATE_NOOP("Game", "Окно подсказки"),
    QT_TRANSLATE_NOOP("Game", "Количество вариантов:"),
    QT_TRANSLATE_NOOP("Game", "Прогресс оценки"),
    QT_TRANSLATE_NOOP("Game", "Прервать поиск"),
    // hover hints
    QT_TRANSLATE_NOOP("Game", "Здесь показывается режим в котором в данный момент находится программа"),
    QT_TRANSLATE_NOOP("Game", "Здесь выводится результат от действия оценки"),
    QT_TRANSLATE_NOOP("Game", "Здесь показывается сколько в последней оценке было цепочек данной длинны"),
    QT_TRANSLATE_NOOP("Game", "Здесь можно изменить длинну цепочки при просчете оценки"),
    QT_TRANSLATE_NOOP("Game", "Производит просчет на несколько ходов"),
    QT_TRANSLATE_NOOP("Game", "При нажатии на пустое поле показывает какие фишки можно поставить на выбранную клетку"),
    QT_TRANSLATE_NOOP("Game", "Переводит в режим удаления и при нажатии на клетку удаляят фишку"),
    QT_TRANSLATE_NOOP("Game", "Переводит в режим хода"),
    QT_TRANSLATE_NOOP("Game", "Производит ход в соответствии с цепочкой просчитанной оценкой"),
    QT_TRANSLATE_NOOP("Game", "Позиционные файлы *.Pos"),
};

}  // namespace

// When no installed translator knows the key, translate returns the key itself, which is how a
// number or a file name comes through unchanged.
QString GameText(const QString& russian) {
    // The source texts are the Russian interface, exactly as they stand.
    if (CurrentLanguage() == Language::Russian || russian.isEmpty()) return russian;
    // translate reads its source text as UTF-8, and constData points into this array, so it has to
    // live through the call.
    const QByteArray key = russian.toUtf8();
    return QCoreApplication::translate(GameTextContext, key.constData());
}

// The conversion to QString selects the overload above; fromStdString expects UTF-8.
QString GameText(const std::string& russian) { return GameText(QString::fromStdString(russian)); }

// The translation is looked up first and filled afterwards, because a sentence that already holds
// its arguments would match no key.
QString GameText(const GameMessage& message) {
    if (CurrentLanguage() == Language::Russian) return QString::fromStdString(RussianText(message));
    const MessageText& text = TextOf(message.Id);
    // An id without a source text falls back to its finished Russian sentence, looked up like a
    // fixed text; without a translation it stays Russian.
    if (text.Source == nullptr) return GameText(RussianText(message));
    // Qt takes -1 as "no number": %n is then left alone and no plural form is chosen. A count of 3
    // puts 3 in place of %n and selects the form the language uses for 3.
    const int count = message.Count ? static_cast<int>(*message.Count) : -1;
    const QString translated = QCoreApplication::translate(GameTextContext, text.Source, nullptr, count);
    return QString::fromStdString(FillArguments(translated.toStdString(), message));
}

}  // namespace kvadrilon::i18n
