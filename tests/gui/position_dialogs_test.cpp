// "Запись" and "Загрузка" through the real file dialogs: their settings, the
// question before a new file, case-blind listing, and a failing load.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListView>
#include <QSettings>
#include <set>

#include "gui_support.h"
#include "qt/file_dialogs.h"
#include "qt/position_folder.h"

namespace kvadrilon::testing {
namespace {

// Runs the program's real file dialogs with scripted answers. A test queues the names to give and
// the buttons to press, sends the key, and then reads the recorded dialogs and message boxes along
// with the files and the board. The queue has to be filled before the key, because the key does
// not return until the dialog is finished.
class PositionDialogsTest : public ::testing::Test, public WindowFixture {
protected:
    QString InFolder(const QString& name) const { return Folder() + QLatin1Char('/') + name; }
};

TEST(FileDialogFilters, BecomeQtNameFilters) {
    // The text is a chain of pairs, caption then patterns, split by bars. Semicolons between
    // patterns become the spaces that Qt expects inside the brackets.
    EXPECT_EQ(qt::NameFilters(QStringLiteral("Позиционные файлы *.Pos|*.pos")),
              QStringList{QStringLiteral("Позиционные файлы *.Pos (*.pos)")});
    EXPECT_EQ(qt::NameFilters(QStringLiteral("Все|*.pos;*.txt|Любые|*")),
              (QStringList{QStringLiteral("Все (*.pos *.txt)"), QStringLiteral("Любые (*)")}));
    EXPECT_TRUE(qt::NameFilters(QString()).isEmpty());
}

TEST(PositionFolderSetting, DefaultsToProjectsPositionAtHomeAndCanBeSet) {
    App();
    QTemporaryDir settingsHome;
    // Sends the settings to a temporary folder, and has to come before a settings object is
    // created, since the path does not change for existing ones. With nothing stored there yet,
    // the first check sees the default.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());
    EXPECT_EQ(qt::PositionFolderSetting(), QDir::homePath() + QStringLiteral("/projects/position"));
    {
        // The inner block ends the object's life, which writes the value out before the folder is
        // asked for again.
        QSettings settings(QStringLiteral("Kvadrilon"), QStringLiteral("kvadrilon"));
        settings.setValue(QStringLiteral("PositionFolder"), QStringLiteral("/srv/games/positions"));
    }
    EXPECT_EQ(qt::PositionFolderSetting(), QStringLiteral("/srv/games/positions"));
}

TEST(PositionFolderSetting, TheHomeFolderStandsForTildeAndUnderARelativeFolder) {
    App();
    const QString home = QDir::homePath();
    // A tilde counts at the very start alone, so "/srv/~/x" stays as it is. Relative paths hang
    // from the home folder, a trailing slash is dropped, and ".." is worked out:
    // "./games/../saved" becomes "saved" under home.
    const std::pair<const char*, QString> cases[] = {
        {"~/games", home + QStringLiteral("/games")},
        {"~", home},
        {"~/", home},
        {"games/kvadrilon", home + QStringLiteral("/games/kvadrilon")},
        {"./games/../saved", home + QStringLiteral("/saved")},
        {"/srv/games/positions", QStringLiteral("/srv/games/positions")},
        {"/srv/~/x", QStringLiteral("/srv/~/x")},
    };
    for (const auto& [setting, folder] : cases)
        EXPECT_EQ(qt::ResolvePositionFolder(QString::fromUtf8(setting)), folder) << setting;

    // From the settings file, wherever the program was started.
    static QTemporaryDir settingsHome;  // the window tests after this one write settings too
    QTemporaryDir elsewhere;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());
    // The spaces around the value are there on purpose: the setting is expected to be trimmed
    // before the tilde is looked for.
    QSettings(QStringLiteral("Kvadrilon"), QStringLiteral("kvadrilon"))
        .setValue(QStringLiteral("PositionFolder"), QStringLiteral(" ~/games "));
    const QString started = QDir::currentPath();
    // Moves away from the starting folder, so a path resolved against the current folder would
    // come out different from one under home.
    QDir::setCurrent(elsewhere.path());
    EXPECT_EQ(qt::PositionFolderSetting(), home + QStringLiteral("/games"));
    // The current folder belongs to the whole process, and the temporary one is deleted at the end
    // of this test.
    QDir::setCurrent(started);
}

TEST_F(PositionDialogsTest, SaveAsksBeforeANewFileOnlyAndWritesThePosition) {
    ASSERT_FALSE(QDir(Folder()).exists());
    // Given without an ending; the dialog's default suffix turns it into game.pos, the name the
    // question and the file are checked by.
    answers.files = {QStringLiteral("game")};
    Key(Qt::Key_F5);

    ASSERT_EQ(answers.dialogs.size(), 1u);
    const auto& dialog = answers.dialogs[0];
    EXPECT_EQ(dialog.mode, QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.nameFilters, QStringList{QStringLiteral("Позиционные файлы *.Pos (*.pos)")});
    EXPECT_EQ(QDir(dialog.directory), QDir(Folder())) << "the folder is made when missing";
    EXPECT_EQ(dialog.defaultSuffix, QStringLiteral("pos"));
    // Qt's own question about replacing a file is off. The program asks the opposite one, before a
    // file that does not exist yet.
    EXPECT_FALSE(dialog.confirmsOverwrite);

    const QString file = InFolder(QStringLiteral("game.pos"));
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].icon, QMessageBox::Question);
    EXPECT_EQ(answers.boxes[0].text, qt::CreateFileQuestion(file));
    EXPECT_EQ(QFileInfo(file).size(), 2944);
    EXPECT_EQ(LabelText("Label104"), QStringLiteral("Режим  хода"));

    // An existing file is replaced without a question.
    ClickChip(0);
    ClickCell("Image1", 0, 0);
    answers.files = {file};
    Key(Qt::Key_F5);
    // Still the one box from the first save; the second added none.
    EXPECT_EQ(answers.boxes.size(), 1u);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The number reads 1.11 times ten to the second power, which is 111: the chip with index 0,
    // laid in the first cell after the first save. The old file has thus really been replaced.
    EXPECT_TRUE(saved.readAll().startsWith(" 1.11000000000000E+0002")) << "the board's first cell holds 111";
}

