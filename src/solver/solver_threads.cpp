#include "solver/solver_threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace kvadrilon {

namespace {

std::atomic<bool> threadsFail{false};
std::atomic<bool> memoryFails{false};

}  // namespace

void LowerThreadPriority() {
#if defined(__linux__)
    // A nice value is a thread's own on Linux, and a new thread starts with
    // its creator's.  Ten steps give it about a tenth of a core's share
    // against a thread of the window.
    constexpr int Steps = 10;
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, thread);
    if (errno != 0) return;
    setpriority(PRIO_PROCESS, thread, std::min(19, nice + Steps));
#endif
}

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
    std::vector<std::thread> threads;
    std::vector<int> here;
    threads.reserve(count);
    here.reserve(count);
    for (int k = 1; k < count; ++k) {
        try {
            if (threadsFail.load())
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            threads.emplace_back(guarded, k);
        } catch (const std::system_error&) {
            here.push_back(k);
        } catch (const std::bad_alloc&) {
            here.push_back(k);
        }
    }
    if (count > 0) guarded(0);
    for (const int k : here) guarded(k);
    for (auto& t : threads) t.join();
    for (const auto& f : failures)
        if (f) std::rethrow_exception(f);
}

}  // namespace kvadrilon
