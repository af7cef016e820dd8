// The two choices of "Опции" about a long search in the window: on at
// first, kept in the settings for the next start.
#include <gtest/gtest.h>

#include <QAction>

#include "gui_support.h"

namespace kvadrilon::testing {
namespace {

class EvaluationOptionsTest : public ::testing::Test, public WindowFixture {};

TEST_F(EvaluationOptionsTest, BothAreCheckedAtFirstAndKeptForTheNextStart) {
    auto* ask = Child<QAction>("N17");
    auto* report = Child<QAction>("N18");
    ASSERT_NE(ask, nullptr);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Caption(ask->text()), QStringLiteral("Спрашивать перед долгой оценкой"));
    EXPECT_EQ(Caption(report->text()), QStringLiteral("Сообщать о завершении оценки"));
    EXPECT_TRUE(ask->isCheckable() && ask->isChecked());
    EXPECT_TRUE(report->isCheckable() && report->isChecked());

    report->trigger();
    EXPECT_FALSE(report->isChecked());
    EXPECT_FALSE(Form().Game().Options().ReportEvaluationEnd);
    {
        qt::Form1Window next(Folder());
        EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("N18"))->isChecked());
        EXPECT_FALSE(next.Form().Game().Options().ReportEvaluationEnd);
        EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("N17"))->isChecked());
    }
    report->trigger();
    EXPECT_TRUE(report->isChecked());
}

// «Чёткие цифры»: off at first, the images drawn anew in the other style at
// once and back again, kept for the next start.
TEST_F(EvaluationOptionsTest, LegibleDigitsAreOffAtFirstRedrawTheImagesAndAreKept) {
    auto* legible = Child<QAction>("N21");
    ASSERT_NE(legible, nullptr);
    EXPECT_EQ(Caption(legible->text()), QStringLiteral("Чёткие цифры"));
    EXPECT_TRUE(legible->isCheckable());
    EXPECT_FALSE(legible->isChecked());
    ClickChip(ChipIndex(111));
    ClickCell("Image1", 2, 2);
    Press("Button4");
    ClickCell("Image1", 2, 3);
    using Pixels = std::array<TColor, TCanvas::Width * TCanvas::Height>;
    const Pixels board = Form().Image1.Canvas.Pixels(), stock = Form().Image2.Canvas.Pixels(),
                 hints = Form().Image3.Canvas.Pixels();
    legible->trigger();
    EXPECT_TRUE(legible->isChecked());
    EXPECT_TRUE(Form().Style.LegibleDigits);
    for (const auto& [image, before] :
         {std::pair{&Form().Image1, board}, std::pair{&Form().Image2, stock}, std::pair{&Form().Image3, hints}})
        EXPECT_NE(image->Canvas.Pixels(), before);
    {
        qt::Form1Window next(Folder());
        EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("N21"))->isChecked());
        EXPECT_TRUE(next.Form().Style.LegibleDigits);
    }
    legible->trigger();
    EXPECT_FALSE(legible->isChecked());
    EXPECT_EQ(Form().Image1.Canvas.Pixels(), board) << "drawn as before, bit for bit";
    EXPECT_EQ(Form().Image2.Canvas.Pixels(), stock);
    EXPECT_EQ(Form().Image3.Canvas.Pixels(), hints);
}

// Unboxed, the end of a search is the beep and the label below the board.
TEST_F(EvaluationOptionsTest, AnUnreportedEndLeavesNoBox) {
    Child<QAction>("N18")->trigger();
    ClickChip(ChipIndex(222));
    ClickCell("Image1", 3, 3);
    Press("Button7");
    ClickCell("Image1", 4, 4);
    ASSERT_TRUE(WaitForSearch());
    EXPECT_TRUE(answers.Texts(QMessageBox::Information).empty());
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("Оценка завершена"));
    Child<QAction>("N18")->trigger();
}

}  // namespace
}  // namespace kvadrilon::testing
