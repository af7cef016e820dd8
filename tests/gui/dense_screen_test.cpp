// The images on screens with more than one device pixel per pixel: each
// canvas pixel a whole square of device pixels, never smoothed.  The screen's
// ratio is fixed when the application starts, so each ratio runs in a child
// process of this test program.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "gui_support.h"

namespace kvadrilon::testing {
namespace {

constexpr char ScaleVariable[] = "KV_TEST_SCALE";

// Runs in the child only: the board after one move, as the screen shows it,
// against the canvas blown up by the whole part of the ratio.
TEST(DenseScreenChild, TheBoardIsTheCanvasInWholePixelBlocks) {
    if (!qEnvironmentVariableIsSet(ScaleVariable)) GTEST_SKIP() << "runs in a child process";
    WindowFixture window;
    window.ClickChip(ChipIndex(213));
    window.ClickCell("Image1", 2, 4);
    QWidget* view = window.Image("Image1");
    const qreal ratio = view->devicePixelRatioF();
    ASSERT_EQ(ratio, qEnvironmentVariable(ScaleVariable).toDouble());
    const int scale = static_cast<int>(ratio);

    QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    const QImage canvas = image::CanvasImage(window.Form().Image1.Canvas);
    const int side = 240 * scale;
    EXPECT_EQ(shown.copy(0, 0, side, side), canvas.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

TEST(DenseScreen, ImagesStayCrispAtTwoAndAtOneAndAHalf) {
    App();
    for (const char* scale : {"2", "1.5"}) {
        SCOPED_TRACE(scale);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
        environment.insert(QString::fromLatin1(ScaleVariable), QString::fromLatin1(scale));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=DenseScreenChild.*"), QStringLiteral("--gtest_brief=1")});
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    }
}

}  // namespace
}  // namespace kvadrilon::testing
