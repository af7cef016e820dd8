// The variant count beside its title: every count, up to the largest a
// search can report, shows whole on one line inside the window, in Russian
// and in English.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include "gui_support.h"
#include "i18n/language.h"

namespace kvadrilon::testing {
namespace {

// The rows and columns of a label's picture that hold dark pixels.
QRect Ink(QLabel& label) {
    const QImage shot = label.grab().toImage();
    QRect ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 100) ink |= QRect(x, y, 1, 1);
    return ink;
}

class VariantCountTest : public ::testing::Test, public WindowFixture {
protected:
    void TearDown() override { i18n::SetLanguage(i18n::Language::Russian); }
};

TEST_F(VariantCountTest, EveryCountShowsWholeOnOneLineClearOfTheEdge) {
    auto* count = Child<QLabel>("Label106");
    const QWidget* surface = count->parentWidget();
    for (const i18n::Language& language : {i18n::Language::Russian, i18n::Language::English}) {
        i18n::SetLanguage(language);
        QCoreApplication::processEvents();
        for (const char* number : {"0", "25000", "89040981", "1234567890", "9223372036854775807"}) {
            SCOPED_TRACE(language.Code().toStdString() + " " + number);
            Form().Label106.Caption = number;
            Window().CopyControls();
            const QString text = QString::fromLatin1(number);
            ASSERT_EQ(count->text(), text);
            const QFontMetrics metrics(count->font());
            const QRect place = count->geometry();
            EXPECT_GE(place.width(), metrics.horizontalAdvance(text)) << "whole";
            EXPECT_LT(place.height(), 2 * metrics.height()) << "on one line";
            EXPECT_LE(place.right(), surface->width() - 4) << "clear of the window's edge";
            for (const char* neighbour : {"Label107", "Label104", "Label108", "Label72", "Edit1"})
                EXPECT_FALSE(place.intersects(Child(neighbour)->geometry())) << neighbour;
            // What is painted: every digit, side by side on one line.
            const QRect ink = Ink(*count);
            EXPECT_LE(ink.height(), metrics.height());
            EXPECT_GE(ink.width(), metrics.horizontalAdvance(text) - metrics.horizontalAdvance(QLatin1Char('0')));
        }
        Form().Label106.Caption = "0";
        Window().CopyControls();
        EXPECT_EQ(count->pos(), QPoint(720, 400)) << "a short count stands beside its title";
    }
}

}  // namespace
}  // namespace kvadrilon::testing
