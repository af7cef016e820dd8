// The two choices of "Опции" about a long search: unasked it goes on as if
// the player had answered to go on, and its end comes with the beep and the
// label below the board instead of a box.
#include "scripted_game.h"

namespace kvadrilon::testing {
namespace {

// A search of depth 4 from the second cell asks before it goes on.
void LongSearch(Game& game) {
    game.Play("take 111; board 0 0; depth 4; evaluate");
    game.Play("board 4 4");
}

TEST(EvaluationOptions, BothAreOnAtFirstAndTheMenuTogglesThem) {
    Game game;
    EXPECT_TRUE(game.form.N17.Checked);
    EXPECT_TRUE(game.form.N18.Checked);
    game.form.N17Click();
    game.form.N18Click();
    EXPECT_FALSE(game.form.N17.Checked);
    EXPECT_FALSE(game.form.N18.Checked);
    EXPECT_FALSE(game.form.Game().Options().AskBeforeLongEvaluation);
    EXPECT_FALSE(game.form.Game().Options().ReportEvaluationEnd);
    game.form.N17Click();
    EXPECT_TRUE(game.form.N17.Checked);
    EXPECT_TRUE(game.form.Game().Options().AskBeforeLongEvaluation);
}

TEST(EvaluationOptions, UnaskedTheSearchGoesOnAsIfContinueWereAnswered) {
    Game asked;
    asked.platform.confirmAnswers.push_back(true);
    LongSearch(asked);
    ASSERT_EQ(asked.platform.Count("ConfirmWarning"), 1);

    Game unasked;
    unasked.form.N17Click();
    // An answer to stop would end the search, were it asked.
    unasked.platform.ConfirmDefault = false;
    LongSearch(unasked);
    EXPECT_EQ(unasked.platform.Count("ConfirmWarning"), 0);
    EXPECT_EQ(unasked.platform.Names(), (std::vector<std::string>{"RepaintWindow", "Beep", "ShowMessage"}));
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ(unasked.form.ResultLabels[k].Caption, asked.form.ResultLabels[k].Caption) << k;
    EXPECT_EQ(unasked.form.Label106.Caption, asked.form.Label106.Caption);
    EXPECT_EQ(unasked.form.Label1.Caption, "5:5");
}

TEST(EvaluationOptions, UnreportedTheEndBeepsAndTellsItBelowTheBoard) {
    Game game;
    game.form.N18Click();
    game.platform.confirmAnswers.push_back(true);
    LongSearch(game);
    EXPECT_EQ(game.platform.Count("ShowMessage"), 0);
    EXPECT_EQ(game.platform.Count("Beep"), 1);
    EXPECT_EQ(VerdictOf(game.form).Id, MessageId::EvaluationDone);
    EXPECT_EQ(StatusOf(game.form).Id, MessageId::StatusEvaluation);
    EXPECT_TRUE(game.form.Button9.Visible);
    // A stopped search, which ends without the beep, says nothing of an end.
    game.platform.log.clear();
    game.platform.confirmAnswers.push_back(false);
    game.Play("board 5 5");
    EXPECT_EQ(game.platform.Count("Beep"), 0);
    EXPECT_NE(VerdictOf(game.form).Id, MessageId::EvaluationDone);
}

}  // namespace
}  // namespace kvadrilon::testing
