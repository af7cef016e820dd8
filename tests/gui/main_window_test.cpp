// The real main window: what the player sees at start-up, and that clicks,
// keys and mouse moves reach the game and come back onto the screen.
#include <gtest/gtest.h>

#include <new>

#include <QAction>
#include <QHelpEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QToolTip>
#include <set>

#include "gui_support.h"

namespace kvadrilon::testing {
namespace {

using image::CanvasImage;

// The part of a window grab that an image covers.
QImage ShownImage(QWidget& window, QWidget& image) {
    // Grabs the whole window and not the image alone, so that a control lying over the image would
    // be seen. RGB32 makes the result comparable with CanvasImage.
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Widget coordinates are used as pixels of the shot, which holds at a screen scale of 1.
    const QPoint at = image.mapTo(&window, QPoint(0, 0));
    return shot.copy(QRect(at, image.size()));
}

// Allows some brightness in each channel, so a line need not be pure black to pass.
bool IsDark(QRgb c) { return qRed(c) < 64 && qGreen(c) < 64 && qBlue(c) < 64; }

class MainWindowTest : public ::testing::Test, public WindowFixture {};

TEST_F(MainWindowTest, StartUpShowsTheFirstGame) {
    QWidget& window = Window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("\"Квадрилон\"v1.0"));
    for (const auto& [name, canvas] :
         {std::pair{"Image1", &Form().Image1.Canvas}, std::pair{"Image2", &Form().Image2.Canvas},
          std::pair{"Image3", &Form().Image3.Canvas}}) {
        SCOPED_TRACE(name);
        // CanvasImage is what the game drew and ShownImage what the screen holds; equality rules
        // out scaling, shifted places and swapped colour channels.
        EXPECT_EQ(ShownImage(window, *Image(name)), CanvasImage(*canvas))
            << "the screen shows the canvas pixel for pixel";
    }

    // The empty board: dark grid lines every 30 pixels, white cells.
    const QImage board = ShownImage(window, *Image("Image1"));
    // Eight cells have seven inner lines, at 30 to 210. The other coordinate, 100, lies inside the
    // fourth cell and so not on a crossing.
    for (int k = 1; k < 8; ++k) {
        EXPECT_TRUE(IsDark(board.pixel(30 * k, 100))) << "column line " << k;
        EXPECT_TRUE(IsDark(board.pixel(100, 30 * k))) << "row line " << k;
        // Looks into the cells on the diagonal. For k = 7 the point is 225, 218, still within the
        // 240 pixels of the board.
        EXPECT_EQ(board.pixel(30 * k + 15, 30 * k + 8), qRgb(255, 255, 255)) << "cell " << k;
    }
    // The stock in its four start colours, red and blue not swapped: yellow
    // for the chips of digits 1 and 4 only, green and blue for one and two
    // middle digits, white for middle digits only.
    const QImage stock = ShownImage(window, *Image("Image2"));
    // Gives the background colour of a chip in the stock, found by its code. Chips run down the
    // columns: 223 has index 16 + 4 + 2 = 22, so column 2, row 6, and the pixel read is 63, 200.
    const auto fill = [&stock](int code) {
        const int chip = ChipIndex(code);
        return stock.pixel(30 * (chip / 8) + 3, 30 * (chip % 8) + 20);
    };
    EXPECT_EQ(fill(111), qRgb(255, 255, 0));
    EXPECT_EQ(fill(444), qRgb(255, 255, 0));
    EXPECT_EQ(fill(112), qRgb(0, 255, 0));
    EXPECT_EQ(fill(122), qRgb(0, 0, 255));
    EXPECT_EQ(fill(223), qRgb(255, 255, 255));
    std::set<QRgb> colours;
    // Goes through the whole stock, so a stray fifth colour on any chip would be found, not just
    // on the five chips above.
    for (int chip = 0; chip < 64; ++chip) colours.insert(fill(ChipCode(chip)));
    EXPECT_EQ(colours.size(), 4u);

