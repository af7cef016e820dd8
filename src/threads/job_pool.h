// The threads that the program's work runs on: the game's background jobs,
// the solver's searchers and the helpers of a search on several threads.
//
// A job keeps its thread until it returns, and a live check goes on until
// the position changes, so the pool has as many threads as tasks run at once;
// a task that waits for tasks it handed on therefore always finds them
// running.  A thread whose task has returned waits for the next one instead
// of ending, so that neither a click nor a search pays for a new thread.
// Work that must leave the cores to the window and to an evaluation (the
// live check, the hint board's marks, and whatever they hand on) runs on
// threads of lower priority, kept apart from the others, since a thread's
// priority cannot be raised again once lowered.
#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kvadrilon {

enum class JobPriority { Normal, Low };

// The priority of the calling thread's work: Low on a thread that has been
// lowered (every thread of the Low lane), Normal elsewhere.  Work handed on
// from a thread goes to this lane, so that it keeps the priority of the work
// it serves.
JobPriority CurrentPriority();

class JobPool {
public:
    JobPool() = default;
    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;
    // Waits for the tasks given, then ends its threads.
    ~JobPool();

    // Runs `task` on an idle thread of that priority, or on a new one.
    // Throws what starting a thread throws when none can be started; the
    // task is then dropped.
    void Run(JobPriority priority, std::function<void()> task);

private:
    struct Lane {
        std::deque<std::function<void()>> tasks;
        std::size_t idle = 0;
    };

    void Serve(JobPriority priority);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::array<Lane, 2> lanes_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

// Tasks handed to the process's pool together, of the calling thread's
// priority, and waited for together: the solver's searchers, the search's
// helpers.
class TaskGroup {
public:
    TaskGroup() = default;
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;
    ~TaskGroup() { Wait(); }

    // Hands `task` to the pool; false when no thread could be had for it
    // (the task is then dropped, and the caller does its work itself).
    bool Run(std::function<void()> task);
    // Returns when every task handed on has returned.
    void Wait();

private:
    const JobPriority priority_ = CurrentPriority();
    std::mutex mutex_;
    std::condition_variable returned_;
    int running_ = 0;
};

// The process's one pool.  Its threads live as long as the process.
JobPool& SharedJobPool();

// Lowers the calling thread's scheduling priority to the background's, some
// steps below the main thread's, and with it that of every thread it starts
// from then on, which inherit it, and of the work it hands to the pool: for a
// search in the background that must leave the cores to the window and to an
// evaluation whenever they want them.  A thread already as low stays as it
// is; the system's part does nothing where the system refuses.
void LowerThreadPriority();

// Test seam: while set, the pool starts no thread, as when the process has
// reached its thread limit.
void SetJobThreadsFail(bool fail);

}  // namespace kvadrilon