TEST_F(PositionDialogsTest, NoToTheNewFileQuestionGoesBackToTheDialog) {
    // One entry for each dialog: a name for the first, and no name, which cancels, for the one
    // that comes back after No. Without the second the way out of the loop would not be scripted.
    answers.files = {QStringLiteral("other"), std::nullopt};
    answers.buttons = {QMessageBox::No};
    Key(Qt::Key_F5);
    EXPECT_EQ(answers.dialogs.size(), 2u);
    EXPECT_EQ(answers.boxes.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(InFolder(QStringLiteral("other.pos"))));
}

TEST_F(PositionDialogsTest, LoadBringsBackASavedGameAndAFailedLoadKeepsTheGame) {
    ClickChip(ChipIndex(213));
    ClickCell("Image1", 2, 4);
    answers.files = {QStringLiteral("one")};
    Key(Qt::Key_F5);
    Key(Qt::Key_F2);
    // Shows that the new game has emptied the cell, so a 213 found there later can have come from
    // the file alone.
    ASSERT_EQ(Cell(Form().Game().Board(), 2, 4), 0);

    answers.files = {InFolder(QStringLiteral("one.pos"))};
    Key(Qt::Key_F9);
    ASSERT_EQ(answers.dialogs.size(), 2u);
    EXPECT_EQ(answers.dialogs[1].mode, QFileDialog::AcceptOpen);
    // The pattern for opening is spelled *.Pos while the saved files end in .pos; the listing test
    // below checks that the case makes no difference.
    EXPECT_EQ(answers.dialogs[1].nameFilters, QStringList{QStringLiteral("Позиционные файлы *.Pos (*.Pos)")});
    EXPECT_EQ(answers.dialogs[1].defaultSuffix, QString());
    EXPECT_EQ(Cell(Form().Game().Board(), 2, 4), 213);
    // The stock has to come back with the board, or the chip lying on it could be taken a second
    // time.
    EXPECT_EQ(Form().Game().Stock()[ChipIndex(213)], UsedChip);

    // A name that does not exist is accepted by the dialog; the load fails
    // in the error box and the game stays.
    const std::size_t boxesBefore = answers.boxes.size();
    answers.files = {InFolder(QStringLiteral("missing.pos"))};
    Key(Qt::Key_F9);
    ASSERT_EQ(answers.boxes.size(), boxesBefore + 1);
    EXPECT_EQ(answers.boxes.back().icon, QMessageBox::Critical);
    EXPECT_FALSE(answers.boxes.back().text.isEmpty());
    EXPECT_EQ(Cell(Form().Game().Board(), 2, 4), 213);
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(PositionDialogsTest, TheOpenDialogListsPositionFilesWhateverTheCase) {
    // No save runs in this test, so the folder is made by hand. The files stay empty, as listing
    // them looks at their names.
    QDir().mkpath(Folder());
    for (const char* name : {"a.pos", "b.Pos", "c.POS", "d.txt"}) {
        QFile file(InFolder(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    std::set<QString> listed;
    // Called while the dialog is open, the one time its list can be read.
    answers.onDialog = [&](QFileDialog& dialog) {
        auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
        // Leaves the set empty, so the comparison at the end fails instead of a null pointer being
        // used.
        if (!view) return;
        // The dialog fills its list in the background, and reading it at once could find it empty
        // or half full. The limit of 60000 ms is a minute.
        const bool loaded = QTest::qWaitFor([&] { return answers.Listed(dialog); }, 60000);
        EXPECT_TRUE(loaded);
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            listed.insert(view->model()->index(row, 0, view->rootIndex()).data().toString());
    };
    Key(Qt::Key_F9);
    EXPECT_EQ(listed, (std::set<QString>{QStringLiteral("a.pos"), QStringLiteral("b.Pos"), QStringLiteral("c.POS")}));
    EXPECT_EQ(LabelText("Label104"), QStringLiteral("Режим хода"));
}

}  // namespace
}  // namespace kvadrilon::testing
