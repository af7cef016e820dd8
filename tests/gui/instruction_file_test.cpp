// Finding and reading "instruction.txt", and the --instructions-path answer of
// the built program.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "gui_support.h"
#include "qt/instruction_file.h"

namespace kvadrilon::testing {
namespace {

using qt::DecodeInstructionText;

// Each row pairs raw bytes with the text they must decode to. Bytes that form valid UTF-8 are read
// as such, with a leading byte order mark dropped; all others are read as Windows-1251. CRLF and a
// lone CR both come out as a line feed.
TEST(InstructionText, Utf8AndWindows1251AreBothRead) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"plain ASCII", QStringLiteral("plain ASCII")},
        {"\xD0\x9F\xD1\x80\xD0\xB0\xD0\xB2\xD0\xB8\xD0\xBB\xD0\xBE \xD1\x91", QStringLiteral("Правило ё")},
        {"\xEF\xBB\xBF\xD0\xA5\xD0\xBE\xD0\xB4", QStringLiteral("Ход")},
        {"\xCF\xF0\xE0\xE2\xE8\xEB\xEE \xB8\xA8", QStringLiteral("Правило ёЁ")},
        {"\xC0\xDF\xE0\xFF \xB9 \x96", QStringLiteral("АЯая № –")},
        {"one\r\ntwo\rthree\n", QStringLiteral("one\ntwo\nthree\n")},
        // Truncated UTF-8 is no UTF-8: the whole text is read as Windows-1251.
        {"\xD0\xA5\xD0", QStringLiteral("РҐР")},
    };
    // The failing row is named in hex, because its bytes need not be printable text.
    for (const auto& c : cases) EXPECT_EQ(DecodeInstructionText(c.bytes), c.text) << c.bytes.toHex().toStdString();

    // The 64 letters of the Russian alphabet without ё, in code order.
    QByteArray letters;
    QString expected;
    // Windows-1251 keeps these letters in Unicode order, so one offset maps them all: 0xC0 gives
    // U+0410 (А), 0xE0 gives U+0430 (а) and 0xFF gives U+044F (я). Byte 0xC0 never occurs in
    // UTF-8, which forces the fallback. The counter is an int since an unsigned char could never
    // pass 0xFF to end the loop.
    for (int b = 0xC0; b <= 0xFF; ++b) {
        letters.append(static_cast<char>(b));
        expected.append(QChar(0x0410 + (b - 0xC0)));
    }
    EXPECT_EQ(DecodeInstructionText(letters), expected);
}

