// The help window: its text, its title, its missing file, its size, F1, and
// a text that can be read and copied but not changed.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "gui_support.h"
#include "i18n/language.h"
#include "qt/help_window.h"

namespace kvadrilon::testing {
namespace {

// Creates or truncates the file and fills it with the bytes. ASSERT_TRUE leaves only this helper,
// which must return void for it, so a caller runs on after a failed open. The QFile closes as it
// goes out of scope, so the bytes are on disk before the caller builds a help window.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A fresh fixture is built for each test, so the folder starts without an instruction.txt and the
// counts in answers.boxes belong to that test alone. Help windows are locals of the test bodies
// and therefore go before the answerer does.
class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest() { App(); }
    QTemporaryDir folder;
    // No test here scripts a button, so a box gets its default button, or a reject if it has none.
    // Without the answerer a modal error box would hold the test for ever.
    ModalAnswerer answers;
};

TEST_F(HelpWindowTest, WithoutTheFileTheErrorShowsOnceAndMemo1StaysMemo1) {
    // The folder is empty, so the error comes up inside this constructor. The box runs an event
    // loop, in which the answerer's 5 ms timer records and closes it; that is why the next line
    // can count it without waiting.
    qt::TForm2 help(QStringList{folder.path()});
    // Fatal on failure, because the lines below index boxes[0].
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(answers.boxes[0].text, QStringLiteral("Cannot open file instruction.txt."));
    EXPECT_EQ(help.Memo1()->toPlainText(), QStringLiteral("Memo1"));
    EXPECT_EQ(help.Memo1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(help.Memo1()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(help.isVisible());
    // Showing the window must not try the file again: the count stays at the one box from
    // construction.
    help.show();
    EXPECT_EQ(answers.boxes.size(), 1u);
}

TEST_F(HelpWindowTest, TheTextFillsTheWindowAndWraps) {
    WriteFile(folder.filePath(QStringLiteral("instruction.txt")), "Правило.\r\nВторая строка.\r\n");
    qt::TForm2 help(QStringList{folder.path()});
    EXPECT_TRUE(answers.boxes.empty());
    // Each CRLF of the file becomes a single line feed in the text, and the last line end is kept.
    EXPECT_EQ(help.Memo1()->toPlainText(), QStringLiteral("Правило.\nВторая строка.\n"));
    EXPECT_EQ(help.Memo1()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    help.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&help));
    // The memo's geometry is in the window's coordinates and rect() starts at 0,0, so equality
    // means no margin on any side.
    EXPECT_EQ(help.Memo1()->geometry(), help.rect());
    help.resize(400, 300);
    // Checked straight after resize() with no event processing between: the memo must follow to
    // 400 by 300 at once.
    EXPECT_EQ(help.Memo1()->geometry(), help.rect());
}

TEST_F(HelpWindowTest, AFileTooLargeOrNoRegularFileReadsAsMissing) {
    QFile large(folder.filePath(QStringLiteral("instruction.txt")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // The size is set without writing data, so the test has a file of 1,073,741,824 bytes that
    // takes next to no disk space.
    ASSERT_TRUE(large.resize(qint64{1} << 30));  // sparse: a gigabyte of nothing
    large.close();
    qt::TForm2 help(QStringList{folder.path()});
    // The file exists this time, yet the user sees the same box and the memo keeps the same text
    // as when there is none.
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, QStringLiteral("Cannot open file instruction.txt."));
    EXPECT_EQ(help.Memo1()->toPlainText(), QStringLiteral("Memo1"));
}

TEST_F(HelpWindowTest, TheTitleFollowsTheInterfaceLanguage) {
    qt::TForm2 help(QStringList{folder.path()});
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Помощь"));
    // The language is shared by the whole process, so it has to be set back below, or later tests
    // would start in English. The checks between are EXPECT, not ASSERT, so that a failure cannot
    // skip that step.
    i18n::SetLanguage(i18n::Language::English);
    // Lets events queued by the switch reach the window before its title is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Help"));
    i18n::SetLanguage(i18n::Language::Russian);
    QCoreApplication::processEvents();
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Помощь"));
}

// Typing, deleting, cutting, pasting and undoing leave the instructions as
// they were; selecting and copying still work, by mouse and by keyboard.
TEST_F(HelpWindowTest, TheTextCanBeSelectedAndCopiedButNotChanged) {
    // Plain line feeds only, so the same string serves as the file's content and as the expected
    // memo text with no line end conversion.
    const QString text = QStringLiteral("Правило.\nВторая строка.\n");
    WriteFile(folder.filePath(QStringLiteral("instruction.txt")), text.toUtf8());
    qt::TForm2 help(QStringList{folder.path()});
    help.show();
    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    QPlainTextEdit* memo = help.Memo1();
    memo->setFocus();
    EXPECT_TRUE(memo->isReadOnly());

    // Gives the paste keys below something to insert; with an empty clipboard they would change
    // nothing even in an editable text.
    QApplication::clipboard()->setText(QStringLiteral("вставка"));
    QTest::keyClicks(memo, QStringLiteral("typed"));
    // The first pair names its type because a bare braced pair gives the loop nothing to deduce
    // from; the others convert to it.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Backspace, Qt::NoModifier},
                                         {Qt::Key_Delete, Qt::NoModifier},
                                         {Qt::Key_Return, Qt::NoModifier},
                                         {Qt::Key_V, Qt::ControlModifier},
                                         {Qt::Key_Insert, Qt::ShiftModifier},
                                         {Qt::Key_Z, Qt::ControlModifier}})
        QTest::keyClick(memo, key, modifiers);
    // With everything selected, one cut or delete that got through would empty the memo. The
    // selection must also survive both keys, as Ctrl+C below copies it.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    EXPECT_EQ(memo->toPlainText(), text);

    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    // The clipboard was filled with a different string above, so a match shows that the copy
    // really happened.
    EXPECT_EQ(QApplication::clipboard()->text(), text) << "Ctrl+A and Ctrl+C copy the whole text";
    // From the start, Shift+End selects the first line.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    // Extends the selection from the start to the end of the first line, without its line break:
    // the eight characters of "Правило.".
    QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("Правило."));
    // The viewport, not the memo itself, takes the mouse in a scrolling text widget, and
    // cursorRect() is in viewport coordinates. A new cursor on the document stands at position 0,
    // so the click lands on the first word.
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, memo->cursorRect(QTextCursor(memo->document())).center());
    EXPECT_FALSE(memo->textCursor().selectedText().isEmpty()) << "a double click selects a word";
    EXPECT_EQ(memo->toPlainText(), text);
}

