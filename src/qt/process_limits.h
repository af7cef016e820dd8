// What the system allows the program, looked at before the window opens.
#pragma once

#include <QString>

namespace kvadrilon::qt {

// The threads the window may need at once: the toolkit's painting, the live
// check, the hint board's marks, a search and the solver's own.  With fewer
// process slots than this the toolkit's painting can wait for ever on a
// thread it cannot start.
inline constexpr int FewestThreads = 16;

// Empty, or the refusal in words when the system's limit on the user's
// processes and threads is below FewestThreads.
QString TooFewThreads();

// A write past a file-size limit then fails with its error, which the writer
// reports, instead of the signal ending the program.
void IgnoreFileSizeSignal();

// Caps the heaps the allocator keeps for threads: each worker thread would
// otherwise take a heap of its own, up to eight per core, and each keeps
// what was freed in it, so the resident memory climbs with every new
// thread.  Four shared heaps cost the solver about a tenth of its time in
// bench/solver_bench at most; two cost it two fifths.
inline constexpr int MostHeaps = 4;
void LimitHeaps();

// Hands the memory that the ended jobs freed back to the system.  Each
// worker thread allocates from a heap of its own, and the allocator keeps
// what a thread freed for that heap's next use: without this the resident
// memory climbs with every new thread a check or a solve starts, though
// what the game holds stays the same.
void ReturnFreedMemory();

}  // namespace kvadrilon::qt