    EXPECT_EQ(LabelText("Label104"), QStringLiteral("Режим хода"));
    EXPECT_EQ(LabelText("Label106"), QStringLiteral("0"));
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("Указаная позиция"));
    EXPECT_EQ(Child<QLineEdit>("Edit1")->text(), QStringLiteral("05"));
    // The button stays hidden until an evaluation has a chain to offer.
    EXPECT_FALSE(Child("Button9")->isVisible());
    EXPECT_EQ(Child<QProgressBar>("ProgressBar1")->value(), 0);
    EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(MainWindowTest, LabelsStandAtTheirPlacesAndFitTheirText) {
    // Mostly the two ends of a row or column of labels, which are 32 pixels apart: 320 + 7 * 32 =
    // 544 and 24 + 7 * 32 = 248. A wrong step would show at the far end.
    const struct {
        const char* name;
        int left, top;
        const char* text;
    } cases[] = {
        {"Label87", 320, 0, "1"},
        {"Label94", 544, 0, "8"},
        {"Label95", 296, 24, "1"},
        {"Label102", 296, 248, "8"},
        {"Label70", 320, 544, "1"},
        {"Label86", 544, 544, "8"},
        {"Label78", 296, 296, "1"},
        {"Label85", 296, 520, "8"},
        {"Label2", 320, 296, ""},
        {"Label10", 320, 520, ""},
        {"Label11", 352, 296, ""},
        {"Label66", 544, 520, ""},
        {"Label104", 600, 368, "Режим хода"},
        {"Label72", 608, 472, "Глубина просчета"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = Child<QLabel>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), QPoint(c.left, c.top));
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
    }
    // A result label grows with its text, so "No" is not cut to 3 pixels.
    auto* first = Child<QLabel>("Label2");
    // Label2 shows the first entry of ResultLabels. It is empty at the start and therefore as
    // narrow as a label gets.
    Form().ResultLabels[0].Caption = "No";
    Window().CopyControls();
    EXPECT_GE(first->width(), first->fontMetrics().horizontalAdvance(QStringLiteral("No")));
    // The label grows to the right, and its left edge keeps its place in the column.
    EXPECT_EQ(first->pos(), QPoint(320, 296));
}

TEST_F(MainWindowTest, ClicksOnTheImagesTakeAndLayAChip) {
    // Pictures from before the move, to compare single cells with afterwards.
    const QImage boardBefore = CanvasImage(Form().Image1.Canvas);
    const QImage stockBefore = CanvasImage(Form().Image2.Canvas);

    ClickChip(ChipIndex(213));
    EXPECT_EQ(Form().Game().TakenChip(), 213);
    EXPECT_EQ(LabelText("Label3"), QStringLiteral("213"));

    ClickCell("Image1", 2, 4);
    EXPECT_EQ(Cell(Form().Game().Board(), 2, 4), 213);
    // Chip 213 has index 1 * 16 + 0 * 4 + 2 = 18, each digit counting from 0.
    EXPECT_EQ(Form().Game().Stock()[18], UsedChip);
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("3:5"));

    const QImage board = ShownImage(Window(), *Image("Image1"));
    const QImage stock = ShownImage(Window(), *Image("Image2"));
    EXPECT_EQ(board, CanvasImage(Form().Image1.Canvas));
    EXPECT_EQ(stock, CanvasImage(Form().Image2.Canvas));
    // The cell at column 2, row 4 begins at 2 * 30, 4 * 30.
    EXPECT_NE(board.copy(60, 120, 30, 30), boardBefore.copy(60, 120, 30, 30)) << "the chip shows on its cell";
    // Chip 18 is drawn in column 18 / 8 = 2, row 18 % 8 = 2, so its square begins at 60, 60.
    EXPECT_NE(stock.copy(60, 60, 30, 30), stockBefore.copy(60, 60, 30, 30)) << "the chip is crossed out";
}

TEST_F(MainWindowTest, EveryMouseButtonClicksAndADoubleClickIsTwoPresses) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        // Takes another chip first, so that the second round cannot pass on the chip left over
        // from the first.
        ClickChip(0);
        // Column 1, row 3 of the stock is chip 1 * 8 + 3 = 11.
        QTest::mouseClick(Image("Image2"), button, {}, QPoint(30 * 1 + 15, 30 * 3 + 15));
        EXPECT_EQ(Form().Game().TakenChip(), ChipCode(11)) << "button " << button;
    }
    // The spy is set up after the clicks above, so it counts the double click alone.
    QSignalSpy presses(Image("Image2"), &qt::ImageView::pressed);
    // Through the window, as the platform delivers it: the second press of a
    // double click arrives as a double-click event.
    QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, {}, Image("Image2")->mapTo(&Window(), QPoint(200, 7)));
    ASSERT_EQ(presses.size(), 2);
    for (const QList<QVariant>& press : presses) {
        // The third and fourth arguments of the signal are the position within the image, which
        // must arrive unchanged for both presses.
        EXPECT_EQ(press.at(2).toInt(), 200);
        EXPECT_EQ(press.at(3).toInt(), 7);
    }
    // The point 200, 7 lies in column 200 / 30 = 6, row 0.
    EXPECT_EQ(Form().Game().TakenChip(), ChipCode(6 * 8 + 0));
}

