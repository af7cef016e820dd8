// A fresh start of the position in the window: «Заново», a new puzzle, a load
// and a game brought back each leave the labels, the hint board, the result
// grid, the variant count and the progress bar as a fresh window shows them,
// after a game that had filled every one of them and its board as well.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>

#include "files/position_file.h"
#include "gui_support.h"
#include "image/canvas_image.h"
#include "puzzle/puzzle.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

// The labels whose text follows the position, and so is checked on its own.
bool FollowsThePosition(const QString& name) {
    return name == QLatin1String("Label1") || name == QLatin1String("Label3") || name == QLatin1String("Label108") ||
           name == QLatin1String("Label110");
}

QMap<QString, QString> LabelTexts(WindowFixture& window) {
    QMap<QString, QString> texts;
    for (const QLabel* label : window.Window().findChildren<QLabel*>())
        if (!label->objectName().isEmpty()) texts[label->objectName()] = label->text();
    return texts;
}

enum class Command { NewGame, NewPuzzle, Load, Resume };

class CleanStart : public WindowFixture {
public:
    bool Settle() {
        return QTest::qWaitFor([this] { return !Form().Polling(); }, 60000);
    }
    void Open(const TestPosition& p, const char* name) {
        const QString path = files_.path() + QLatin1Char('/') + QLatin1String(name);
        ASSERT_EQ(SavePositionFile(path.toStdString(), p.board, p.stock).code, 0);
        Window().Handle([&] { Form().OpenPosition(path.toStdString()); });
    }

    // An evaluation, a hint board with its marks and a filled board: every
    // label and grid of the window holds something of this game.
    void PlayToTheEnd(std::optional<RememberedGame>& kept) {
        TestPosition p = CompleteBoard(4);
        const std::vector<int> cells = {0, 1, 8, 9};
        std::vector<int> chips;
        for (const int q : cells) chips.push_back(Cell(p.board, CellX(q), CellY(q)));
        Lift(p, {0, 1, 8, 9});
        Open(p, "nearly.pos");
        ASSERT_TRUE(Settle());
        kept = Form().Game().Remembered();
        Child<QLineEdit>("Edit1")->setText(QStringLiteral("01"));
        Press("Button7");
        ClickCell("Image1", 0, 0);
        ASSERT_TRUE(WaitForSearch());
        ASSERT_TRUE(Settle());
        Press("Button4");
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const int chip = chips[k];
            ClickCell("Image1", CellX(cells[k]), CellY(cells[k]));
            ASSERT_TRUE(Settle());
            ClickCell("Image3", ChipIndex(chip) / 8, ChipIndex(chip) % 8);
            ASSERT_TRUE(Settle());
        }
        ASSERT_TRUE(Form().Game().Filled());
        ASSERT_EQ(LabelText("Label1"), QStringLiteral("Доска заполнена!"));
        ASSERT_NE(LabelText("Label106"), QStringLiteral("0"));
        ASSERT_NE(LabelText("Label2"), QString());
        // The hint board still shows the last offer.
        ASSERT_NE(image::CanvasImage(Form().Image3.Canvas), fresh_);
    }

    void Run(Command command, const RememberedGame& kept) {
        switch (command) {
            case Command::NewGame: Key(Qt::Key_F2); break;
            case Command::NewPuzzle:
                Window().Handle([&] {
                    Form().Game().StartPuzzle(MakePuzzle({NeighbourhoodType::Four, Difficulty::Easy, 7}));
                });
                break;
            case Command::Load: Open(Laid({{CellIndex(3, 3), 222}}), "other.pos"); break;
            case Command::Resume: Window().Handle([&] { ASSERT_TRUE(Form().Game().Resume(kept)); }); break;
        }
    }

    void TakeFreshView() {
        freshLabels_ = LabelTexts(*this);
        fresh_ = image::CanvasImage(Form().Image3.Canvas);
    }

    QMap<QString, QString> freshLabels_;
    QImage fresh_;
    QTemporaryDir files_;
};

QString LiveText(Solvability verdict) {
    switch (verdict) {
        case Solvability::Completable: return QStringLiteral("Позицию можно завершить");
        case Solvability::Dead: return QStringLiteral("Позицию уже не завершить");
        case Solvability::Undecided: return QStringLiteral("Решаемость не установлена");
        case Solvability::Unknown: return QString();  // no check: a puzzle starts without it
        default: return QStringLiteral("?");
    }
}

TEST(CleanStartTest, EveryLabelIsAsAFreshWindowShowsItAfterEachFreshStart) {
    const struct {
        Command command;
        const char* name;
        const char* label1;
    } cases[] = {
        {Command::NewGame, "«Заново»", ""},
        {Command::NewPuzzle, "a new puzzle", ""},
        {Command::Load, "a load", ""},
        {Command::Resume, "a game brought back", "Игра продолжена с прошлого раза"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CleanStart window;
        window.TakeFreshView();
        std::optional<RememberedGame> kept;
        window.PlayToTheEnd(kept);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(kept);
        window.Run(c.command, *kept);
        ASSERT_TRUE(window.Settle());

        const QMap<QString, QString> now = LabelTexts(window);
        for (auto it = window.freshLabels_.cbegin(); it != window.freshLabels_.cend(); ++it)
            if (!FollowsThePosition(it.key()))
                EXPECT_EQ(now.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
        const Game& game = window.Form().Game();
        EXPECT_EQ(now.value("Label1").toStdString(), c.label1);
        EXPECT_EQ(now.value("Label3").toStdString(), "Фишка не взята");
        EXPECT_FALSE(game.Filled());
        EXPECT_EQ(now.value("Label108").toStdString(), LiveText(GameProbe::SolvabilityVerdict(game)).toStdString());
        EXPECT_EQ(now.value("Label110").toStdString(), window.Form().Text(CounterMessage(game)));
        EXPECT_EQ(window.Child<QProgressBar>("ProgressBar1")->value(), 0);
        EXPECT_EQ(image::CanvasImage(window.Form().Image3.Canvas), window.fresh_) << "the hint board";
        for (const qt::CellMark mark : window.Image("Image3")->Marks()) EXPECT_EQ(mark, qt::CellMark::None);
        EXPECT_FALSE(window.Child<QPushButton>("Button9")->isVisible());
    }
}

}  // namespace
}  // namespace kvadrilon::testing
