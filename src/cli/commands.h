// The commands of kvadrilon-cli.  Each takes the arguments after its name and
// returns the exit status: 0 done, 1 the position could not be loaded, 2 bad
// arguments (usage printed).
#pragma once

#include <QStringList>

namespace kvadrilon::cli {

int RenderCommand(const QStringList& arguments);
int EvaluateCommand(const QStringList& arguments);

}  // namespace kvadrilon::cli
