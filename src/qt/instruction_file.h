// The help window's text file "instruction.txt": where it is looked for and
// how its bytes become text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

namespace kvadrilon::qt {

inline constexpr char InstructionFileName[] = "instruction.txt";
// The instructions in another language beside the Russian ones:
// "instruction.en.txt" for English.
inline QString TranslatedInstructionFileName(const QString& code) {
    return QStringLiteral("instruction.%1.txt").arg(code);
}
// Instructions are a few pages; a larger file is not read at all, as it would
// be held whole in memory, twice over once it is text.
inline constexpr std::size_t MaxInstructionFileBytes = std::size_t{4} << 20;

// The folders searched, in order: the current directory, the program's own
// folder, the data folder of an installation beside it, and the data folder
// the program was built for.
QStringList InstructionFolders();

// The first existing file "instruction.txt" in `folders`, as an absolute
// path; empty when there is none.
QString FindInstructionFile(const QStringList& folders = InstructionFolders());
// The same for another name of the file.
QString FindInstructionFile(const QStringList& folders, const QString& name);

// The bytes of the file at path when it is a regular file of at most
// MaxInstructionFileBytes that can be read; nothing otherwise (nor for an
// empty path).  A FIFO or a device is refused without being waited on.
std::optional<QByteArray> ReadInstructionFile(const QString& path);

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark dropped),
// otherwise Windows-1251; line breaks become '\n'.
QString DecodeInstructionText(const QByteArray& bytes);

}  // namespace kvadrilon::qt
