/*
 * Runs the render command on position files in a temporary directory and compares the PNG files it
 * writes with canvases that DrawBoards fills directly. The fixture calls the command inside the
 * test process; the last two tests start the built program instead and need KV_CLI. A file that
 * cannot be read or written gives status 1, wrong arguments give 2, and for both the tests also
 * look at what is left on disk. Positions that must be valid are saved and asserted first, so that
 * a failure comes from the case under test.
 */
#include <gtest/gtest.h>

#include "russian_interface.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "cli/commands.h"
#include "files/file_system.h"
#include "files/position_file.h"
#include "model/rules.h"
#include "run_program.h"
#include "test_positions.h"
#include "ui/drawing.h"

namespace kvadrilon {
namespace {

// Each test gets its own directory, which is deleted with the fixture. Creating it can fail, so
// tests assert isValid() before they use a path.
struct RenderCommandTest : ::testing::Test {
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Puts the program's name in front, where an argument list has it. The list is taken by value,
    // so the prepend leaves the caller's case unchanged for the failure message.
    int Render(QStringList options) {
        options.prepend(QStringLiteral("kvadrilon-cli"));
        return cli::RenderCommand(options);
    }
};

// The COLORREF of an image pixel.
TColor ColourAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    // QRgb has red in its high colour byte and blue in the low one, a COLORREF the other way
    // round; the alpha is dropped. #FFAF5F becomes 0xFF | 0xAF << 8 | 0x5F << 16 = 0x5FAFFF.
    return static_cast<TColor>(qRed(p)) | static_cast<TColor>(qGreen(p)) << 8 | static_cast<TColor>(qBlue(p)) << 16;
}

TEST_F(RenderCommandTest, WritesTheTwoImagesPixelForPixel) {
    ASSERT_TRUE(dir.isValid());
    TBoard board{};
    TStock stock = FullStock();
    PlaceChip(board, stock, 2, 5, 423, board, stock);
    PlaceChip(board, stock, 3, 4, 333, board, stock);
    ASSERT_EQ(SavePositionFile(Path("game.pos").toStdString(), board, stock).code, 0);

    // Type 6 is given here and matched by Six below; the legible test leaves the option out and
    // expects Four.
    ASSERT_EQ(Render({Path("game.pos"), QStringLiteral("--neighbourhood"), QStringLiteral("6"),
                      QStringLiteral("--board"), Path("board.png"), QStringLiteral("--stock"), Path("stock.png")}),
              0);
    const QImage boardImage(Path("board.png")), stockImage(Path("stock.png"));
    // A file that does not load gives a null image of size 0 by 0, so this stops the test before
    // pixel() reads out of range.
    ASSERT_EQ(boardImage.size(), QSize(240, 240));
    ASSERT_EQ(stockImage.size(), QSize(240, 240));
    TCanvas expectedBoard, expectedStock;
    DrawBoards(expectedBoard, expectedStock, NeighbourhoodType::Six, board, stock);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x) {
            ASSERT_EQ(ColourAt(boardImage, x, y), expectedBoard.Pixel(x, y)) << x << "," << y;
            ASSERT_EQ(ColourAt(stockImage, x, y), expectedStock.Pixel(x, y)) << x << "," << y;
        }
    // Red stays red: the chip colour of 423 is #FFAF5F.
    EXPECT_EQ(boardImage.pixel(60 + 3, 150 + 22), qRgb(0xFF, 0xAF, 0x5F));
}

