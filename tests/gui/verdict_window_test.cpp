// The verdicts in the window: the hint board's marks drawn over the image,
// every text of the live label within the window in both languages, the way
// back in «Правка», and the congratulation box on a filled board.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "files/position_file.h"
#include "gui_support.h"
#include "i18n/game_texts.h"
#include "i18n/language.h"
#include "image/canvas_image.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

// Plays or opens positions in the window, waits for the background check to answer, and compares
// what the labels, marks and pictures then show. Marks belong to the ImageView while the game's
// picture is the form's canvas, so the drawing tests grab the widget and compare it pixel by pixel
// with the canvas. Settle has to follow the action that starts a check, because it returns at once
// when nothing is being polled. The remaining tests measure text widths and look at the menu and
// the message boxes.
class VerdictWindowTest : public ::testing::Test, public WindowFixture {
protected:
    // Opens the position through «Загрузка» of a file named on the command line.
    void Open(const TestPosition& p) {
        const QString path = files_.path() + QStringLiteral("/verdict.pos");
        ASSERT_EQ(SavePositionFile(path.toStdString(), p.board, p.stock).code, 0);
        Window().Handle([&] { Form().OpenPosition(path.toStdString()); });
    }
    QTemporaryDir files_;
    bool Settle() {
        return QTest::qWaitFor([this] { return !Form().Polling(); }, 60000);
    }
};

TEST_F(VerdictWindowTest, TheMarksAreDrawnOverTheHintBoardNotIntoIt) {
    TestPosition p = CompleteBoard(4);
    Lift(p, {18, 19, 26, 27, 10, 11});
    Open(p);
    Press("Button4");
    // Column and row count from zero, so this is place 8 * 2 + 2 = 18, one of the numbers lifted
    // above.
    ClickCell("Image1", 2, 2);
    ASSERT_TRUE(Settle());
    qt::ImageView* hints = Image("Image3");
    // Both pictures are brought to the same format, so that equal colours give equal pixel values.
    const QImage canvas = image::CanvasImage(Form().Image3.Canvas).convertToFormat(QImage::Format_RGB32);
    const QImage shown = hints->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int framed = 0;
    for (int chip = 0; chip < 64; ++chip) {
        const HintMark mark = Form().Game().HintMarks()[chip];
        const qt::CellMark drawn = hints->Marks()[chip];
        EXPECT_EQ(drawn, mark == HintMark::Keeps   ? qt::CellMark::Keeps
                         : mark == HintMark::Kills ? qt::CellMark::Kills
                                                   : qt::CellMark::None)
            << chip;
        // Chips run down the columns in cells of 30 pixels: chip 19 is column 2, row 3, covering x
        // 60 to 89 and y 90 to 119. QRect's right and bottom are the last pixels inside, hence the
        // inclusive loops.
        const QRect cell(30 * (chip / 8), 30 * (chip % 8), 30, 30);
        bool differs = false;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) differs |= canvas.pixel(x, y) != shown.pixel(x, y);
        // Works both ways: a marked cell must differ from the canvas, and an unmarked one must
        // match it exactly, so no mark may spill into a neighbour.
        EXPECT_EQ(differs, drawn != qt::CellMark::None) << chip;
        framed += drawn == qt::CellMark::Keeps;
    }
    // Without at least one such mark the loop could pass on a board where nothing was drawn.
    EXPECT_GT(framed, 0);
}

