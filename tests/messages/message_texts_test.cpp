// The game's messages in Russian: one row of the table for every message,
// the exact texts, the plural forms and the arguments put in.
#include <gtest/gtest.h>

#include "messages/core_messages.h"
#include "messages/message_texts.h"

namespace kvadrilon::testing {
namespace {

TEST(MessageTexts, EveryMessageHasItsOwnRow) {
    for (int id = 0; id <= static_cast<int>(MessageId::Last); ++id)
        EXPECT_EQ(static_cast<int>(TextOf(static_cast<MessageId>(id)).Id), id);
}

TEST(MessageTexts, TheRussianTextsAreTheGamesOwn) {
    using M = MessageId;
    const std::string question = "\r\n" + std::string(40, ' ') + "Хотите продолжать?";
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

TEST(MessageTexts, CountsTakeTheirRussianForm) {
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
        EXPECT_EQ(RussianText({MessageId::SolutionFound, {}, c.count}), "Решение найдено: " + n + " " + c.moves);
        EXPECT_EQ(RussianText({MessageId::NumbersMissing, {}, c.count}),
                  "В файле " + n + " " + c.numbers + " вместо 128: позиция записана не полностью.");
    }
}

}  // namespace
}  // namespace kvadrilon::testing
