#include "form/commands.h"

#include "form/form1.h"
#include "messages/translation_marks.h"
#include "model/neighbourhood.h"

namespace kvadrilon {

namespace {

using namespace Keys;

// A menu: its designer name names its control.
#define MENU(name, parent, caption) {#name, parent, caption, &TForm1::name}

constexpr FormMenu Menus[] = {
    MENU(N1, nullptr, QT_TRANSLATE_NOOP("Game", "Файл")),
    MENU(N10, nullptr, QT_TRANSLATE_NOOP("Game", "Правка")),
    MENU(N9, nullptr, QT_TRANSLATE_NOOP("Game", "Опции")),
    MENU(N8, "N9", QT_TRANSLATE_NOOP("Game", "Тип соседства")),
    MENU(N13, nullptr, QT_TRANSLATE_NOOP("Game", "Анализ")),
    MENU(N2, nullptr, QT_TRANSLATE_NOOP("Game", "Помощь")),
};

#undef MENU

// A menu item: its designer name names its control and its handler NameClick.
#define ITEM(name, menu, caption, shortCut, secondShortCut, flags) \
    {#name, menu, caption, shortCut, secondShortCut, flags, &TForm1::name, nullptr, &TForm1::name##Click}
// A button, likewise.
#define BUTTON(name, caption, shortCut, flags) \
    {#name, nullptr, caption, shortCut, 0, flags, nullptr, &TForm1::name, &TForm1::name##Click}

constexpr FormCommand Commands[] = {
    ITEM(N4, "N1", QT_TRANSLATE_NOOP("Game", "Загрузка"), F9, 0, 0),
    ITEM(N3, "N1", QT_TRANSLATE_NOOP("Game", "Запись"), F5, 0, 0),
    ITEM(N6, "N1", QT_TRANSLATE_NOOP("Game", "Заново"), F2, 0, 0),
    ITEM(N19, "N1", QT_TRANSLATE_NOOP("Game", "Новая задача…"), Ctrl + 'N', 0, 0),
    ITEM(N22, "N1", QT_TRANSLATE_NOOP("Game", "Задача дня"), 0, 0, 0),
    ITEM(N41, "N1", QT_TRANSLATE_NOOP("Game", "Начать задачу заново"), 0, 0, 0),
    ITEM(N42, "N1", QT_TRANSLATE_NOOP("Game", "Пауза"), Ctrl + 'P', Pause, WhileSearching | WhilePaused | Checkable),
    // In the help window Ctrl+X cuts text.
    ITEM(N5, "N1", QT_TRANSLATE_NOOP("Game", "Выход"), Ctrl + 'X', 0, WhileSearching | WhilePaused | MainWindowOnly),

    ITEM(N11, "N10", QT_TRANSLATE_NOOP("Game", "Отменить"), Ctrl + 'Z', 0, 0),
    ITEM(N12, "N10", QT_TRANSLATE_NOOP("Game", "Повторить"), Ctrl + Shift + 'Z', Ctrl + 'Y', 0),
    ITEM(N16, "N10", QT_TRANSLATE_NOOP("Game", "Вернуться к решаемой позиции"), 0, 0, 0),

    // The types' names are their numbers, the same in every language.
    ITEM(tip4, "N8", Describe(NeighbourhoodType::Four).name, 0, 0, Checkable),
    ITEM(tip6, "N8", Describe(NeighbourhoodType::Six).name, 0, 0, Checkable),
    ITEM(tip8, "N8", Describe(NeighbourhoodType::Eight).name, 0, 0, Checkable),
    // The choices of "Опции" change no position.
    ITEM(N17, "N9", QT_TRANSLATE_NOOP("Game", "Спрашивать перед долгой оценкой"), 0, 0, WhilePaused | Checkable),
    ITEM(N18, "N9", QT_TRANSLATE_NOOP("Game", "Сообщать о завершении оценки"), 0, 0, WhilePaused | Checkable),
    ITEM(N23, "N9", QT_TRANSLATE_NOOP("Game", "Чёткие цифры"), 0, 0, Checkable),

    ITEM(N14, "N13", QT_TRANSLATE_NOOP("Game", "Найти решение"), 0, 0, 0),
    ITEM(N21, "N13", QT_TRANSLATE_NOOP("Game", "Следующий шаг"), Ctrl + 'H', 0, 0),
    ITEM(N15, "N13", QT_TRANSLATE_NOOP("Game", "Проверять решаемость"), 0, 0, WhileSearching | Checkable),

    // The help and the records show no position.
    ITEM(N7, "N2", QT_TRANSLATE_NOOP("Game", "Вызов инструкции к программе"), F1, 0, WhileSearching | WhilePaused),
    ITEM(N20, "N2", QT_TRANSLATE_NOOP("Game", "Статистика"), 0, 0, WhileSearching | WhilePaused),

    BUTTON(Button8, QT_TRANSLATE_NOOP("Game", "Ход"), 0, 0),
    BUTTON(Button3, QT_TRANSLATE_NOOP("Game", "Удаление"), 0, 0),
    BUTTON(Button4, QT_TRANSLATE_NOOP("Game", "Подсказка"), 0, 0),
    BUTTON(Button7, QT_TRANSLATE_NOOP("Game", "Оценка"), 0, 0),
    BUTTON(Button9, QT_TRANSLATE_NOOP("Game", "Сделать оценёный ход"), 0, 0),
    // Shown only while a search runs; for a solve it reads "Прервать поиск".
    BUTTON(Button10, QT_TRANSLATE_NOOP("Game", "Прервать оценку"), Escape, WhileSearching | NoAccessKey),
};

#undef ITEM
#undef BUTTON

}  // namespace

std::span<const FormMenu> FormMenus() { return Menus; }
std::span<const FormCommand> FormCommands() { return Commands; }

}  // namespace kvadrilon