TEST_F(MainWindowTest, F2StartsANewGame) {
    // The key must work from an image and from the text box alike. The second round also needs the
    // first F2 to have put chip 0 back into the stock.
    for (const char* focus : {"Image1", "Edit1"}) {
        SCOPED_TRACE(focus);
        ClickChip(0);
        ClickCell("Image1", 3, 3);
        ASSERT_EQ(Cell(Form().Game().Board(), 3, 3), 111);
        Child(focus)->setFocus();
        Key(Qt::Key_F2);
        EXPECT_EQ(Cell(Form().Game().Board(), 3, 3), 0);
        EXPECT_EQ(Form().Game().Stock(), FullStock());
        EXPECT_EQ(ShownImage(Window(), *Image("Image1")), CanvasImage(Form().Image1.Canvas));
    }
}

TEST_F(MainWindowTest, MenuItemsCarryTheirShortcutsAndCheckMarks) {
    const struct {
        const char* name;
        const char* text;
        QKeySequence shortcut;
    } items[] = {
        {"N4", "Загрузка", QKeySequence(Qt::Key_F9)},
        {"N3", "Запись", QKeySequence(Qt::Key_F5)},
        {"N6", "Заново", QKeySequence(Qt::Key_F2)},
        {"N5", "Выход", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"N7", "Вызов инструкции к программе", QKeySequence(Qt::Key_F1)},
        {"tip4", "4", {}},
        {"tip6", "6", {}},
        {"tip8", "8", {}},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        auto* action = Child<QAction>(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(Caption(action->text()), QString::fromUtf8(item.text));
        EXPECT_EQ(action->shortcut(), item.shortcut);
    }
    EXPECT_TRUE(Child<QAction>("tip4")->isChecked());
    // The three types exclude each other, so choosing one has to clear the mark of the one before.
    Child<QAction>("tip8")->trigger();
    EXPECT_FALSE(Child<QAction>("tip4")->isChecked());
    EXPECT_FALSE(Child<QAction>("tip6")->isChecked());
    EXPECT_TRUE(Child<QAction>("tip8")->isChecked());
    // Triggering the checked item again leaves it checked.
    Child<QAction>("tip8")->trigger();
    EXPECT_TRUE(Child<QAction>("tip8")->isChecked());
}

TEST_F(MainWindowTest, CtrlXClosesTheWindowAlsoFromTheDepthBox) {
    auto* edit = Child<QLineEdit>("Edit1");
    edit->setFocus();
    // Selected text gives the box something to cut. Without it the text would stay 05 even if the
    // box had taken the key.
    edit->selectAll();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("05")) << "the key closed the window instead of cutting the text";
}

TEST_F(MainWindowTest, CtrlXClosesTheWindow) {
    // The same key from an image, which has no text to cut. No move was made, so no answer to a
    // quit question is queued.
    Child("Image2")->setFocus();
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(Window().isVisible());
}

TEST_F(MainWindowTest, DepthBoxTakesAtMostTwoCharacters) {
    auto* edit = Child<QLineEdit>("Edit1");
    edit->setFocus();
    // The selection makes the first typed digit replace the old 05; otherwise the box would
    // already be full.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("123"));
    // The third digit is dropped and does not push out an earlier one.
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(Form().Edit1.Text, "12") << "the game reads what the box shows";
    QTest::keyClick(edit, Qt::Key_Backspace);
    // The form follows a deletion too, and does so without a button being pressed.
    EXPECT_EQ(Form().Edit1.Text, "1");
}

// QToolTip::hideText() hides a tip only after a delay of its own; the tip's
// window hidden at once leaves no tip shown, so the next one is the event's.
void HideToolTipNow() {
    QToolTip::hideText();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel")) window->hide();
}

