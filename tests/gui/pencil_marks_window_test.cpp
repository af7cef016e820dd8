// Pencil marks in the window: the hint board's right button and Delete
// strike a candidate out or bring it back; a struck chip is drawn greyed
// with a thin slash over the image, and the rest of the image shows as the
// canvas has it.
#include <gtest/gtest.h>

#include "gui_support.h"
#include "image/canvas_image.h"

namespace kvadrilon::testing {
namespace {

QImage Shown(QWidget& window, QWidget& image) {
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return shot.copy(QRect(image.mapTo(&window, QPoint(0, 0)), image.size()));
}

QRect Place(std::int32_t code) {
    const int k = ChipIndex(code);
    return {30 * (k / 8), 30 * (k % 8), 30, 30};
}

class PencilMarksWindowTest : public ::testing::Test, public WindowFixture {};

TEST_F(PencilMarksWindowTest, TheRightButtonAndDeleteStrikeACandidateOutAndBringItBack) {
    // Without the live check the hint board has no marks of its own over it.
    Window().Handle([this] { Form().Game().SetLiveCheck(false); });
    ClickChip(ChipIndex(222));
    ClickCell("Image1", 3, 3);
    Press("Button4");
    ClickCell("Image1", 4, 3);
    qt::ImageView* hints = Image("Image3");
    const QImage canvas = image::CanvasImage(Form().Image3.Canvas).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Shown(Window(), *hints), canvas) << "no marks: the image as drawn";

    const QRect place = Place(213);
    ClickCell("Image3", place.x() / 30, place.y() / 30, Qt::RightButton);
    EXPECT_EQ(hints->Struck(), ChipSetOf(ChipIndex(213)));
    const QImage struck = Shown(Window(), *hints);
    EXPECT_NE(struck.copy(place), canvas.copy(place));
    QImage elsewhere = struck, drawn = canvas;
    for (QImage* image : {&elsewhere, &drawn})
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) image->setPixel(x, y, 0);
    EXPECT_EQ(elsewhere, drawn) << "only the struck chip's place changes";
    // The digits read through: the glyph's black strokes stay dark.
    int dark = 0;
    for (int y = 5; y <= 16; ++y)
        for (int x = 5; x <= 24; ++x) {
            const QRgb c = struck.pixel(place.x() + x, place.y() + y);
            dark += qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90 ? 1 : 0;
        }
    EXPECT_GT(dark, 20);
    EXPECT_EQ(Cell(Form().Game().Board(), 4, 3), 0) << "the right button lays nothing";

    // Delete at the cursor brings it back, and strikes it again.
    EXPECT_EQ(hints->Cursor(), QPoint(place.x() / 30, place.y() / 30));
    QTest::keyClick(hints, Qt::Key_Delete);
    EXPECT_EQ(hints->Struck(), 0u);
    QTest::keyClick(hints, Qt::Key_Delete);
    EXPECT_EQ(hints->Struck(), ChipSetOf(ChipIndex(213)));
    EXPECT_TRUE(Child<QAction>("N11")->isEnabled()) << "a mark is a step of the history";
    Child<QAction>("N11")->trigger();
    EXPECT_EQ(hints->Struck(), 0u);
}

}  // namespace
}  // namespace kvadrilon::testing
