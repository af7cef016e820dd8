#include "i18n/game_texts.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "i18n/language.h"

namespace kvadrilon::i18n {

namespace {

// Every fixed text of the game: listed for lupdate, looked up as it stands.
[[maybe_unused]] const char* const FixedTexts[] = {
    // the window, its menus and controls
    QT_TRANSLATE_NOOP("Game", "\"Квадрилон\"v1.0"),
    QT_TRANSLATE_NOOP("Game", "Указаная позиция"),
    QT_TRANSLATE_NOOP("Game", "Номер взятой фишки"),
    QT_TRANSLATE_NOOP("Game", "Фишка не взята"),
    QT_TRANSLATE_NOOP("Game", "Глубина просчета"),
    QT_TRANSLATE_NOOP("Game", "Оценка хода"),
    QT_TRANSLATE_NOOP("Game", "Режим хода"),
    QT_TRANSLATE_NOOP("Game", "Режим  хода"),
    QT_TRANSLATE_NOOP("Game", "Режим удаления"),
    QT_TRANSLATE_NOOP("Game", "Режим подсказки"),
    QT_TRANSLATE_NOOP("Game", "Режим оценки"),
    QT_TRANSLATE_NOOP("Game", "Режим счёта"),
    QT_TRANSLATE_NOOP("Game", "Окно подсказки"),
    QT_TRANSLATE_NOOP("Game", "Количество вариантов:"),
    QT_TRANSLATE_NOOP("Game", "Прогресс оценки"),
    QT_TRANSLATE_NOOP("Game", "Ход"),
    QT_TRANSLATE_NOOP("Game", "Удаление"),
    QT_TRANSLATE_NOOP("Game", "Подсказка"),
    QT_TRANSLATE_NOOP("Game", "Оценка"),
    QT_TRANSLATE_NOOP("Game", "Сделать оценёный ход"),
    QT_TRANSLATE_NOOP("Game", "Прервать оценку"),
    QT_TRANSLATE_NOOP("Game", "Прервать поиск"),
    QT_TRANSLATE_NOOP("Game", "Файл"),
    QT_TRANSLATE_NOOP("Game", "Загрузка"),
    QT_TRANSLATE_NOOP("Game", "Запись"),
    QT_TRANSLATE_NOOP("Game", "Заново"),
    QT_TRANSLATE_NOOP("Game", "Выход"),
    QT_TRANSLATE_NOOP("Game", "Правка"),
    QT_TRANSLATE_NOOP("Game", "Отменить"),
    QT_TRANSLATE_NOOP("Game", "Повторить"),
    QT_TRANSLATE_NOOP("Game", "Вернуться к решаемой позиции"),
    QT_TRANSLATE_NOOP("Game", "Опции"),
    QT_TRANSLATE_NOOP("Game", "Тип соседства"),
    QT_TRANSLATE_NOOP("Game", "Анализ"),
    QT_TRANSLATE_NOOP("Game", "Найти решение"),
    QT_TRANSLATE_NOOP("Game", "Проверять решаемость"),
    QT_TRANSLATE_NOOP("Game", "Помощь"),
    QT_TRANSLATE_NOOP("Game", "Вызов инструкции к программе"),
    // hover hints
    QT_TRANSLATE_NOOP("Game", "Здесь показывается режим в котором в данный момент находится программа"),
    QT_TRANSLATE_NOOP("Game", "Здесь выводится результат от действия оценки"),
    QT_TRANSLATE_NOOP("Game", "Здесь показывается сколько в последней оценке было цепочек данной длинны"),
    QT_TRANSLATE_NOOP("Game", "Здесь можно изменить длинну цепочки при просчете оценки"),
    QT_TRANSLATE_NOOP("Game", "Производит просчет на несколько ходов"),
    QT_TRANSLATE_NOOP("Game",
                      "При нажатии на пустое поле показывает какие фишки можно поставить на выбранную клетку"),
    QT_TRANSLATE_NOOP("Game", "Переводит в режим удаления и при нажатии на клетку удаляят фишку"),
    QT_TRANSLATE_NOOP("Game", "Переводит в режим хода"),
    QT_TRANSLATE_NOOP("Game", "Производит ход в соответствии с цепочкой просчитанной оценкой"),
    // verdicts and messages
    QT_TRANSLATE_NOOP("Game", "Неправильный ход"),
    QT_TRANSLATE_NOOP("Game", "Сделайте первый ход сначала!"),
    QT_TRANSLATE_NOOP("Game", "Оценка завершена"),
    QT_TRANSLATE_NOOP("Game", "Отменено: новая игра"),
    QT_TRANSLATE_NOOP("Game", "Повторено: новая игра"),
    QT_TRANSLATE_NOOP("Game", "Отменено: загрузка позиции"),
    QT_TRANSLATE_NOOP("Game", "Повторено: загрузка позиции"),
    QT_TRANSLATE_NOOP("Game", "Позиция изменена и не записана. Записать её перед выходом?"),
    QT_TRANSLATE_NOOP("Game", "Позиционные файлы *.Pos"),
    QT_TRANSLATE_NOOP("Game", "Поиск решения..."),
    QT_TRANSLATE_NOOP("Game", "Позиция уже завершена"),
    QT_TRANSLATE_NOOP("Game", "Позицию можно завершить"),
    QT_TRANSLATE_NOOP("Game", "Позицию уже не завершить"),
    QT_TRANSLATE_NOOP("Game", "Поиск решения прерван"),
    QT_TRANSLATE_NOOP("Game", "Решение не найдено за отведённое время"),
    QT_TRANSLATE_NOOP("Game", "На диске не осталось места: файл не записан."),
    QT_TRANSLATE_NOOP("Game", "Дисковая квота исчерпана: файл не записан."),
    QT_TRANSLATE_NOOP("Game", "Файл не содержит правильной позиции: рамка доски не пуста."),
    QT_TRANSLATE_NOOP("Game", "Проверка…"),
    QT_TRANSLATE_NOOP("Game", "Позиция завершена"),
    QT_TRANSLATE_NOOP("Game", "Решаемость не установлена"),
    QT_TRANSLATE_NOOP("Game", "Доска заполнена!"),
};

// A composed text: the pattern the Russian text has, and its translation key
// with %1, %2 ... for the pattern's captures in order.  A numerus pattern
// puts its count, the first capture, in %n.
struct Composed {
    const char* pattern;
    const char* source;
    bool numerus = false;
};

const Composed ComposedTexts[] = {
    {R"(Отменено: (\d+) на (\d+:\d+))", QT_TRANSLATE_NOOP("Game", "Отменено: %1 на %2")},
    {R"(Повторено: (\d+) на (\d+:\d+))", QT_TRANSLATE_NOOP("Game", "Повторено: %1 на %2")},
    {R"(Отменено: снятие (\d+) с (\d+:\d+))", QT_TRANSLATE_NOOP("Game", "Отменено: снятие %1 с %2")},
    {R"(Повторено: снятие (\d+) с (\d+:\d+))", QT_TRANSLATE_NOOP("Game", "Повторено: снятие %1 с %2")},
    {R"(Ход цепочки невозможен: клетка (\d+:\d+) занята)",
     QT_TRANSLATE_NOOP("Game", "Ход цепочки невозможен: клетка %1 занята")},
    {R"(Ход цепочки невозможен: фишка (\d+) уже на доске)",
     QT_TRANSLATE_NOOP("Game", "Ход цепочки невозможен: фишка %1 уже на доске")},
    {R"(Ход цепочки невозможен: (\d+) не подходит к (\d+:\d+))",
     QT_TRANSLATE_NOOP("Game", "Ход цепочки невозможен: %1 не подходит к %2")},
    {R"(Ход решения невозможен: клетка (\d+:\d+) занята)",
     QT_TRANSLATE_NOOP("Game", "Ход решения невозможен: клетка %1 занята")},
    {R"(Ход решения невозможен: фишка (\d+) уже на доске)",
     QT_TRANSLATE_NOOP("Game", "Ход решения невозможен: фишка %1 уже на доске")},
    {R"(Ход решения невозможен: (\d+) не подходит к (\d+:\d+))",
     QT_TRANSLATE_NOOP("Game", "Ход решения невозможен: %1 не подходит к %2")},
    {R"(Решение найдено: (\d+) (?:ход|хода|ходов))", QT_TRANSLATE_N_NOOP("Game", "Решение найдено: %n ходов"), true},
    {R"(Возврат к решаемой позиции: (?:отменён|отменено) (\d+) (?:шаг|шага|шагов))",
     QT_TRANSLATE_N_NOOP("Game", "Возврат к решаемой позиции: отменено шагов — %n"), true},
    {R"(Поздравляем! Доска заполнена\.\s+Время: ([\d:]+)\s+Ходов: (\d+)\s+Отмен: (\d+)\s+Подсказок: (\d+)\s+Оценок: (\d+))",
     QT_TRANSLATE_NOOP("Game", "Поздравляем! Доска заполнена.\n\nВремя: %1\nХодов: %2\nОтмен: %3\nПодсказок: "
                               "%4\nОценок: %5")},
    // the search's question
    {R"(Программа нашла цепочку ходов на данную глубину и дальше\s+ей необходимо просчитать приблизительно (\d+) варианта\.\s+Хотите продолжать\?)",
     QT_TRANSLATE_NOOP("Game", "Программа нашла цепочку ходов на данную глубину и дальше ей необходимо просчитать "
                               "приблизительно %1 варианта. Хотите продолжать?")},
    {R"(Программе необходимо просчитать более (\d+) вариантов\.\s+Хотите продолжать\?)",
     QT_TRANSLATE_NOOP("Game", "Программе необходимо просчитать более %1 вариантов. Хотите продолжать?")},
    // position files
    {R"(Число (\d+) в файле \((.*)\) выходит за пределы 32-битного целого\.)",
     QT_TRANSLATE_NOOP("Game", "Число %1 в файле (%2) выходит за пределы 32-битного целого.")},
    {R"(В файле (\d+) (?:число|числа|чисел) вместо 128: позиция записана не полностью\.)",
     QT_TRANSLATE_N_NOOP("Game", "В файле %n чисел вместо 128: позиция записана не полностью."), true},
    {R"(Файл слишком велик для файла позиции: его размер в байтах — (\d+), а загружаются файлы не больше 1 МБ\.)",
     QT_TRANSLATE_NOOP("Game", "Файл слишком велик для файла позиции: его размер в байтах — %1, а загружаются "
                               "файлы не больше 1 МБ.")},
    {R"(Файл не содержит правильной позиции: на клетке (\d+:\d+) записано (-?\d+) — это не код фишки, не 0 и не 777\.)",
     QT_TRANSLATE_NOOP("Game", "Файл не содержит правильной позиции: на клетке %1 записано %2 — это не код фишки, "
                               "не 0 и не 777.")},
    {R"(Файл не содержит правильной позиции: в запасе для фишки (\d+) записано (-?\d+) \(должно быть (\d+) или 1\)\.)",
     QT_TRANSLATE_NOOP("Game", "Файл не содержит правильной позиции: в запасе для фишки %1 записано %2 (должно "
                               "быть %3 или 1).")},
    {R"(Файл не содержит правильной позиции: фишка (\d+) лежит на двух клетках, (\d+:\d+) и (\d+:\d+)\.)",
     QT_TRANSLATE_NOOP("Game", "Файл не содержит правильной позиции: фишка %1 лежит на двух клетках, %2 и %3.")},
    {R"(Файл не содержит правильной позиции: фишка (\d+) лежит на клетке (\d+:\d+), но в запасе отмечена свободной\.)",
     QT_TRANSLATE_NOOP("Game", "Файл не содержит правильной позиции: фишка %1 лежит на клетке %2, но в запасе "
                               "отмечена свободной.")},
    {R"(Файл не содержит правильной позиции: фишка (\d+) отмечена в запасе как выставленная, но не лежит ни на одной клетке\.)",
     QT_TRANSLATE_NOOP("Game", "Файл не содержит правильной позиции: фишка %1 отмечена в запасе как выставленная, "
                               "но не лежит ни на одной клетке.")},
};

struct CompiledText {
    QRegularExpression pattern;
    const Composed* text;
};

const std::vector<CompiledText>& Compiled() {
    static const std::vector<CompiledText> compiled = [] {
        std::vector<CompiledText> list;
        for (const Composed& c : ComposedTexts)
            list.push_back({QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(QString::fromUtf8(c.pattern)),
                                               QRegularExpression::DotMatchesEverythingOption),
                            &c});
        return list;
    }();
    return compiled;
}

// %1, %2 ... replaced in one pass, so that a capture holding "%2" itself (a
// file's token) stays as it is.
QString Fill(const QString& text, const QStringList& values) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit()) {
            const int k = text[i + 1].digitValue();
            if (k >= 1 && k <= values.size()) {
                out += values[k - 1];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

QHash<QString, QString>& Translated() {
    static QHash<QString, QString> cache;
    return cache;
}

QString Translate(const QString& russian) {
    const QByteArray key = russian.toUtf8();
    const QString fixed = QCoreApplication::translate(GameTextContext, key.constData());
    if (fixed != russian) return fixed;
    for (const CompiledText& c : Compiled()) {
        const QRegularExpressionMatch match = c.pattern.match(russian);
        if (!match.hasMatch()) continue;
        QStringList values;
        for (int i = c.text->numerus ? 2 : 1; i <= match.lastCapturedIndex(); ++i) values << match.captured(i);
        const int count = c.text->numerus ? match.captured(1).toInt() : -1;
        return Fill(QCoreApplication::translate(GameTextContext, c.text->source, nullptr, count), values);
    }
    return russian;
}

}  // namespace

QString GameText(const QString& russian) {
    // The source texts are the Russian interface, exactly as they stand.
    if (CurrentLanguage() == Language::Russian || russian.isEmpty()) return russian;
    auto& cache = Translated();
    const auto found = cache.constFind(russian);
    if (found != cache.constEnd()) return *found;
    // Numbers in the result grid and the variant count need no lookup.
    if (cache.size() > 4096) cache.clear();
    return cache[russian] = Translate(russian);
}

QString GameText(const std::string& russian) { return GameText(QString::fromStdString(russian)); }

void ForgetGameTexts() { Translated().clear(); }

}  // namespace kvadrilon::i18n
