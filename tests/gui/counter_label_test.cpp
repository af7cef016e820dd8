// The counter of the chips laid in the right column: always current, and
// clear of every other control in both languages, a puzzle's long text and
// the longest variant count included.  With KV_SCREENSHOTS set to a folder
// the window is also written there as a picture per language.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QProgressBar>

#include "gui_support.h"
#include "i18n/language.h"
#include "puzzle/puzzle.h"

namespace kvadrilon::testing {
namespace {

class CounterLabelTest : public ::testing::Test, public WindowFixture {
protected:
    void TearDown() override { i18n::SetLanguage(i18n::Language::Russian); }
};

TEST_F(CounterLabelTest, FollowsTheMovesAndStandsClearOfEveryControl) {
    auto* counter = Child<QLabel>("Label110");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text(), QStringLiteral("Выложено: 0 из 64"));
    ClickChip(ChipIndex(222));
    ClickCell("Image1", 3, 3);
    EXPECT_EQ(counter->text(), QStringLiteral("Выложено: 1 из 64"));

    Window().Handle([&] {
        Form().Game().StartPuzzle(MakePuzzle({NeighbourhoodType::Six, Difficulty::Medium, 999999}));
    });
    // The replay button, the stop button and the longest variant count shown
    // at once, as no game shows them, so that each one's place is checked.
    Form().Button9.Visible = Form().Button10.Visible = true;
    Form().Label106.Caption = "9223372036854775807";
    Form().Label1.Caption = "Ход решения невозможен: 213 не подходит к 3:5";
    for (const i18n::Language& language : {i18n::Language::Russian, i18n::Language::English}) {
        i18n::SetLanguage(language);
        QCoreApplication::processEvents();
        Window().CopyControls();
        SCOPED_TRACE(language.Code().toStdString() + ": " + counter->text().toStdString());
        EXPECT_TRUE(counter->text().contains(QStringLiteral("999999")));
        const QRect place = counter->geometry();
        EXPECT_LE(place.right(), counter->parentWidget()->width() - 4);
        for (QWidget* other : counter->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == counter || !other->isVisible()) continue;
            EXPECT_FALSE(place.intersects(other->geometry())) << other->objectName().toStdString();
        }
        if (const QString folder = qEnvironmentVariable("KV_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            Window().grab().save(folder + QStringLiteral("/counter-%1.png").arg(language.Code()));
        }
    }
}

}  // namespace
}  // namespace kvadrilon::testing
