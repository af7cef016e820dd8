// The commands of kvadrilon-cli.  Each takes the arguments after its name and
// returns the exit status: 0 done (also for --help and --version), 1 the
// position could not be loaded or an output not written, 2 bad arguments
// (usage printed on stderr).  File arguments go through LocalPath
// (cli/file_names.h); --help and --version through AddStandardOptions and
// AnswerStandardOptions (cli/command_line.h).
#pragma once

#include <QStringList>

namespace kvadrilon::cli {

// Each command's help as --help prints it after "usage: ": its usage lines
// (continuation lines indented under the command), a blank line, and what it
// does and takes.  The program's own usage shows the usage lines of all.
extern const char RenderHelp[];
extern const char EvaluateHelp[];
extern const char SolveHelp[];
extern const char GenerateHelp[];
extern const char AnalyseHelp[];

int RenderCommand(const QStringList& arguments);
int EvaluateCommand(const QStringList& arguments);
int SolveCommand(const QStringList& arguments);
int GenerateCommand(const QStringList& arguments);
int AnalyseCommand(const QStringList& arguments);

}  // namespace kvadrilon::cli
