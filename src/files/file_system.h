// The one place that talks to the operating system's file layer beyond
// standard C and C++.
#pragma once

#include <string>
#include <string_view>

namespace kvadrilon {

// Writes data to a temporary file in the folder of path, flushes it to disk,
// closes it and renames it over path.  Returns 0, or the system's error
// number; on failure the temporary file is removed and path is untouched.
int WriteFileAtomically(const std::string& path, std::string_view data);

}  // namespace kvadrilon
