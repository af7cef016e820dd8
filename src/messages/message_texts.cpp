/*
 * Holds one row of text per message id and turns a message into its Russian sentence. RussianText
 * finds the row through TextOf, takes the source text or a Russian form that RussianForm chooses
 * by the count, and has FillArguments put in the arguments. For other languages GameText uses the
 * same rows: the source text is the key of the translation, and FillArguments completes the
 * translated text. The table is constant and its index is built once, at the first lookup, so no
 * call depends on an earlier one.
 */
#include "messages/message_texts.h"

#include <array>
#include <cstddef>

#include "messages/translation_marks.h"

namespace kvadrilon {

namespace {

using M = MessageId;

// The text after the id is the key the translations are found by, so rewording it here cuts it off
// from its entries in the .ts files. A null text marks a message shown as it stands. The last
// braces hold the Russian forms: none where the key itself is shown; one where Russian has its own
// layout, such as a line break; three for a counted text, ordered as for 1, 2 and 5. The numbers
// after % must match the order in which the messages' makers fill Args. Rows may stand in any
// order, since TextOf finds them by id.
const MessageText Texts[] = {
    {M::None, "", {}},
    {M::Plain, nullptr, {}},
    {M::StatusMove, QT_TRANSLATE_NOOP("Game", "Режим хода"), {}},
    {M::StatusMoveAfterClick, QT_TRANSLATE_NOOP("Game", "Режим  хода"), {}},
    {M::StatusDelete, QT_TRANSLATE_NOOP("Game", "Режим удаления"), {}},
    {M::StatusHint, QT_TRANSLATE_NOOP("Game", "Режим подсказки"), {}},
    {M::StatusEvaluation, QT_TRANSLATE_NOOP("Game", "Режим оценки"), {}},
    {M::StatusCounting, QT_TRANSLATE_NOOP("Game", "Режим счёта"), {}},
    {M::NoChipTaken, QT_TRANSLATE_NOOP("Game", "Фишка не взята"), {}},
    {M::WrongMove, QT_TRANSLATE_NOOP("Game", "Неправильный ход"), {}},
    {M::UndoneLay, QT_TRANSLATE_NOOP("Game", "Отменено: %1 на %2"), {}},
    {M::RedoneLay, QT_TRANSLATE_NOOP("Game", "Повторено: %1 на %2"), {}},
    {M::UndoneLift, QT_TRANSLATE_NOOP("Game", "Отменено: снятие %1 с %2"), {}},
    {M::RedoneLift, QT_TRANSLATE_NOOP("Game", "Повторено: снятие %1 с %2"), {}},
    {M::UndoneNewGame, QT_TRANSLATE_NOOP("Game", "Отменено: новая игра"), {}},
    {M::RedoneNewGame, QT_TRANSLATE_NOOP("Game", "Повторено: новая игра"), {}},
    {M::UndoneLoad, QT_TRANSLATE_NOOP("Game", "Отменено: загрузка позиции"), {}},
    {M::RedoneLoad, QT_TRANSLATE_NOOP("Game", "Повторено: загрузка позиции"), {}},
    {M::UndoneMark, QT_TRANSLATE_NOOP("Game", "Отменено: пометка %1 на %2"), {}},
    {M::RedoneMark, QT_TRANSLATE_NOOP("Game", "Повторено: пометка %1 на %2"), {}},
    {M::ChainCellTaken, QT_TRANSLATE_NOOP("Game", "Ход цепочки невозможен: клетка %1 занята"), {}},
    {M::ChainChipUsed, QT_TRANSLATE_NOOP("Game", "Ход цепочки невозможен: фишка %1 уже на доске"), {}},
    {M::ChainChipMisfits, QT_TRANSLATE_NOOP("Game", "Ход цепочки невозможен: %1 не подходит к %2"), {}},
    {M::SolutionCellTaken, QT_TRANSLATE_NOOP("Game", "Ход решения невозможен: клетка %1 занята"), {}},
    {M::SolutionChipUsed, QT_TRANSLATE_NOOP("Game", "Ход решения невозможен: фишка %1 уже на доске"), {}},
    {M::SolutionChipMisfits, QT_TRANSLATE_NOOP("Game", "Ход решения невозможен: %1 не подходит к %2"), {}},
    {M::Solving, QT_TRANSLATE_NOOP("Game", "Поиск решения..."), {}},
    {M::AlreadyComplete, QT_TRANSLATE_NOOP("Game", "Позиция уже завершена"), {}},
    {M::SolutionFound,
     QT_TRANSLATE_N_NOOP("Game", "Решение найдено: %n ходов"),
     {"Решение найдено: %n ход", "Решение найдено: %n хода", "Решение найдено: %n ходов"}},
    {M::CanBeCompleted, QT_TRANSLATE_NOOP("Game", "Позицию можно завершить"), {}},
    {M::CannotBeCompleted, QT_TRANSLATE_NOOP("Game", "Позицию уже не завершить"), {}},
    {M::FixedCell, QT_TRANSLATE_NOOP("Game", "Клетка %1 задана задачей и не меняется"), {}},
    {M::ChipsLaid, QT_TRANSLATE_NOOP("Game", "Выложено: %1 из %2"), {}},
    // A puzzle's counter takes two lines in the right column.
    {M::EasyPuzzleChipsLaid,
     QT_TRANSLATE_NOOP("Game", "Задача %1 · лёгкая · №%2 — выложено %3 из %4"),
     {"Задача %1 · лёгкая · №%2 —\nвыложено %3 из %4"}},
    {M::MediumPuzzleChipsLaid,
     QT_TRANSLATE_NOOP("Game", "Задача %1 · средняя · №%2 — выложено %3 из %4"),
     {"Задача %1 · средняя · №%2 —\nвыложено %3 из %4"}},
    {M::HardPuzzleChipsLaid,
     QT_TRANSLATE_NOOP("Game", "Задача %1 · трудная · №%2 — выложено %3 из %4"),
     {"Задача %1 · трудная · №%2 —\nвыложено %3 из %4"}},
    {M::ExpertPuzzleChipsLaid,
     QT_TRANSLATE_NOOP("Game", "Задача %1 · мастер · №%2 — выложено %3 из %4"),
     {"Задача %1 · мастер · №%2 —\nвыложено %3 из %4"}},
    {M::SolveStopped, QT_TRANSLATE_NOOP("Game", "Поиск решения прерван"), {}},
    {M::SolveOutOfTime, QT_TRANSLATE_NOOP("Game", "Решение не найдено за отведённое время"), {}},
    {M::SolveFailed, QT_TRANSLATE_NOOP("Game", "Поиск решения прерван: не хватило ресурсов компьютера"), {}},
    {M::EvaluationFailed, QT_TRANSLATE_NOOP("Game", "Оценка прервана: не хватило ресурсов компьютера"), {}},
    {M::FirstMoveFirst, QT_TRANSLATE_NOOP("Game", "Сделайте первый ход сначала!"), {}},
    {M::EvaluationDone, QT_TRANSLATE_NOOP("Game", "Оценка завершена"), {}},
    {M::SaveBeforeQuitting,
     QT_TRANSLATE_NOOP("Game", "Позиция изменена и не записана. Записать её перед выходом?"),
     {}},
    {M::SaveBeforeNewPuzzle,
     QT_TRANSLATE_NOOP("Game", "Позиция изменена и не записана. Записать её перед новой задачей?"),
     {}},
    {M::SaveBeforeRestart,
     QT_TRANSLATE_NOOP("Game", "Позиция изменена и не записана. Записать её, прежде чем начать задачу заново?"),
     {}},
    // The confirmation keeps the line breaks and the blanks of the original
    // message box; the translations lay their lines out themselves.
    {M::ChainFoundGoOn,
     QT_TRANSLATE_NOOP("Game",
                       "Программа нашла цепочку ходов на данную глубину и дальше ей необходимо просчитать "
                       "приблизительно %1 варианта. Хотите продолжать?"),
     {"Программа нашла цепочку ходов на данную глубину и дальше\r\nей необходимо просчитать приблизительно %1 "
      "варианта.\r\n                                        Хотите продолжать?"}},
    {M::ManyVariantsGoOn,
     QT_TRANSLATE_NOOP("Game", "Программе необходимо просчитать более %1 вариантов. Хотите продолжать?"),
     {"Программе необходимо просчитать более %1 вариантов.\r\n                                        Хотите "
      "продолжать?"}},
    {M::DiskFull, QT_TRANSLATE_NOOP("Game", "На диске не осталось места: файл не записан."), {}},
    {M::QuotaExhausted, QT_TRANSLATE_NOOP("Game", "Дисковая квота исчерпана: файл не записан."), {}},
    {M::NumberOutOfRange, QT_TRANSLATE_NOOP("Game", "Число %1 в файле (%2) выходит за пределы 32-битного целого."), {}},
    {M::NumbersMissing,
     QT_TRANSLATE_N_NOOP("Game", "В файле %n чисел вместо 128: позиция записана не полностью."),
     {"В файле %n число вместо 128: позиция записана не полностью.",
      "В файле %n числа вместо 128: позиция записана не полностью.",
      "В файле %n чисел вместо 128: позиция записана не полностью."}},
    {M::FileTooLarge,
     QT_TRANSLATE_NOOP("Game",
                       "Файл слишком велик для файла позиции: его размер в байтах — %1, а загружаются "
                       "файлы не больше 1 МБ."),
     {}},
    {M::BorderNotEmpty, QT_TRANSLATE_NOOP("Game", "Файл не содержит правильной позиции: рамка доски не пуста."), {}},
    {M::BadCellValue,
     QT_TRANSLATE_NOOP("Game",
                       "Файл не содержит правильной позиции: на клетке %1 записано %2 — это не код фишки, "
                       "не 0 и не 777."),
     {}},
    {M::BadStockEntry,
     QT_TRANSLATE_NOOP("Game",
                       "Файл не содержит правильной позиции: в запасе для фишки %1 записано %2 (должно "
                       "быть %3 или 1)."),
     {}},
    {M::ChipOnTwoCells,
     QT_TRANSLATE_NOOP("Game", "Файл не содержит правильной позиции: фишка %1 лежит на двух клетках, %2 и %3."),
     {}},
    {M::FreeChipOnBoard,
     QT_TRANSLATE_NOOP("Game",
                       "Файл не содержит правильной позиции: фишка %1 лежит на клетке %2, но в запасе "
                       "отмечена свободной."),
     {}},
    {M::UsedChipNowhere,
     QT_TRANSLATE_NOOP("Game",
                       "Файл не содержит правильной позиции: фишка %1 отмечена в запасе как выставленная, "
                       "но не лежит ни на одной клетке."),
     {}},
    {M::LiveChecking, QT_TRANSLATE_NOOP("Game", "Проверка…"), {}},
    {M::LiveCheckingSeconds, QT_TRANSLATE_NOOP("Game", "Проверка… %1 с"), {}},
    {M::PositionFinished, QT_TRANSLATE_NOOP("Game", "Позиция завершена"), {}},
    {M::SolvabilityUndecided, QT_TRANSLATE_NOOP("Game", "Решаемость не установлена"), {}},
    {M::BoardFilled, QT_TRANSLATE_NOOP("Game", "Доска заполнена!"), {}},
    {M::Congratulation,
     QT_TRANSLATE_NOOP("Game",
                       "Поздравляем! Доска заполнена.\n\nВремя: %1\nХодов: %2\nОтмен: %3\nПодсказок: "
                       "%4\nОценок: %5"),
     {}},
    {M::CleanCongratulation,
     QT_TRANSLATE_NOOP("Game", "Поздравляем! Доска заполнена без подсказок.\n\nВремя: %1\nХодов: %2\nОтмен: %3"),
     {}},
    {M::ReturnedToSolvable,
     QT_TRANSLATE_N_NOOP("Game", "Возврат к решаемой позиции: отменено шагов — %n"),
     {"Возврат к решаемой позиции: отменён %n шаг", "Возврат к решаемой позиции: отменено %n шага",
      "Возврат к решаемой позиции: отменено %n шагов"}},
    {M::GameResumed, QT_TRANSLATE_NOOP("Game", "Игра продолжена с прошлого раза"), {}},
    {M::LosingMove, QT_TRANSLATE_NOOP("Game", "Ход %1 на %2 сделал позицию незавершимой"), {}},
    {M::ReturnedBeforeMove,
     QT_TRANSLATE_N_NOOP("Game", "Назад до хода %1 на %2: отменено шагов — %n"),
     {"Назад до хода %1 на %2: отменён %n шаг", "Назад до хода %1 на %2: отменено %n шага",
      "Назад до хода %1 на %2: отменено %n шагов"}},
    {M::StepOnlyChipOfCell, QT_TRANSLATE_NOOP("Game", "На %1 подходит только %2"), {}},
    {M::StepOnlyCellOfChip, QT_TRANSLATE_NOOP("Game", "%1 подходит только на %2"), {}},
    {M::StepNoPartnerLeft, QT_TRANSLATE_NOOP("Game", "%1 не может лежать на %2: соседу %3 не останется пары"), {}},
    {M::StepTwoCellsShareChips, QT_TRANSLATE_NOOP("Game", "Клетки %1 и %2 делят %3 и %4"), {}},
    {M::StepThreeCellsShareChips, QT_TRANSLATE_NOOP("Game", "Клетки %1, %2 и %3 делят %4, %5 и %6"), {}},
    {M::StepNoDistinctPartners,
     QT_TRANSLATE_NOOP("Game", "%1 не может лежать на %2: соседям %3 не хватит разных пар"),
     {}},
    {M::StepDeadEndAhead, QT_TRANSLATE_NOOP("Game", "Если положить %1 на %2, позицию не завершить"), {}},
    {M::MarkWrong, QT_TRANSLATE_NOOP("Game", "Пометка неверна: %1 может лежать на %2"), {}},
    {M::ReasoningAhead, QT_TRANSLATE_NOOP("Game", "Смотрю на ход вперёд…"), {}},
    {M::CheckingMarks, QT_TRANSLATE_NOOP("Game", "Проверяю пометки…"), {}},
    {M::ReasoningStalls, QT_TRANSLATE_NOOP("Game", "Рассуждением дальше не продвинуться: здесь нужен выбор"), {}},
    {M::ReasoningLostCell, QT_TRANSLATE_NOOP("Game", "Позицию уже не завершить: на %1 не подходит ни одна фишка"), {}},
    {M::ReasoningLostChips, QT_TRANSLATE_NOOP("Game", "Позицию уже не завершить: фишкам %1 нет места"), {}},
    {M::KeptGameSetAside, QT_TRANSLATE_NOOP("Game", "Игру прошлого раза не прочесть: файл отложен как %1"), {}},
    {M::GameKeptElsewhere, QT_TRANSLATE_NOOP("Game", "Игра уже идёт в другом окне: эта не запоминается"), {}},
    {M::DailyPuzzlesSolved,
     QT_TRANSLATE_N_NOOP("Game", "Задач дня решено: %1, подряд: %n дней"),
     {"Задач дня решено: %1, подряд: %n день", "Задач дня решено: %1, подряд: %n дня",
      "Задач дня решено: %1, подряд: %n дней"}},
};

// The ids run from 0 without gaps and Last equals the final one, so Last + 1 is their number. A
// new final id must therefore become Last as well. Only the count is compared: each id needs
// exactly one row, since a doubled row would make up for a missing one here and leave the missing
// id's pointer null in TextOf.
static_assert(std::size(Texts) == static_cast<std::size_t>(MessageId::Last) + 1, "a row for every message");

// Russian counts: 1, 21, 101 ход; 2-4, 22-24 хода; 0, 5-20, 25-30 ходов.
int RussianForm(std::int64_t count) {
    // Both remainders keep the sign of the count, so a negative count matches none of the tests
    // below and takes form 2.
    const std::int64_t lastTwo = count % 100, last = count % 10;
    // This must come before the tests of the last digit: 11 ends in 1 and 112 in 2, yet both take
    // form 2, "ходов".
    if (lastTwo >= 11 && lastTwo <= 14) return 2;
    if (last == 1) return 0;
    if (last >= 2 && last <= 4) return 1;
    // What is left ends in 0 or in 5 to 9: 0, 5, 20, 107.
    return 2;
}

}  // namespace

// The reference points into the constant table, so it stays valid while the program runs.
const MessageText& TextOf(MessageId id) {
    // Built at the first call and kept; the language guarantees that threads arriving together
    // wait for one initialisation. The braces after rows set every pointer to null before the loop
    // fills them.
    static const auto byId = [] {
        std::array<const MessageText*, std::size(Texts)> rows{};
        for (const MessageText& row : Texts) rows[static_cast<std::size_t>(row.Id)] = &row;
        return rows;
    }();
    // at() throws std::out_of_range for a number beyond the last id, such as one cast from a stray
    // integer, where plain indexing would read past the array.
    return *byId.at(static_cast<std::size_t>(id));
}

// Works in one pass and never rescans what it has put in, so an argument that itself contains
// "%1", such as a file's token, appears literally. It goes byte by byte, which suits UTF-8: no
// byte of a Cyrillic letter equals '%'. With Args {"111", "3:5"}, "%1 на %2" becomes "111 на 3:5".
std::string FillArguments(const std::string& text, const GameMessage& message) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' at the very end has no mark after it and is copied as an ordinary character.
        if (text[i] == '%' && i + 1 < text.size()) {
            const char mark = text[i + 1];
            // Without a count, %n stays in the text as written.
            if (mark == 'n' && message.Count) {
                out += std::to_string(*message.Count);
                ++i;
                continue;
            }
            // '1' gives index 0 and '9' index 8. A mark below '1' wraps round to a huge number, so
            // k means something only together with the range test that follows. One digit is read:
            // "%10" is argument 1 followed by a zero.
            const std::size_t k = static_cast<std::size_t>(mark - '1');
            if (mark >= '1' && mark <= '9' && k < message.Args.size()) {
                out += message.Args[k];
                ++i;
                continue;
            }
        }
        // A placeholder with no argument to fill it also ends up here: its '%' is copied now and
        // its mark in the next round, so it stays visible in the sentence.
        out += text[i];
    }
    return out;
}

// The result is UTF-8, which GameText turns into a QString.
std::string RussianText(const GameMessage& message) {
    const MessageText& text = TextOf(message.Id);
    // Text shown as it stands skips FillArguments, so percent signs in it are left alone; without
    // an argument it is empty.
    if (text.Source == nullptr) return message.Args.empty() ? std::string() : message.Args.front();
    const char* russian = text.Source;
    // A row used with a count must give all three forms or none, because only the first is tested
    // for null: with a single form, a count of 5 would pick index 2 and hand a null pointer on as
    // text. For SolutionFound, a count of 22 picks index 1 and gives "Решение найдено: 22 хода".
    // Without a count, the first form, if there is one, replaces the source text.
    if (message.Count && text.Russian[0] != nullptr) russian = text.Russian[RussianForm(*message.Count)];
    else if (text.Russian[0] != nullptr) russian = text.Russian[0];
    return FillArguments(russian, message);
}

}  // namespace kvadrilon
