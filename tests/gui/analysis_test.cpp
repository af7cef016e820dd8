// The "Анализ" menu in the window: a completion found in the background and
// offered on Button9, and the live label below the variant count.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include "gui_support.h"

namespace kvadrilon::testing {
namespace {

// Plays a first move in the real window and watches what the analysis makes of it in the
// background. The live label reports by itself after the move, while a full solution is asked for
// in the menu and then replayed with a button. Both results arrive through the event loop, so the
// tests wait for them before reading labels.
class AnalysisTest : public ::testing::Test, public WindowFixture {};

TEST_F(AnalysisTest, TheMenuHoldsBothItemsAndTheCheckIsOnByDefault) {
    auto* find = Child<QAction>("N14");
    auto* check = Child<QAction>("N15");
    ASSERT_NE(find, nullptr);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(Caption(find->text()), QStringLiteral("Найти решение"));
    EXPECT_EQ(Caption(check->text()), QStringLiteral("Проверять решаемость"));
    EXPECT_TRUE(check->isCheckable());
    EXPECT_TRUE(check->isChecked());
}

TEST_F(AnalysisTest, AfterAMoveTheLiveLabelSaysThePositionCanBeCompleted) {
    auto* label = Child<QLabel>("Label108");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pos(), QPoint(600, 456));
    ClickChip(ChipIndex(222));
    ClickCell("Image1", 3, 3);
    // The wait keeps handling events and ends as soon as the text appears; the minute is only an
    // upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == QStringLiteral("Позицию можно завершить"); }, 60000))
        << label->text().toStdString();
    // QRect::right() is the last column inside the label, hence the parent's width less one.
    EXPECT_LE(label->geometry().right(), label->parentWidget()->width() - 1);

    // Switched off in the menu, the label goes blank.
    Child<QAction>("N15")->trigger();
    EXPECT_TRUE(label->text().isEmpty());
    Child<QAction>("N15")->trigger();
}

TEST_F(AnalysisTest, FindingASolutionOffersItOnTheReplayButton) {
    ClickChip(ChipIndex(222));
    ClickCell("Image1", 3, 3);
    Child<QAction>("N14")->trigger();
    ASSERT_TRUE(WaitForSearch());
    // One of the 64 chips is already laid, which leaves 63 moves.
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("Решение найдено: 63 хода"));
    auto* replay = Child<QPushButton>("Button9");
    ASSERT_TRUE(replay->isVisible());
    QTest::mouseClick(replay, Qt::LeftButton);
    // One click on the replay button lays a single chip: 64 - 1 - 1 = 62 remain free.
    EXPECT_EQ(FreeChipCount(Form().Game().Stock()), 62);
    EXPECT_TRUE(Child<QAction>("N11")->isEnabled()) << "the move can be taken back";
}

}  // namespace
}  // namespace kvadrilon::testing