// The tool tip that a resting mouse would bring up, or "" for none.
QString ToolTipShown(QWidget* widget) {
    HideToolTipNow();
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    HideToolTipNow();
    return text;
}

TEST_F(MainWindowTest, HintsShowOnlyAfterTheMouseMovedOverTheControl) {
    const struct {
        const char* name;
        const char* hint;
    } controls[] = {
        {"Label104", "Здесь показывается режим в котором в данный момент находится программа"},
        {"Label103", "Здесь выводится результат от действия оценки"},
        {"Label107", "Здесь показывается сколько в последней оценке было цепочек данной длинны"},
        {"Label72", "Здесь можно изменить длинну цепочки при просчете оценки"},
        {"Button7", "Производит просчет на несколько ходов"},
        {"Button4", "При нажатии на пустое поле показывает какие фишки можно поставить на выбранную клетку"},
        {"Button3", "Переводит в режим удаления и при нажатии на клетку удаляят фишку"},
        {"Button8", "Переводит в режим хода"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = Child(c.name);
        // The hint is given to the widget by the first mouse move, so a tool tip asked for earlier
        // finds nothing.
        EXPECT_EQ(ToolTipShown(widget), QString()) << "no hint before the mouse came";
        QTest::mouseMove(widget, widget->rect().center());
        // On a real display the pointer moves through the window server.
        [[maybe_unused]] const bool moved = QTest::qWaitFor([widget] { return !widget->toolTip().isEmpty(); }, 20000);
        EXPECT_EQ(ToolTipShown(widget), QString::fromUtf8(c.hint));
        // Moves by one pixel, so this is a real second move over the same control.
        QTest::mouseMove(widget, widget->rect().center() + QPoint(1, 0));
        EXPECT_EQ(ToolTipShown(widget), QString::fromUtf8(c.hint)) << "and it stays";
    }
    for (const char* other : {"Label1", "Label105", "Label106", "Edit1", "Image1", "Label2"}) {
        QWidget* widget = Child(other);
        // These controls have no hint, and a mouse move must not give them one.
        QTest::mouseMove(widget, QPoint(1, 1));
        EXPECT_EQ(ToolTipShown(widget), QString()) << other;
    }
}

TEST_F(MainWindowTest, AFailingHandlerShowsTheErrorBoxAndTheGameGoesOn) {
    ClickChip(0);
    ClickCell("Image1", 0, 0);
    auto* edit = Child<QLineEdit>("Edit1");
    edit->setFocus();
    edit->selectAll();
    // The box accepts letters, so the text is found not to be a number only when the game needs
    // the depth.
    QTest::keyClicks(edit, QStringLiteral("ab"));
    Press("Button7");
    ClickCell("Image1", 1, 0);

    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(answers.boxes[0].text, QStringLiteral("'ab' is not a valid integer value"));
    EXPECT_EQ(answers.boxes[0].title, qt::ApplicationTitle());
    EXPECT_TRUE(Window().isVisible());

    // The game goes on: another mode, another move.
    Press("Button8");
    // Button8 leaves the evaluation, so the next click on a cell lays a chip and does not ask for
    // the depth.
    EXPECT_EQ(LabelText("Label104"), QStringLiteral("Режим хода"));
    ClickChip(1);
    ClickCell("Image1", 1, 0);
    EXPECT_EQ(Cell(Form().Game().Board(), 1, 0), 112);
    // The box still holds "ab", but laying a chip does not read it and no second error comes up.
    EXPECT_EQ(answers.boxes.size(), 1u);
}

TEST_F(MainWindowTest, AnExceptionOfAnyKindIsShownAndTheWindowFollowsTheState) {
    Window().Handle([this] {
        Form().Label1.Caption = "до сбоя";
        throw std::runtime_error("сбой");
    });
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, QStringLiteral("сбой"));
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("до сбоя"));
    // Memory running out is said in words, not by the library's name for it.
    Window().Handle([] { throw std::bad_alloc(); });
    ASSERT_EQ(answers.boxes.size(), 2u);
    EXPECT_EQ(answers.boxes[1].text, QStringLiteral("Не хватило памяти компьютера"));
    EXPECT_EQ(answers.boxes[1].icon, QMessageBox::Critical);
}

}  // namespace
}  // namespace kvadrilon::testing
