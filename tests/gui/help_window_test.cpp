// The help window: its text, its missing file, its size, and F1.
#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "gui_support.h"
#include "qt/help_window.h"

namespace kvadrilon::testing {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest() { App(); }
    QTemporaryDir folder;
    ModalAnswerer answers;
};

TEST_F(HelpWindowTest, WithoutTheFileTheErrorShowsOnceAndMemo1StaysMemo1) {
    qt::TForm2 help(QStringList{folder.path()});
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(answers.boxes[0].text, QStringLiteral("Cannot open file instruction.txt."));
    EXPECT_EQ(help.Memo1()->toPlainText(), QStringLiteral("Memo1"));
    EXPECT_EQ(help.Memo1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(help.Memo1()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(help.isVisible());
    help.show();
    EXPECT_EQ(answers.boxes.size(), 1u);
}

TEST_F(HelpWindowTest, TheTextFillsTheWindowAndWraps) {
    WriteFile(folder.filePath(QStringLiteral("instruction.txt")), "Правило.\r\nВторая строка.\r\n");
    qt::TForm2 help(QStringList{folder.path()});
    EXPECT_TRUE(answers.boxes.empty());
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(help.Memo1()->toPlainText(), QStringLiteral("Правило.\nВторая строка.\n"));
    EXPECT_EQ(help.Memo1()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(help.Memo1()->isReadOnly());
    help.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.Memo1()->geometry(), help.rect());
    help.resize(400, 300);
    EXPECT_EQ(help.Memo1()->geometry(), help.rect());
}

TEST(HelpFromTheMainWindow, F1ShowsItAgainAfterItWasClosedWithWhatWasTyped) {
    App();
    QTemporaryDir folder;
    WriteFile(folder.filePath(QStringLiteral("instruction.txt")), "Текст помощи");
    WindowFixture main;
    qt::TForm2 help(QStringList{folder.path()});
    main.Window().SetHelpWindow(&help);

    main.Key(Qt::Key_F1);
    ASSERT_TRUE(help.isVisible());
    help.Memo1()->appendPlainText(QStringLiteral("заметка"));
    help.close();
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(main.Window().isVisible()) << "closing the help only hides it";

    main.Key(Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.Memo1()->toPlainText(), QStringLiteral("Текст помощи\nзаметка"));

    main.Window().close();
    EXPECT_FALSE(help.isVisible()) << "the help goes with the main window";
}

}  // namespace
}  // namespace kvadrilon::testing
