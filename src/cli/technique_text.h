// The techniques of the reasoning by their names for the player, in the
// language of the run.
#pragma once

#include <QString>

#include "puzzle/reasoning.h"

namespace kvadrilon::cli {

QString TechniqueText(Technique technique);

}  // namespace kvadrilon::cli
