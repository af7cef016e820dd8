/*
 * Stores what each task throws, so that every started thread is joined before the failure of the
 * lowest-numbered task is thrown on the calling thread.
 */
#include "solver/solver_threads.h"

#include <atomic>
#include <exception>
#include <new>
#include <system_error>
#include <thread>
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
    // Each task writes only its own slot, so no lock is needed.
    std::vector<std::exception_ptr> failures(count);
    auto guarded = [&](int k) {
        try {
            task(k);
        } catch (...) {
            // An exception leaving a thread's function would end the process through
            // std::terminate.
            failures[k] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::vector<int> here;
    // Room is taken before any thread starts: a push_back that threw later would unwind past
    // joinable threads, whose destructors call std::terminate.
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
