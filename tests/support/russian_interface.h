// The programs these tests run speak the game's own language, Russian,
// whatever the machine's locale: the variable is set before any test starts
// a program, and every program inherits it.
#pragma once

#include <cstdlib>

namespace kvadrilon::testing {

inline const bool RussianInterface = [] { return ::setenv("LC_ALL", "ru_RU.UTF-8", 1) == 0; }();

}  // namespace kvadrilon::testing
