// File names on the command line as the system has them: bytes.  They are
// UTF-8 text on this system when they are text at all, but a name may hold
// any bytes, and Qt's own decoding turns each invalid byte into U+FFFD, so
// that such a file could not be opened again.  Here every byte that is not
// part of valid UTF-8 becomes one of the code units U+DC80..U+DCFF, which no
// text holds, and goes back to the same byte on the way out.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

namespace kvadrilon::cli {

// The program's arguments, argv[0] first, each decoded as above.
QStringList DecodeArguments(int argc, char** argv);
QString DecodeName(const QByteArray& bytes);

// The bytes to open a file by: every command's file arguments go through it.
std::string LocalPath(const QString& name);

// The name for a message: each undecodable byte shown as U+FFFD.
QString ShownName(const QString& name);

}  // namespace kvadrilon::cli