TEST(InstructionText, TheFirstFolderHoldingTheFileWins) {
    QTemporaryDir root;
    const QString a = root.filePath(QStringLiteral("a")), b = root.filePath(QStringLiteral("b")),
                  c = root.filePath(QStringLiteral("c"));
    for (const QString& d : {a, b, c}) QDir().mkpath(d);
    for (const QString& d : {b, c}) {
        QFile file(d + QStringLiteral("/instruction.txt"));
        // Opening for writing creates the file; it stays empty, as the search looks only for its
        // presence.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(a + QStringLiteral("/instruction.txt/inner"));  // a folder of that name is no file

    // Folder a is passed over, as its instruction.txt is a directory, and b comes before c.
    EXPECT_EQ(qt::FindInstructionFile({a, b, c}), QDir(b).filePath(QStringLiteral("instruction.txt")));
    // The same files with the list turned round: the order of the list decides, not the names.
    EXPECT_EQ(qt::FindInstructionFile({c, b}), QDir(c).filePath(QStringLiteral("instruction.txt")));
    // Finding nothing is reported as an empty string, for an empty list as well.
    EXPECT_EQ(qt::FindInstructionFile({a}), QString());
    EXPECT_EQ(qt::FindInstructionFile({}), QString());
}

TEST(InstructionText, OnlyARegularFileWithinTheBoundIsRead) {
    QTemporaryDir root;
    // Makes a file of the given length without writing data and returns its path. It uses EXPECT
    // because ASSERT needs a function returning void.
    const auto sized = [&](const char* name, qint64 size) {
        QFile file(root.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return file.fileName();
    };
    const QString fifo = root.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Signed 64-bit like the sizes Qt reports, so the bound and the bound plus one compare without
    // mixed signs.
    const qint64 bound = static_cast<qint64>(qt::MaxInstructionFileBytes);
    const struct {
        QString path;
        // The length to be read, or nullopt where the file must be refused. One byte over the
        // bound refuses the whole file instead of cutting it. /dev/zero reports a size of 0 but
        // never ends, so a size check alone would not stop it; the kind of file has to be checked
        // too.
        std::optional<qint64> size;
    } cases[] = {
        {sized("at-the-bound", bound), bound},
        {sized("over-the-bound", bound + 1), std::nullopt},
        {sized("a-terabyte", qint64{1} << 40), std::nullopt},
        {fifo, std::nullopt},  // waited on for ever when opened to be read
        {QStringLiteral("/dev/zero"), std::nullopt},
        {root.path(), std::nullopt},
        {root.filePath(QStringLiteral("missing")), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QByteArray> bytes = qt::ReadInstructionFile(c.path);
        // Turns the result into an optional length, which keeps a refused file (nullopt) apart
        // from one read as empty (0).
        EXPECT_EQ(bytes ? std::optional<qint64>(bytes->size()) : std::nullopt, c.size) << c.path.toStdString();
    }
}

TEST(InstructionText, TheCurrentFolderComesFirstThenTheProgramsOwn) {
    App();
    const QStringList folders = qt::InstructionFolders();
    // Fatal, because three entries are indexed below; further folders may follow them.
    ASSERT_GE(folders.size(), 3);
    // Compared as QDir and not as strings, so two spellings of the same folder are equal.
    EXPECT_EQ(QDir(folders[0]), QDir::current());
    EXPECT_EQ(QDir(folders[1]), QDir(QCoreApplication::applicationDirPath()));
    // cleanPath() folds the ".." by text alone, so the folder need not exist:
    // "/x/bin/../share/kvadrilon" becomes "/x/share/kvadrilon".
    EXPECT_EQ(QDir::cleanPath(folders[2]),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kvadrilon")));
}

TEST(InstructionText, TheShippedInstructionsAreUtf8AndCoverTheGame) {
    QFile file(QStringLiteral(KV_SOURCE_DATA "/instruction.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A decoder object is used because it remembers invalid input; QString::fromUtf8() would put
    // in replacement characters and report nothing.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoding happens in the conversion to QString, so the type must stay spelled out and
    // hasError() be asked only afterwards.
    const QString text = utf8(bytes);
    EXPECT_FALSE(utf8.hasError());
    // Searched for exactly, case included, so renaming a command or key in the instructions means
    // changing this list too.
    for (const char* word : {"Ход", "Удаление", "Подсказка", "Оценка", "Сделать оценёный ход", "Запись", "Загрузка",
                             "Заново", "Тип соседства", "F9", "F5", "F2", "Ctrl+X", "F1", "777", ".pos"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    }
}

// What the game added to the rules and the window is described in either
// language, by the names the window gives it there.
TEST(InstructionText, BothLanguagesDescribeTheVerdictsTheMarksTheWayBackTheOptionsAndTheKeys) {
    // The words of each language, apart by '|'.
    const struct {
        const char* file;
        // A phrase cannot itself contain '|'. Something new in the window needs its phrase in both
        // lists, as each file is checked only against its own.
        const char* words;
    } languages[] = {
        {"/instruction.txt",
         "Проверка…|Позицию можно завершить|Позицию уже не завершить|Позиция завершена|Решаемость не установлена|"
         "сделал позицию незавершимой|Вернуться к решаемой позиции|галочка|крестик|три точки|Новая задача|Лёгкая|"
         "Трудная|Статистика|Спрашивать перед долгой оценкой|Сообщать о завершении оценки|Чёткие цифры|Esc|Alt+|"
         "Ctrl+Z"},
        {"/instruction.en.txt",
         "Checking…|Still solvable|No longer solvable|Position finished|Solvability not established|"
         "made the position unsolvable|Back to a solvable position|a tick|a cross|three dots|New puzzle|Easy|Hard|"
         "Statistics|Ask before a long evaluation|Report the end of an evaluation|Legible digits|Esc|Alt+|Ctrl+Z"},
    };
    for (const auto& language : languages) {
        // The macro holds the folder without a closing slash, which is why the file names above
        // begin with one.
        QFile file(QStringLiteral(KV_SOURCE_DATA) + QString::fromLatin1(language.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language.file;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString& word : QString::fromUtf8(language.words).split(QLatin1Char('|')))
            EXPECT_TRUE(text.contains(word)) << language.file << ": " << word.toStdString();
    }
}

TEST(InstructionText, TheBuiltProgramNamesTheFileBesideIt) {
    App();
    QTemporaryDir elsewhere;
    QProcess program;
    // Sets the folder of the child only. It is empty, so the program's first place to look has no
    // file and the search goes on to the folder of the program.
    program.setWorkingDirectory(elsewhere.path());
    program.start(QStringLiteral(KV_GAME_PROGRAM), {QStringLiteral("--instructions-path")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    // The path is printed in the local encoding with a line end, which trimmed() takes off.
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput()).trimmed();
    // Canonical paths are compared, so symbolic links and ".." in either path make no difference.
    EXPECT_EQ(QFileInfo(printed).canonicalFilePath(),
              QFileInfo(QFileInfo(QStringLiteral(KV_GAME_PROGRAM)).dir(), QStringLiteral("instruction.txt"))
                  .canonicalFilePath());

    // A file in the current folder is preferred.
    QFile local(elsewhere.filePath(QStringLiteral("instruction.txt")));
    // An empty file is enough, since only its path is asked for.
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.close();
    // The finished QProcess is started again and keeps its working directory, so the only change
    // is the new file there.
    program.start(QStringLiteral(KV_GAME_PROGRAM), {QStringLiteral("--instructions-path")});
    ASSERT_TRUE(program.waitForFinished(30000));
    // Both folders now hold the file, and the current one must win, in the order
    // InstructionFolders() gives.
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(program.readAllStandardOutput()).trimmed()).canonicalFilePath(),
              QFileInfo(local.fileName()).canonicalFilePath());
}

}  // namespace
}  // namespace kvadrilon::testing