// In a free game of type 8, 322 beside 222 already loses it: the move is
// named below the board and its cell framed over the image, not in it,
// until the position changes.
TEST_F(VerdictWindowTest, TheLosingMoveIsNamedAndFramedUntilTheNextChange) {
    Child<QAction>("tip8")->trigger();
    ClickChip(ChipIndex(222));
    ClickCell("Image1", 3, 3);
    ASSERT_TRUE(Settle());
    // Establishes that the position could still be completed before the second move, so the loss
    // can be put down to that move alone.
    ASSERT_EQ(LabelText("Label108"), QStringLiteral("Позицию можно завершить"));
    ClickChip(ChipIndex(322));
    ClickCell("Image1", 4, 3);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(LabelText("Label108"), QStringLiteral("Позицию уже не завершить"));
    // The label counts from one: the click at column 4, row 3 is named 5:4.
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("Ход 322 на 5:4 сделал позицию незавершимой"));
    qt::ImageView* board = Image("Image1");
    const int cell = CellIndex(4, 3);
    for (int place = 0; place < 64; ++place)
        EXPECT_EQ(board->Marks()[place], place == cell ? qt::CellMark::LosingMove : qt::CellMark::None) << place;
    const QImage canvas = image::CanvasImage(Form().Image1.Canvas).convertToFormat(QImage::Format_RGB32);
    const QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Any pixel that differs must lie in the losing cell. Pixel (125, 95) gives 125 / 30 = 4 and
    // 95 / 30 = 3, so 4 * 8 + 3 = 35, the index of that cell. ASSERT stops at the first stray
    // pixel instead of reporting thousands.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            if (canvas.pixel(x, y) != shown.pixel(x, y)) ASSERT_EQ((x / 30) * 8 + y / 30, cell) << x << "," << y;
    // The loop above also passes when nothing is drawn, so the pictures must differ somewhere.
    EXPECT_NE(canvas, shown);
    // A click that changes nothing keeps it; the next change ends it.
    ClickChip(ChipIndex(111));
    EXPECT_EQ(board->Marks()[cell], qt::CellMark::LosingMove);
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->Marks()[cell], qt::CellMark::None);
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("Отменено: 322 на 5:4"));
}

TEST_F(VerdictWindowTest, EveryLiveTextFitsTheWindowInBothLanguages) {
    auto* label = Child<QLabel>("Label108");
    // The space from the label's left edge to the right edge of its parent, which the text may not
    // fill completely.
    const int room = label->parentWidget()->width() - label->x();
    for (const auto& language : {i18n::Language::Russian, i18n::Language::English}) {
        i18n::SetLanguage(language);
        for (const char* text : {"Проверка…", "Позицию можно завершить", "Позицию уже не завершить",
                                 "Позиция завершена", "Решаемость не установлена"}) {
            // The Russian wording is the lookup key; GameText gives it in the language now set.
            // Widths are measured from the font, so no position has to be played to bring each
            // text up.
            const QString shown = i18n::GameText(std::string(text));
            EXPECT_LT(label->fontMetrics().horizontalAdvance(shown), room) << shown.toStdString();
        }
        auto* stop = Child<QPushButton>("Button10");
        // The extra 8 pixels leave room for the button's border around the text.
        for (const char* text : {"Прервать оценку", "Прервать поиск"})
            EXPECT_LT(stop->fontMetrics().horizontalAdvance(i18n::GameText(std::string(text))) + 8, stop->width());
        auto* label1 = Child<QLabel>("Label1");
        // Label1 shares its line with Image2, so its text has to end before that image's left
        // edge.
        EXPECT_LT(
            label1->x() + label1->fontMetrics().horizontalAdvance(i18n::GameText(std::string("Доска заполнена!"))),
            Child<QWidget>("Image2")->x());
        // The widest the losing move and the way back can be.
        for (const GameMessage& message : {GameMessage(MessageId::LosingMove, {"444", "8:8"}),
                                           GameMessage(MessageId::ReturnedBeforeMove, {"444", "8:8"}, 12)}) {
            const QString shown = i18n::GameText(message);
            EXPECT_LT(label1->x() + label1->fontMetrics().horizontalAdvance(shown), Child<QWidget>("Image2")->x())
                << shown.toStdString();
        }
    }
    // Leaves Russian set for the tests that follow, which compare Russian texts.
    i18n::SetLanguage(i18n::Language::Russian);
}

TEST_F(VerdictWindowTest, TheWayBackIsInTheEditMenuAndDisabledWithNothingToGoBackTo) {
    auto* back = Child<QAction>("N16");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Caption(back->text()), QStringLiteral("Вернуться к решаемой позиции"));
    // In a fresh window no move has lost the position, so there is nothing to return to.
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(Child<QMenu>("N10")->actions().contains(back));
}

TEST_F(VerdictWindowTest, AFilledBoardIsCongratulatedInABox) {
    Open(CompleteBoard(4));
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("Доска заполнена!"));
    // Read straight after opening, without Settle: a full board's verdict must already be there.
    EXPECT_EQ(LabelText("Label108"), QStringLiteral("Позиция завершена"));
    const std::vector<QString> boxes = answers.Texts(QMessageBox::NoIcon);
    // Exactly one box, so the congratulation may not appear twice for the same board. Only its
    // beginning is compared below, which leaves the rest of the text free.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes.front().startsWith(QStringLiteral("Поздравляем! Доска заполнена без подсказок.")))
        << boxes.front().toStdString();
}

}  // namespace
}  // namespace kvadrilon::testing
