// The game's messages in Russian: one row of the table for every message,
// the exact texts, the plural forms and the arguments put in.
#include <gtest/gtest.h>

#include "messages/core_messages.h"
#include "messages/message_texts.h"

namespace kvadrilon::testing {
namespace {

// Asks for each identifier by number and compares the row's own Id with it, so a row filed under
// another message fails even if its text reads well. The walk covers the numbers from 0 up to Last
// without gaps.
TEST(MessageTexts, EveryMessageHasItsOwnRow) {
    // Last itself is checked too. An enumerator placed after it would not be reached by this loop,
    // so Last has to stay the final message.
    for (int id = 0; id <= static_cast<int>(MessageId::Last); ++id)
        EXPECT_EQ(static_cast<int>(TextOf(static_cast<MessageId>(id)).Id), id);
}

// Covers the ways a text is put together: an empty message, plain text passed through, fixed text,
// numbered arguments and the two forms of the question.
TEST(MessageTexts, TheRussianTextsAreTheGamesOwn) {
    using M = MessageId;
    // Both question rows end in this: a line break and 40 spaces, so the question stands on a line
    // of its own, set well in from the left.
    const std::string question = "\r\n" + std::string(40, ' ') + "Хотите продолжать?";
    // The first member of QuestionMessage's argument picks the wording: true gives "приблизительно
    // 89000", false gives "более 55000". In the row with "%2" as an argument, the argument looks
    // like a placeholder itself and has to come out unchanged, so text already put in must not be
    // searched for placeholders again.
    const struct {
        GameMessage message;
        std::string russian;
    } cases[] = {
        {{}, ""},
        {PlainMessage("3:5"), "3:5"},
        {{M::StatusMoveAfterClick}, "Режим  хода"},
        {{M::UndoneLift, {"777", "8:1"}}, "Отменено: снятие 777 с 8:1"},
        {{M::SolutionChipUsed, {"213"}}, "Ход решения невозможен: фишка 213 уже на доске"},
        {QuestionMessage({true, "89000"}),
         "Программа нашла цепочку ходов на данную глубину и дальше\r\nей необходимо просчитать приблизительно 89000 "
         "варианта." +
             question},
        {QuestionMessage({false, "55000"}), "Программе необходимо просчитать более 55000 вариантов." + question},
        {{M::NumberOutOfRange, {"5", "%2"}}, "Число 5 в файле (%2) выходит за пределы 32-битного целого."},
        {{M::BadStockEntry, {"213", "5", "213"}},
         "Файл не содержит правильной позиции: в запасе для фишки 213 записано 5 (должно быть 213 или 1)."},
    };
    for (const auto& c : cases) EXPECT_EQ(RussianText(c.message), c.russian);
}

// The texts the player reads in play, word for word: the tests of the game
// check which message it shows, these what the message says.
TEST(MessageTexts, TheTextsOfPlayAreTheGamesOwn) {
    using M = MessageId;
    // Arguments are given in the order the message numbers them. CleanCongratulation receives five
    // but shows the first three, while Congratulation shows all five, so both take the same list.
    // A list of cells such as "3:4, 3:6" is one argument, joined beforehand. ReturnedBeforeMove
    // also has a count, 2, which is printed and picks the form "шага".
    const struct {
        GameMessage message;
        std::string russian;
    } cases[] = {
        // the mode's label
        {{M::StatusMove}, "Режим хода"},
        {{M::StatusDelete}, "Режим удаления"},
        {{M::StatusHint}, "Режим подсказки"},
        {{M::StatusEvaluation}, "Режим оценки"},
        {{M::StatusCounting}, "Режим счёта"},
        // the taken chip's label and the counter
        {{M::NoChipTaken}, "Фишка не взята"},
        {{M::ChipsLaid, {"1", "62"}}, "Выложено: 1 из 62"},
        {{M::HardPuzzleChipsLaid, {"6", "12345", "20", "64"}}, "Задача 6 · трудная · №12345 —\nвыложено 20 из 64"},
        // the label below the board
        {{M::WrongMove}, "Неправильный ход"},
        {{M::UndoneLay, {"213", "3:5"}}, "Отменено: 213 на 3:5"},
        {{M::RedoneLay, {"213", "3:5"}}, "Повторено: 213 на 3:5"},
        {{M::UndoneLift, {"213", "3:5"}}, "Отменено: снятие 213 с 3:5"},
        {{M::UndoneNewGame}, "Отменено: новая игра"},
        {{M::RedoneNewGame}, "Повторено: новая игра"},
        {{M::UndoneMark, {"333", "5:4"}}, "Отменено: пометка 333 на 5:4"},
        {{M::ChainCellTaken, {"3:5"}}, "Ход цепочки невозможен: клетка 3:5 занята"},
        {{M::ChainChipUsed, {"213"}}, "Ход цепочки невозможен: фишка 213 уже на доске"},
        {{M::ChainChipMisfits, {"213", "3:5"}}, "Ход цепочки невозможен: 213 не подходит к 3:5"},
        {{M::SolutionCellTaken, {"3:5"}}, "Ход решения невозможен: клетка 3:5 занята"},
        {{M::Solving}, "Поиск решения..."},
        {{M::SolveStopped}, "Поиск решения прерван"},
        {{M::SolveFailed}, "Поиск решения прерван: не хватило ресурсов компьютера"},
        {{M::EvaluationFailed}, "Оценка прервана: не хватило ресурсов компьютера"},
        {{M::CannotBeCompleted}, "Позицию уже не завершить"},
        {{M::FixedCell, {"3:5"}}, "Клетка 3:5 задана задачей и не меняется"},
        {{M::BoardFilled}, "Доска заполнена!"},
        {{M::GameResumed}, "Игра продолжена с прошлого раза"},
        {{M::LosingMove, {"322", "5:4"}}, "Ход 322 на 5:4 сделал позицию незавершимой"},
        {{M::ReturnedBeforeMove, {"213", "1:1"}, 2}, "Назад до хода 213 на 1:1: отменено 2 шага"},
        {{M::StepOnlyChipOfCell, {"4:4", "213"}}, "На 4:4 подходит только 213"},
        {{M::StepTwoCellsShareChips, {"1:1", "1:2", "111", "112"}}, "Клетки 1:1 и 1:2 делят 111 и 112"},
        {{M::StepNoDistinctPartners, {"111", "1:1", "3:4, 3:6"}},
         "111 не может лежать на 1:1: соседям 3:4, 3:6 не хватит разных пар"},
        {{M::MarkWrong, {"213", "1:2"}}, "Пометка неверна: 213 может лежать на 1:2"},
        {{M::ReasoningAhead}, "Смотрю на ход вперёд…"},
        {{M::CheckingMarks}, "Проверяю пометки…"},
        {{M::ReasoningStalls}, "Рассуждением дальше не продвинуться: здесь нужен выбор"},
        {{M::ReasoningLostCell, {"1:1"}}, "Позицию уже не завершить: на 1:1 не подходит ни одна фишка"},
        // the live check's label
        {{M::LiveChecking}, "Проверка…"},
        {{M::LiveCheckingSeconds, {"3600"}}, "Проверка… 3600 с"},
        {{M::CanBeCompleted}, "Позицию можно завершить"},
        {{M::PositionFinished}, "Позиция завершена"},
        {{M::SolvabilityUndecided}, "Решаемость не установлена"},
        // the boxes and the question
        {{M::FirstMoveFirst}, "Сделайте первый ход сначала!"},
        {{M::EvaluationDone}, "Оценка завершена"},
        {{M::SaveBeforeNewPuzzle}, "Позиция изменена и не записана. Записать её перед новой задачей?"},
        {{M::CleanCongratulation, {"1:05", "5", "1", "0", "0"}},
         "Поздравляем! Доска заполнена без подсказок.\n\nВремя: 1:05\nХодов: 5\nОтмен: 1"},
        {{M::Congratulation, {"0:30", "4", "0", "4", "1"}},
         "Поздравляем! Доска заполнена.\n\nВремя: 0:30\nХодов: 4\nОтмен: 0\nПодсказок: 4\nОценок: 1"},
    };
    // The message's number is added because a failed comparison shows the two texts but not which
    // identifier produced them.
    for (const auto& c : cases) EXPECT_EQ(RussianText(c.message), c.russian) << static_cast<int>(c.message.Id);
}

// The form follows the last two digits. An ending of 1 takes "ход" and 2 to 4 take "хода", except
// that 11 to 14 take "ходов" like the remaining numbers. So 21 gives "ход" and 63 gives "хода",
// while 12 gives "ходов".
TEST(MessageTexts, CountsTakeTheirRussianForm) {
    // The rows 101 and 111 differ only in the tens: 101 ends in 01 and takes "ход", 111 ends in 11
    // and takes "ходов". A rule that looked at the last digit alone would treat them alike.
    const struct {
        std::int64_t count;
        const char* moves;
        const char* numbers;
    } cases[] = {
        {0, "ходов", "чисел"}, {1, "ход", "число"},     {2, "хода", "числа"},   {4, "хода", "числа"},
        {5, "ходов", "чисел"}, {11, "ходов", "чисел"},  {12, "ходов", "чисел"}, {14, "ходов", "чисел"},
        {21, "ход", "число"},  {22, "хода", "числа"},   {63, "хода", "числа"},  {111, "ходов", "чисел"},
        {101, "ход", "число"}, {127, "ходов", "чисел"},
    };
    for (const auto& c : cases) {
        const std::string n = std::to_string(c.count);
        // The argument list is empty, so the number printed and the form chosen both come from the
        // count.
        EXPECT_EQ(RussianText({MessageId::SolutionFound, {}, c.count}), "Решение найдено: " + n + " " + c.moves);
        // A second noun goes through the same choice of form. The 128 belongs to the fixed text
        // and does not change with the count.
        EXPECT_EQ(RussianText({MessageId::NumbersMissing, {}, c.count}),
                  "В файле " + n + " " + c.numbers + " вместо 128: позиция записана не полностью.");
    }
}

}  // namespace
}  // namespace kvadrilon::testing
