// The program's settings file (~/.config/Kvadrilon/kvadrilon.conf): what the
// window reads of it besides the position folder.
#pragma once

namespace kvadrilon::qt {

// "SearchThreads": how many threads an evaluation uses, 0 (the default) for
// every hardware thread; a value that is no count reads as 0.
int SearchThreadsSetting();

}  // namespace kvadrilon::qt
