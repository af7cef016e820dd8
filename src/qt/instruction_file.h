// The help window's text file "instruction.txt": where it is looked for and
// how its bytes become text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kvadrilon::qt {

inline constexpr char InstructionFileName[] = "instruction.txt";

// The folders searched, in order: the current directory, the program's own
// folder, the data folder of an installation beside it, and the data folder
// the program was built for.
QStringList InstructionFolders();

// The first existing file "instruction.txt" in `folders`, as an absolute
// path; empty when there is none.
QString FindInstructionFile(const QStringList& folders = InstructionFolders());

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark dropped),
// otherwise Windows-1251; line breaks become '\n'.
QString DecodeInstructionText(const QByteArray& bytes);

}  // namespace kvadrilon::qt
