/*
 * Spreads numbered tasks over pool threads and the calling thread, holding exceptions back until
 * every task has ended.
 */
#include "solver/solver_threads.h"

#include <atomic>
#include <exception>
#include <new>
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
    std::vector<int> here;
    // Reserved before any task starts, so that push_back below cannot throw while pool threads
    // still refer to the locals of this call.
    here.reserve(count);
    TaskGroup searchers;
    for (int k = 1; k < count; ++k)
        if (threadsFail.load() || !searchers.Run([&guarded, k] { guarded(k); })) here.push_back(k);
    if (count > 0) guarded(0);
    for (const int k : here) guarded(k);
    searchers.Wait();
    // Each task wrote only its own slot; when several failed, the exception of the lowest task
    // number is thrown.
    for (const auto& f : failures)
        if (f) std::rethrow_exception(f);
}

}  // namespace kvadrilon
