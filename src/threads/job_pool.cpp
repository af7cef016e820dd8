#include "threads/job_pool.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <system_error>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace kvadrilon {

namespace {

std::atomic<bool> threadsFail{false};
thread_local bool lowered = false;

}  // namespace

void SetJobThreadsFail(bool fail) { threadsFail = fail; }

JobPool& SharedJobPool() {
    // Never destroyed: a thread still waiting for work when the process
    // ends must not hold up its end.
    static JobPool* const pool = new JobPool;
    return *pool;
}

JobPriority CurrentPriority() { return lowered ? JobPriority::Low : JobPriority::Normal; }

void LowerThreadPriority() {
    lowered = true;
#if defined(__linux__)
    // A nice value is a thread's own on Linux, and a new thread starts with
    // its creator's.  Ten steps below the main thread's give a thread about a
    // tenth of a core's share against a thread of the window.  The level is
    // counted from the main thread, not from the caller, so that a thread of
    // the pool's Low lane started by a lowered thread is not lowered twice.
    constexpr int Steps = 10;
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int own = getpriority(PRIO_PROCESS, thread);
    if (errno != 0) return;
    const int main = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
    if (errno != 0) return;
    const int background = std::min(19, main + Steps);
    if (own < background) setpriority(PRIO_PROCESS, thread, background);
#endif
}

bool TaskGroup::Run(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        ++running_;
    }
    try {
        SharedJobPool().Run(priority_, [this, task = std::move(task)]() mutable {
            task();
            // What the task holds goes before the group hears it returned:
            // whoever waits may then drop what it lent.
            task = nullptr;
            std::lock_guard lock(mutex_);
            if (--running_ == 0) returned_.notify_all();
        });
        return true;
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    std::lock_guard lock(mutex_);
    --running_;
    return false;
}

void TaskGroup::Wait() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return running_ == 0; });
}

JobPool::~JobPool() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void JobPool::Run(JobPriority priority, std::function<void()> task) {
    std::lock_guard lock(mutex_);
    Lane& lane = lanes_[static_cast<std::size_t>(priority)];
    lane.tasks.push_back(std::move(task));
    if (lane.idle >= lane.tasks.size()) {
        wake_.notify_all();
        return;
    }
    try {
        if (threadsFail.load())
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        threads_.emplace_back([this, priority] { Serve(priority); });
    } catch (...) {
        lane.tasks.pop_back();
        throw;
    }
}

void JobPool::Serve(JobPriority priority) {
    if (priority == JobPriority::Low) LowerThreadPriority();
    Lane& lane = lanes_[static_cast<std::size_t>(priority)];
    std::unique_lock lock(mutex_);
    for (;;) {
        ++lane.idle;
        wake_.wait(lock, [&] { return closing_ || !lane.tasks.empty(); });
        --lane.idle;
        if (lane.tasks.empty()) return;
        std::function<void()> task = std::move(lane.tasks.front());
        lane.tasks.pop_front();
        lock.unlock();
        // The task catches what its work throws (AnalysisJob, the solver's
        // and the search's helpers).
        task();
        task = nullptr;
        lock.lock();
    }
}

}  // namespace kvadrilon
