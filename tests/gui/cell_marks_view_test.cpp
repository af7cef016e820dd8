// What the window draws over the images: the hint board's marks and the
// losing move's frame leave every digit whole and stand apart from the chips'
// colours, and the keyboard cursor shows on every chip colour.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "gui_support.h"
#include "image/canvas_image.h"
#include "ui/drawing.h"

namespace kvadrilon::testing {
namespace {

QImage Shown(qt::ImageView& view) { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Where a cell's digits are drawn, the legible strokes of two pixels
// included (they reach a pixel up and left of the plain ones), with a pixel
// to spare right and below.
bool InDigits(int x, int y) { return x >= 4 && x <= 25 && y >= 4 && y <= 17; }

double Luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb Rgb(TColor colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

int Distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(CellMarksView, NoMarkTouchesADigitAndEachShowsOnEveryChip) {
    App();
    // The hint board offering every chip, and the board with every chip laid.
    TCanvas hints, board;
    ClearImage(hints);
    for (int chip = 0; chip < 64; ++chip) DrawHintChip(hints, chip, FullStock());
    ClearImage(board);
    DrawGrid(board);
    for (int chip = 0; chip < 64; ++chip) {
        FillCell(board, chip / 8, chip % 8, ChipColour(ChipCode(chip)));
        DrawGlyph(board, chip / 8, chip % 8, ChipCode(chip));
    }
    QSet<QRgb> countColours;
    for (int count = 1; count <= 27; ++count) countColours << Rgb(CountColour(count));

    for (const qt::CellMark mark :
         {qt::CellMark::Keeps, qt::CellMark::Kills, qt::CellMark::Waiting, qt::CellMark::LosingMove}) {
        SCOPED_TRACE(static_cast<int>(mark));
        qt::ImageView view(mark == qt::CellMark::LosingMove ? board : hints, nullptr);
        const QImage plain = Shown(view);
        std::array<qt::CellMark, 64> marks;
        marks.fill(mark);
        view.SetMarks(marks);
        const QImage shown = Shown(view);
        for (int place = 0; place < 64; ++place) {
            const int x0 = 30 * (place / 8), y0 = 30 * (place % 8);
            const QRgb fill = plain.pixel(x0 + 27, y0 + 27);
            QSet<QRgb> added;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 30; ++x) {
                    const QRgb before = plain.pixel(x0 + x, y0 + y), after = shown.pixel(x0 + x, y0 + y);
                    if (before == after) continue;
                    EXPECT_FALSE(InDigits(x, y)) << "place " << place << " pixel " << x << "," << y;
                    added << after;
                }
            ASSERT_FALSE(added.isEmpty()) << place;
            // White or black beside every chip colour, so the mark's outline
            // shows on the chip whatever its colour.
            double best = 0;
            for (const QRgb c : added) best = std::max(best, Contrast(c, fill));
            EXPECT_GE(best, 4.5) << place;
            // The sign itself in a colour no count colour comes near.
            if (mark == qt::CellMark::Keeps || mark == qt::CellMark::Kills)
                for (const QRgb c : added) {
                    if (c == qRgb(255, 255, 255) || c == qRgb(0, 0, 0)) continue;
                    for (const QRgb count : countColours) EXPECT_GE(Distance(c, count), 64) << place;
                }
        }
    }
}

TEST(CellMarksView, TheCursorShowsOnEveryChipColourAndLeavesTheDigitsWhole) {
    App();
    TCanvas board;
    ClearImage(board);
    DrawGrid(board);
    QWidget window;
    auto* view = new qt::ImageView(board, &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Left);
    ASSERT_TRUE(view->hasFocus());
    ASSERT_TRUE(view->CursorShown());
    ASSERT_EQ(view->Cursor(), QPoint(0, 0));
    for (int chip = 0; chip < 64; ++chip) {
        FillCell(board, 0, 0, ChipColour(ChipCode(chip)));
        DrawGlyph(board, 0, 0, ChipCode(chip));
        view->Refresh();
        const QImage shown = Shown(*view);
        const QImage canvas = image::CanvasImage(board).convertToFormat(QImage::Format_RGB32);
        const QRgb fill = Rgb(ChipColour(ChipCode(chip)));
        double best = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                if (shown.pixel(x, y) == canvas.pixel(x, y)) continue;
                EXPECT_FALSE(InDigits(x, y)) << ChipCode(chip);
                best = std::max(best, Contrast(shown.pixel(x, y), fill));
            }
        EXPECT_GE(best, 4.5) << ChipCode(chip);
    }
}

}  // namespace
}  // namespace kvadrilon::testing
