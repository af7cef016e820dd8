#include "solver/solver_threads.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <vector>

namespace kvadrilon {

namespace {

std::atomic<bool> threadsFail{false};
std::atomic<bool> memoryFails{false};

}  // namespace

void SetSolverThreadsFail(bool fail) { threadsFail = fail; }
void SetSolverMemoryFails(bool fail) { memoryFails = fail; }

void CheckSolverMemorySeam() {
    if (memoryFails.load()) throw std::bad_alloc();
}

void RunSolverTasks(int count, const std::function<void(int)>& task) {
    std::vector<std::exception_ptr> failures(count);
    auto guarded = [&](int k) {
        try {
            task(k);
        } catch (...) {
            failures[k] = std::current_exception();
        }
    };
    std::mutex mutex;
    std::condition_variable finished;
    int running = 0;
    std::vector<int> here;
    here.reserve(count);
    const JobPriority priority = CurrentPriority();
    const auto done = [&] {
        std::lock_guard lock(mutex);
        if (--running == 0) finished.notify_all();
    };
    for (int k = 1; k < count; ++k) {
        {
            std::lock_guard lock(mutex);
            ++running;
        }
        try {
            if (threadsFail.load())
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            SharedJobPool().Run(priority, [&, k] {
                guarded(k);
                done();
            });
        } catch (const std::system_error&) {
            done();
            here.push_back(k);
        } catch (const std::bad_alloc&) {
            done();
            here.push_back(k);
        }
    }
    if (count > 0) guarded(0);
    for (const int k : here) guarded(k);
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return running == 0; });
    for (const auto& f : failures)
        if (f) std::rethrow_exception(f);
}

}  // namespace kvadrilon
