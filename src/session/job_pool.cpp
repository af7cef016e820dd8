/*
 * Hands each task to a waiting thread of its priority lane, or starts a thread when too few wait.
 * The queues, idle counts and closing flag are shared under one mutex, which is released while a
 * task runs. Closing lets the threads drain their lanes before they are joined.
 */
#include "session/job_pool.h"

#include <atomic>
#include <system_error>

#include "solver/solver_threads.h"

namespace kvadrilon {

namespace {

std::atomic<bool> threadsFail{false};

}  // namespace

void SetJobThreadsFail(bool fail) { threadsFail = fail; }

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
    // Queued tasks may already be owed to woken threads: with one idle and two queued, a new
    // thread starts.
    if (lane.idle >= lane.tasks.size()) {
        // Both lanes wait on one condition, so waking a single thread could pick the wrong lane.
        wake_.notify_all();
        return;
    }
    try {
        if (threadsFail.load())
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        threads_.emplace_back([this, priority] { Serve(priority); });
    } catch (...) {
        // The lock is still held, so the last task is the one just added.
        lane.tasks.pop_back();
        throw;
    }
}

void JobPool::Serve(JobPriority priority) {
    // A nice value is the thread's own and passes to the threads it starts,
    // the solver's searchers among them.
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
        // The task catches what its job throws (AnalysisJob).
        task();
        // Frees what the task captured before the lock is retaken and the thread waits.
        task = nullptr;
        lock.lock();
    }
}

}  // namespace kvadrilon
