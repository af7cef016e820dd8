#include <gtest/gtest.h>

#include <cstdio>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "cli/commands.h"
#include "files/position_file.h"
#include "model/rules.h"
#include "test_positions.h"
#include "ui/drawing.h"

namespace kvadrilon {
namespace {

struct RenderCommandTest : ::testing::Test {
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    int Render(QStringList options) {
        options.prepend(QStringLiteral("kvadrilon-cli"));
        return cli::RenderCommand(options);
    }
};

// The COLORREF of an image pixel.
TColor ColourAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return static_cast<TColor>(qRed(p)) | static_cast<TColor>(qGreen(p)) << 8 | static_cast<TColor>(qBlue(p)) << 16;
}

TEST_F(RenderCommandTest, WritesTheTwoImagesPixelForPixel) {
    ASSERT_TRUE(dir.isValid());
    TBoard board{};
    TStock stock = FullStock();
    PlaceChip(board, stock, 2, 5, 423, board, stock);
    PlaceChip(board, stock, 3, 4, 333, board, stock);
    ASSERT_EQ(SavePositionFile(Path("game.pos").toStdString(), board, stock).code, 0);

    ASSERT_EQ(Render({Path("game.pos"), QStringLiteral("--neighbourhood"), QStringLiteral("6"),
                      QStringLiteral("--board"), Path("board.png"), QStringLiteral("--stock"), Path("stock.png")}),
              0);
    const QImage boardImage(Path("board.png")), stockImage(Path("stock.png"));
    ASSERT_EQ(boardImage.size(), QSize(240, 240));
    ASSERT_EQ(stockImage.size(), QSize(240, 240));
    TCanvas expectedBoard, expectedStock;
    DrawBoards(expectedBoard, expectedStock, 6, board, stock);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x) {
            ASSERT_EQ(ColourAt(boardImage, x, y), expectedBoard.Pixel(x, y)) << x << "," << y;
            ASSERT_EQ(ColourAt(stockImage, x, y), expectedStock.Pixel(x, y)) << x << "," << y;
        }
    // Red stays red: the chip colour of 423 is #FFAF5F.
    EXPECT_EQ(boardImage.pixel(60 + 3, 150 + 22), qRgb(0xFF, 0xAF, 0x5F));
}

TEST_F(RenderCommandTest, AFileThatDoesNotLoadIsStatusOneAndWritesNothing) {
    ASSERT_TRUE(dir.isValid());
    const QStringList outputs = {QStringLiteral("--board"), Path("b.png"), QStringLiteral("--stock"), Path("s.png")};
    EXPECT_EQ(Render(QStringList{Path("missing.pos")} + outputs), 1);
    {
        std::FILE* f = std::fopen(Path("broken.pos").toLocal8Bit().constData(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("0 111 0 x", f);
        std::fclose(f);
    }
    EXPECT_EQ(Render(QStringList{Path("broken.pos")} + outputs), 1);
    EXPECT_FALSE(QFile::exists(Path("b.png")));
    EXPECT_FALSE(QFile::exists(Path("s.png")));
}

TEST_F(RenderCommandTest, BadArgumentsAreStatusTwo) {
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(SavePositionFile(Path("start.pos").toStdString(), TBoard{}, FullStock()).code, 0);
    const QString pos = Path("start.pos"), b = Path("b.png"), s = Path("s.png");
    const QString board = QStringLiteral("--board"), stock = QStringLiteral("--stock");
    const QStringList cases[] = {
        {},
        {pos, board, b},
        {pos, stock, s},
        {board, b, stock, s},
        {pos, pos, board, b, stock, s},
        {pos, QStringLiteral("--neighbourhood"), QStringLiteral("5"), board, b, stock, s},
        {pos, QStringLiteral("--neighbourhood"), QStringLiteral("six"), board, b, stock, s},
        {pos, QStringLiteral("--colour"), board, b, stock, s},
        {pos, board, QString(), stock, s},
    };
    for (const QStringList& arguments : cases) EXPECT_EQ(Render(arguments), 2) << arguments.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(b));
}

}  // namespace
}  // namespace kvadrilon