// Under X, with no program owning the selection or the clipboard, a middle
// click, Ctrl+V or Shift+Insert in an editable text crashed inside Qt's
// paste code; the read-only text takes no paste at all, with or without an
// owner.  The offscreen platform has no selection, so the real X platform
// runs in a child process under Xvfb; a crash there is a failed exit here.
TEST(HelpWindowPaste, UnderXNoPasteInsertsAnythingAndNothingBreaks) {
    App();
    // xvfb-run needs the other two programs, so all three are looked for, and a machine lacking
    // one skips the test instead of failing it.
    for (const char* tool : {"xvfb-run", "Xvfb", "xauth"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // App() may have put "offscreen" into this process's environment, which the child would
    // inherit; this replaces it for the child only.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    probe.setProcessEnvironment(environment);
    // The -a option picks a free display number, so parallel runs do not collide, and -s hands the
    // screen setting to the X server.
    probe.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"),
                                             QStringLiteral("-screen 0 1024x768x24"), QStringLiteral(KV_PASTE_PROBE)});
    ASSERT_TRUE(probe.waitForFinished(120000)) << "the probe did not end";
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    const QString errors = QString::fromUtf8(probe.readAllStandardError());
    // This covers xvfb-run itself; how the probe ended arrives through the exit code checked next.
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << errors.toStdString();
    // Compared as a whole, so a probe that stops halfway fails too. The first line confirms the
    // precondition that nobody owns the selection.
    EXPECT_EQ(output.toStdString(),
              "selection owned: 0\n"
              "middle click: hello world\n"
              "Ctrl+V: hello world\n"
              "Shift+Insert: hello world\n"
              "middle click with a selection: hello world\n"
              "Ctrl+V with a clipboard: hello world\n")
        << errors.toStdString();
}

TEST(HelpFromTheMainWindow, F1ShowsItAgainAfterItWasClosedWithTheSameText) {
    App();
    QTemporaryDir folder;
    // Must come before the help window is built, since the text is read in its constructor.
    WriteFile(folder.filePath(QStringLiteral("instruction.txt")), "Текст помощи");
    WindowFixture main;
    qt::TForm2 help(QStringList{folder.path()});
    main.Window().SetHelpWindow(&help);

    main.Key(Qt::Key_F1);
    ASSERT_TRUE(help.isVisible());
    // Keys typed into the help must leave no trace when it is shown again below.
    QTest::keyClicks(help.Memo1(), QStringLiteral("note"));
    help.close();
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(main.Window().isVisible()) << "closing the help only hides it";

    // Key() activates the main window first, so F1 goes there and not to the closed help.
    main.Key(Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.Memo1()->toPlainText(), QStringLiteral("Текст помощи"));

    main.Window().close();
    EXPECT_FALSE(help.isVisible()) << "the help goes with the main window";
}

TEST(HelpFromTheMainWindow, EscClosesItAndF1BringsItBack) {
    App();
    QTemporaryDir folder;
    WriteFile(folder.filePath(QStringLiteral("instruction.txt")), "Текст помощи");
    WindowFixture main;
    qt::TForm2 help(QStringList{folder.path()});
    main.Window().SetHelpWindow(&help);
    main.Key(Qt::Key_F1);
    ASSERT_TRUE(help.isVisible());
    // The help has to be the active window before it is sent a key.
    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    // Sent to the memo and not to the window: the text widget has the keyboard in use, so Esc must
    // close the help from there.
    QTest::keyClick(help.Memo1(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(main.Window().isVisible());
    main.Key(Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
}

}  // namespace
}  // namespace kvadrilon::testing
