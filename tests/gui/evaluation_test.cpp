// One evaluation as the player makes it in the real window: "Оценка", a
// click on a cell, the result grid, then "Сделать оценёный ход" until the
// chain is played out.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProgressBar>

#include "gui_support.h"

namespace kvadrilon::testing {
namespace {

int ChipsOnBoard(const TBoard& board) {
    int n = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) n += IsChipCode(Cell(board, x, y)) ? 1 : 0;
    return n;
}

class EvaluationTest : public ::testing::Test, public WindowFixture {};

TEST_F(EvaluationTest, AnEvaluationFromTheBoardToTheLastEvaluatedMove) {
    ClickChip(ChipIndex(222));
    ClickCell("Image1", 3, 3);
    ASSERT_EQ(Cell(Form().Game().Board(), 3, 3), 222);

    auto* edit = Child<QLineEdit>("Edit1");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("04"));
    Press("Button7");
    EXPECT_EQ(LabelText("Label104"), QStringLiteral("Режим оценки"));

    // While the search runs, its boxes come up over the window as it is
    // then: "Режим счёта" and the bar where the search left it.
    QString statusDuringSearch;
    bool barFollowsTheGame = true;
    answers.onBox = [&](const ModalAnswerer::Box&) {
        statusDuringSearch = LabelText("Label104");
        barFollowsTheGame &= Child<QProgressBar>("ProgressBar1")->value() == Form().ProgressBar1.Position;
    };
    ClickCell("Image1", 4, 3);
    ASSERT_TRUE(WaitForSearch());
    answers.onBox = nullptr;

    ASSERT_FALSE(answers.boxes.empty());
    EXPECT_EQ(answers.boxes.back().text, QStringLiteral("Оценка завершена"));
    EXPECT_EQ(answers.Texts(QMessageBox::Critical).size(), 0u);
    EXPECT_EQ(statusDuringSearch, QStringLiteral("Режим счёта"));
    EXPECT_TRUE(barFollowsTheGame);

    EXPECT_EQ(LabelText("Label104"), QStringLiteral("Режим оценки"));
    bool anyNumber = false;
    for (int k = 0; k < 64; ++k) {
        const QString text = LabelText(TForm1::ResultLabelName(k).c_str());
        EXPECT_TRUE(text == QLatin1String("x") || text == QLatin1String("No") || text == QLatin1String("Yes") ||
                    text.toInt() > 0)
            << "chip " << k << ": '" << text.toStdString() << "'";
        anyNumber |= text.toInt() > 0;
    }
    EXPECT_TRUE(anyNumber) << "a fitting chip begins a chain of four";
    EXPECT_GT(LabelText("Label106").toLongLong(), 0);
    EXPECT_TRUE(LabelText("Label1").contains(QLatin1Char(':')));

    auto* replay = Child<QPushButton>("Button9");
    ASSERT_TRUE(replay->isVisible());
    ASSERT_TRUE(replay->isEnabled());
    EXPECT_EQ(Caption(replay->text()), QStringLiteral("Сделать оценёный ход"));
    int presses = 0;
    while (replay->isVisible() && presses < 64) {
        QTest::mouseClick(replay, Qt::LeftButton);
        ++presses;
        EXPECT_EQ(ChipsOnBoard(Form().Game().Board()), 1 + presses);
    }
    EXPECT_FALSE(replay->isVisible());
    EXPECT_EQ(presses, 4) << "the chain has the depth's length";
    EXPECT_EQ(FreeChipCount(Form().Game().Stock()), 64 - 1 - presses);
}

}  // namespace
}  // namespace kvadrilon::testing
