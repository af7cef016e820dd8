/*
 * Finds the instructions, reads them and turns their bytes into text, one function for each step.
 * A folder list gives a path, the path gives bytes and the bytes give text. A failed search
 * travels on as an empty path and then as an empty optional, so a caller can chain the first two
 * steps and test just the last result. Nothing is kept between calls.
 */
#include "qt/instruction_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>
#include <string>

#include "files/file_system.h"

namespace kvadrilon::qt {

namespace {

// Windows-1251, bytes 0x80..0xFF; 0x98 is unassigned and shown as U+FFFD.
constexpr std::array<char16_t, 128> Cp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// One byte gives one UTF-16 unit, so the reserved size is exact. Byte 0xCF, for instance, is entry
// 0x4F of the table, which is U+041F.
QString FromCp1251(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // Where char is signed, 0xCF would be negative, pass the test for ASCII and miss the
        // table.
        const auto b = static_cast<unsigned char>(byte);
        text.append(b < 0x80 ? QChar(b) : QChar(Cp1251High[b - 0x80]));
    }
    return text;
}

}  // namespace

QStringList InstructionFolders() {
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList folders{QDir::currentPath(), programDir, programDir + QStringLiteral("/../share/kvadrilon")};
#ifdef KV_DATA_DIR
    folders << QStringLiteral(KV_DATA_DIR);
#endif
    return folders;
}

QString FindInstructionFile(const QStringList& folders) {
    return FindInstructionFile(folders, QString::fromLatin1(InstructionFileName));
}

QString FindInstructionFile(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), name);
        // Only existence is tested: a file found here but not readable ends the search all the
        // same, and later folders are not tried.
        if (file.isFile()) return QDir::cleanPath(file.absoluteFilePath());
    }
    return {};
}

std::optional<QByteArray> ReadInstructionFile(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    std::string bytes;
    // Any non-zero result becomes nullopt, so callers cannot tell a missing file from one too
    // large.
    if (ReadRegularFile(QFile::encodeName(path).toStdString(), MaxInstructionFileBytes, bytes) != 0)
        return std::nullopt;
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString DecodeInstructionText(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error; otherwise the decoder would wait for
    // more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) text = FromCp1251(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Pairs go first: replacing single '\r' first would turn each "\r\n" into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace kvadrilon::qt
