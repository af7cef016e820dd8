// What every command of kvadrilon-cli and the program itself share: --help
// prints the usage on stdout and --version the version, each with status 0;
// a wrong use prints the problem and the usage on stderr, status 2.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <optional>

namespace kvadrilon::cli {

// A text of the command line in the interface's language.
QString Tr(const char* russian);

// "kvadrilon-cli 1.0.0"
QString VersionLine();

// Adds --help (-h) and --version to a command's options.
void AddStandardOptions(QCommandLineParser& parser);

// After a successful parse: the status to end with when --help or --version
// was given, having printed the command's help or the version, or when an
// option was given more than once, having told so with the usage.
std::optional<int> AnswerStandardOptions(const QCommandLineParser& parser, const char* help);

// Prints "kvadrilon-cli COMMAND: problem" and the usage lines of help on
// stderr; returns 2.
int UsageError(const char* command, const QString& problem, const char* help);

// The usage lines of a command's help: its text up to the first blank line.
QString UsageLines(const char* help);

// Prints "kvadrilon-cli COMMAND: не удалось загрузить FILE: problem" on
// stderr; returns 1.
int LoadError(const char* command, const QString& fileName, const QString& problem);

// The argument parser's own messages (an unknown option, a missing value)
// in the language of this run; called once, after the language is set.
void TranslateParserMessages();

}  // namespace kvadrilon::cli