TEST_F(RenderCommandTest, LegibleDrawsAsTheWindowsLegibleDigitsDo) {
    ASSERT_TRUE(dir.isValid());
    TBoard board{};
    TStock stock = FullStock();
    PlaceChip(board, stock, 2, 5, 111, board, stock);
    ASSERT_EQ(SavePositionFile(Path("game.pos").toStdString(), board, stock).code, 0);
    ASSERT_EQ(Render({Path("game.pos"), QStringLiteral("--legible"), QStringLiteral("--board"), Path("board.png"),
                      QStringLiteral("--stock"), Path("stock.png")}),
              0);
    const QImage boardImage(Path("board.png")), stockImage(Path("stock.png"));
    TCanvas expectedBoard, expectedStock, plainBoard, plainStock;
    DrawBoards(expectedBoard, expectedStock, NeighbourhoodType::Four, board, stock, DrawingStyle{true});
    DrawBoards(plainBoard, plainStock, NeighbourhoodType::Four, board, stock);
    // If both styles drew this position alike, the images would match even with --legible ignored.
    // One differing board pixel rules that out.
    bool differs = false;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x) {
            ASSERT_EQ(ColourAt(boardImage, x, y), expectedBoard.Pixel(x, y)) << x << "," << y;
            ASSERT_EQ(ColourAt(stockImage, x, y), expectedStock.Pixel(x, y)) << x << "," << y;
            differs |= expectedBoard.Pixel(x, y) != plainBoard.Pixel(x, y);
        }
    EXPECT_TRUE(differs);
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
    // The position itself loads, so a status of 2 comes from the arguments; a failed load would
    // give 1.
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

