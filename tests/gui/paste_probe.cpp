// Pastes into the help window's text under a real X server, where Qt 6.4's
// own paste code meets the selection of other programs, and prints the text
// after each step.  Run by help_window_test under Xvfb: a crash is the fault.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextStream>

#include "qt/help_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTextStream out(stdout);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        out << "platform " << QGuiApplication::platformName() << "\n";
        return 3;
    }
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("instruction.txt")));
    if (!file.open(QIODevice::WriteOnly)) return 4;
    file.write("hello world");
    file.close();

    kvadrilon::qt::TForm2 help(QStringList{folder.path()});
    help.show();
    if (!QTest::qWaitForWindowExposed(&help)) return 5;
    QPlainTextEdit* memo = help.Memo1();
    // The middle of the text, between "hello " and "world".
    const auto middle = [memo] {
        QTextCursor cursor(memo->document());
        cursor.setPosition(6);
        return memo->cursorRect(cursor).center();
    };
    const auto show = [&](const char* step) {
        out << step << ": " << memo->toPlainText() << "\n";
        out.flush();
    };

    out << "selection owned: " << QGuiApplication::clipboard()->ownsSelection() << "\n";
    QTest::mouseClick(memo->viewport(), Qt::MiddleButton, {}, middle());
    show("middle click");
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    show("Ctrl+V");
    QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
    show("Shift+Insert");

    // Now this program owns both, and a paste inserts what they hold.
    QGuiApplication::clipboard()->setText(QStringLiteral("SEL "), QClipboard::Selection);
    QGuiApplication::clipboard()->setText(QStringLiteral("CLIP "), QClipboard::Clipboard);
    QTest::mouseClick(memo->viewport(), Qt::MiddleButton, {}, middle());
    show("middle click with a selection");
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    show("Ctrl+V with a clipboard");
    return 0;
}
