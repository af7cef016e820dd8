// The threads that the game's background jobs run on.
//
// A job keeps its thread until it returns, and a live check goes on until
// the position changes, so the pool has as many threads as jobs run at once;
// a thread whose job has returned waits for the next one instead of ending,
// so that a click does not pay for a new thread.  Jobs that must leave the
// cores to the window and to an evaluation (the live check, the hint board's
// marks) run on threads of lower priority, kept apart from the others, since
// a thread's priority cannot be raised again once lowered.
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

// Test seam: while set, the pool starts no thread, as when the process has
// reached its thread limit.
void SetJobThreadsFail(bool fail);

}  // namespace kvadrilon
