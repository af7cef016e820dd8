// The solver's threads, taken from the program's one pool.  A process near
// its thread or memory limit must not lose its game because a search could
// not start a thread: a task whose thread does not start runs on the calling
// thread instead, after the others have started, so the answer is the same
// and only slower.
#pragma once

#include <functional>

#include "threads/job_pool.h"

namespace kvadrilon {

// Runs task(0) .. task(count - 1): task 0 on the calling thread, the others
// each on a thread of the pool, of the calling thread's priority, where one
// can be had, on the calling thread otherwise.  Returns when all are done; an
// exception thrown by a task is thrown again here, after every task has ended.
void RunSolverTasks(int count, const std::function<void(int)>& task);

// Test seam: while set, no solver thread starts, as when the process has
// reached its thread limit.
void SetSolverThreadsFail(bool fail);

// Test seam: while set, building a search throws std::bad_alloc, as when the
// process has reached its memory limit.
void SetSolverMemoryFails(bool fail);
// Throws std::bad_alloc while the memory seam is set.
void CheckSolverMemorySeam();

}  // namespace kvadrilon