// A missing or unreadable file gives an empty array, so two missing files compare equal. Make sure
// the first reading had content.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fails as write(2) does on a full disk: -1, with the reason in errno.
std::ptrdiff_t DiskFull(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

TEST_F(RenderCommandTest, AnOutputOntoThePositionFileOrBothOntoOneAreRefused) {
    ASSERT_TRUE(dir.isValid());
    const QString pos = Path("game.pos");
    ASSERT_EQ(SavePositionFile(pos.toStdString(), TBoard{}, FullStock()).code, 0);
    ASSERT_TRUE(QFile::link(pos, Path("link.pos")));
    const QByteArray before = Bytes(pos);
    const QString board = QStringLiteral("--board"), stock = QStringLiteral("--stock");
    // The third and fourth cases reach the position file through a link and through the parent
    // folder, so comparing names as text would not find them. In the last, both outputs are one
    // file that does not exist yet.
    const QStringList cases[] = {
        {pos, board, pos, stock, Path("s.png")},
        {pos, board, Path("b.png"), stock, pos},
        {pos, board, Path("link.pos"), stock, Path("s.png")},
        {pos, board, Path("../") + QFileInfo(dir.path()).fileName() + QStringLiteral("/game.pos"), stock,
         Path("s.png")},
        {pos, board, Path("same.png"), stock, Path("same.png")},
    };
    for (const QStringList& arguments : cases) EXPECT_EQ(Render(arguments), 2) << arguments.join(' ').toStdString();
    EXPECT_EQ(Bytes(pos), before);
    EXPECT_FALSE(QFile::exists(Path("s.png")));
    EXPECT_FALSE(QFile::exists(Path("b.png")));
}

TEST_F(RenderCommandTest, AnImageThatCannotBeWrittenIsStatusOneAndTheEarlierOneStays) {
    ASSERT_TRUE(dir.isValid());
    const QString first = Path("first.pos"), second = Path("second.pos");
    ASSERT_EQ(SavePositionFile(first.toStdString(), TBoard{}, FullStock()).code, 0);
    // A full board, unlike the start position saved in first, so an overwritten output would
    // differ from the earlier image.
    const auto p = testing::CompleteBoard(8);
    ASSERT_EQ(SavePositionFile(second.toStdString(), p.board, p.stock).code, 0);
    const QString board = QStringLiteral("--board"), stock = QStringLiteral("--stock");
    ASSERT_EQ(Render({first, board, Path("b.png"), stock, Path("s.png")}), 0);
    const QByteArray earlierBoard = Bytes(Path("b.png")), earlierStock = Bytes(Path("s.png"));
    ASSERT_FALSE(earlierStock.isEmpty());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    // A copy of the stock image, hence the comparison with earlierStock below.
    QFile::copy(Path("s.png"), Path("read-only.png"));
    ASSERT_TRUE(QFile::setPermissions(Path("read-only.png"), QFileDevice::ReadOwner));

    const struct {
        const char* what;
        QString board, stock;
        WriteCall write = nullptr;
    } cases[] = {
        {"a full disk", Path("b.png"), Path("s.png"), &DiskFull},
        {"a folder that does not exist", Path("none/b.png"), Path("s.png")},
        {"a folder", Path("folder.png"), Path("s.png")},
        {"a read-only file, even for a process that may write anyway", Path("read-only.png"), Path("s.png")},
        {"a device", QStringLiteral("/dev/full"), Path("s.png")},
        {"the second image only", Path("new.png"), Path("read-only.png")},
    };
    for (const auto& c : cases) {
        // Set for one run and cleared straight after it, so that the failing write cannot reach
        // the next case or a later test.
        SetWriteCall(c.write);
        EXPECT_EQ(Render({second, board, c.board, stock, c.stock}), 1) << c.what;
        SetWriteCall(nullptr);
        EXPECT_EQ(Bytes(Path("b.png")), earlierBoard) << c.what;
        EXPECT_EQ(Bytes(Path("s.png")), earlierStock) << c.what;
        EXPECT_EQ(Bytes(Path("read-only.png")), earlierStock) << c.what;
    }
    // An output renamed onto /dev/full would leave a plain file in the device's place.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    // Hidden is included so that a leftover whose name begins with a dot is found too.
    for (const QString& name : QDir(dir.path()).entryList(QDir::Hidden | QDir::Files))
        EXPECT_FALSE(name.startsWith(QLatin1String(TemporaryPrefix))) << name.toStdString();
}

#ifdef KV_CLI
// The program, run with a limit on the size of the files it writes: a disk
// that is full for it.
TEST_F(RenderCommandTest, TheProgramOnAFullDiskIsStatusOneAndKeepsTheEarlierImages) {
    ASSERT_TRUE(dir.isValid());
    const std::string pos = Path("game.pos").toStdString(), b = Path("b.png").toStdString(),
                      s = Path("s.png").toStdString();
    ASSERT_EQ(SavePositionFile(pos, TBoard{}, FullStock()).code, 0);
    ASSERT_EQ(testing::RunProgram(KV_CLI, {"render", pos, "--board", b, "--stock", s}).status, 0);
    const QByteArray earlier = Bytes(Path("b.png"));
    const auto p = testing::CompleteBoard(4);
    ASSERT_EQ(SavePositionFile(pos, p.board, p.stock).code, 0);
    // The last argument, 0, is the size limit: not even one byte fits.
    const testing::ProgramRun full = testing::RunProgram(KV_CLI, {"render", pos, "--board", b, "--stock", s}, 0);
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err.rfind("kvadrilon-cli render: не удалось записать " + b + ": ", 0), 0u) << full.err;
    EXPECT_EQ(Bytes(Path("b.png")), earlier);
}

TEST_F(RenderCommandTest, TheProgramTakesFileNamesThatAreNotUtf8) {
    ASSERT_TRUE(dir.isValid());
    // The names stay std::string throughout, because a QString would replace the bytes that are
    // not UTF-8 and name another file. For the same reason stat is used below and not
    // QFile::exists.
    const std::string folder = dir.path().toStdString() + "/";
    const std::string pos = folder + "\xff\xfe.pos", b = folder + "doska-\xe4.png", s = folder + "zapas-\x80.png";
    ASSERT_EQ(SavePositionFile(pos, TBoard{}, FullStock()).code, 0);
    const testing::ProgramRun run = testing::RunProgram(KV_CLI, {"render", pos, "--board", b, "--stock", s});
    EXPECT_EQ(run.status, 0) << run.err;
    struct stat st {};
    EXPECT_EQ(::stat(b.c_str(), &st), 0);
    EXPECT_EQ(::stat(s.c_str(), &st), 0);
    // The second stat overwrote the first, so this is the size of the stock image.
    EXPECT_GT(st.st_size, 0);
}
#endif

}  // namespace
}  // namespace kvadrilon
