// The "Анализ" menu in the window: a completion found in the background and
// offered on Button9, and the live label below the variant count.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include "gui_support.h"
#include "i18n/language.h"
#include "puzzle/puzzle.h"

namespace kvadrilon::testing {
namespace {

// Works the real window through clicks, menu actions and keys, and waits for answers that are
// found in the background. Moves are made as a player makes them: a chip is clicked in the stock,
// then a cell on Image1. Results are read from labels and from the game behind the form. Since
// searches finish later, each check of an answer needs a wait before it.
class AnalysisTest : public ::testing::Test, public WindowFixture {};

TEST_F(AnalysisTest, TheMenuHoldsBothItemsAndTheCheckIsOnByDefault) {
    auto* find = Child<QAction>("N14");
    auto* check = Child<QAction>("N15");
    // Stops here if an item is missing, since the lines below dereference both pointers.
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
    // Keeps the event loop running while it waits, for up to a minute, so the background answer
    // can reach the label.
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == QStringLiteral("Позицию можно завершить"); }, 60000))
        << label->text().toStdString();
    // The right edge of a QRect is its last column inside, so width - 1 is the furthest the label
    // may reach.
    EXPECT_LE(label->geometry().right(), label->parentWidget()->width() - 1);

    // Switched off in the menu, the label goes blank.
    Child<QAction>("N15")->trigger();
    // Checked without a wait: switching off must clear the text at once.
    EXPECT_TRUE(label->text().isEmpty());
    Child<QAction>("N15")->trigger();
}

TEST_F(AnalysisTest, FindingASolutionOffersItOnTheReplayButton) {
    ClickChip(ChipIndex(222));
    ClickCell("Image1", 3, 3);
    Child<QAction>("N14")->trigger();
    ASSERT_TRUE(WaitForSearch());
    // One chip of 64 is laid, so the solution has 63 moves left.
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("Решение найдено: 63 хода"));
    auto* replay = Child<QPushButton>("Button9");
    ASSERT_TRUE(replay->isVisible());
    QTest::mouseClick(replay, Qt::LeftButton);
    // A click plays one move of the solution, not the whole chain: 63 free chips become 62.
    EXPECT_EQ(FreeChipCount(Form().Game().Stock()), 62);
    EXPECT_TRUE(Child<QAction>("N11")->isEnabled()) << "the move can be taken back";
}

TEST_F(AnalysisTest, TheNextStepLeadsAHardPuzzleToItsEndInEitherLanguage) {
    const struct {
        i18n::Language language;
        const char* item;
        const char* first;  // how the sentences of the first steps begin
    } languages[] = {
        {i18n::Language::Russian, "Следующий шаг", "На "},
        {i18n::Language::English, "Next step", "Only "},
    };
    const Puzzle puzzle = MakePuzzle({NeighbourhoodType::Four, Difficulty::Hard, 77});
    for (const auto& l : languages) {
        SCOPED_TRACE(l.item);
        i18n::SetLanguage(l.language);
        // Lets queued events run, so that the window can take up the new language before its texts
        // are read.
        QCoreApplication::processEvents();
        auto* next = Child<QAction>("N21");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(Caption(next->text()), QString::fromUtf8(l.item));
        EXPECT_EQ(next->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
        Window().Handle([&] { Form().Game().StartPuzzle(puzzle); });
        bool sawAStrike = false;
        // The limit ends the loop if the steps stop making progress; the check for a filled board
        // after it then fails.
        for (int k = 0; k < 1000 && !Form().Game().Filled(); ++k) {
            Key(Qt::Key_H, Qt::ControlModifier);
            // A look one move ahead would answer in the background.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !Form().Polling(); }, 60000));
            const QString said = LabelText("Label1");
            ASSERT_FALSE(said.isEmpty());
            const MessageId id = Form().Game().Verdict().Id;
            ASSERT_NE(id, MessageId::ReasoningStalls) << said.toStdString();
            // Other steps only strike out possibilities and name no chip to lay, so the key is
            // pressed again. The message id decides this, which works in either language.
            if (id != MessageId::StepOnlyChipOfCell && id != MessageId::StepOnlyCellOfChip) {
                sawAStrike = true;
                continue;
            }
            if (id == MessageId::StepOnlyChipOfCell) {
                EXPECT_TRUE(said.startsWith(QString::fromUtf8(l.first))) << said.toStdString();
            }
            // The step's chip taken from the stock and laid on its framed cell.
            const ReplayFrame frame = Form().Game().StepFrame();
            // The frame already holds the chip's index in the stock, so it needs no ChipIndex as a
            // chip number would.
            ClickChip(frame.Chip);
            ClickCell("Image1", frame.Column, frame.Row);
        }
        EXPECT_TRUE(Form().Game().Filled());
        EXPECT_TRUE(sawAStrike);
        // Starts a new game, so the second language begins from an empty board and plays the same
        // puzzle.
        Window().Handle([&] { Form().N6Click(); });
    }
    // The language is set for the whole program, so it is put back for tests that expect Russian
    // texts.
    i18n::SetLanguage(i18n::Language::Russian);
}

}  // namespace
}  // namespace kvadrilon::testing
