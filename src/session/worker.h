// A thread of its own for a long computation (a search, a solve) while the
// interface thread stays live.
//
// The two threads share only what is here: the progress value, the stop flag,
// and the questions the computation asks the player and waits for, in the
// order it asked.  The
// computation works on its own copy of the position; its result is read once
// the thread has been joined.
//
// Every job ends here, whatever happens inside it: an exception that leaves
// the job (no memory, no thread, anything else) ends that job as failed and
// nothing else, and a thread that cannot be started is a job that failed at
// once.  The game reads a failed job's result as "not decided".
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "messages/game_message.h"

namespace kvadrilon {

struct WorkerRequest {
    GameMessage question;
    int progress = 0;  // the progress value when it was asked
};

class Worker;

// What the computation sees of the worker, on its own thread.
class WorkerChannel {
public:
    explicit WorkerChannel(Worker& worker) : worker_(worker) {}
    void SetProgress(int position);
    // Waits for the interface thread's answer; a stop answers false.
    bool Confirm(const GameMessage& question);
    const std::atomic<bool>& StopFlag() const;

private:
    Worker& worker_;
};

class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    // Stops and joins a computation still running.
    ~Worker();

    // Runs `job` on a new thread; one job at a time.  Never throws for the
    // job: without a thread it is done and failed.
    void Start(std::function<void(WorkerChannel&)> job);
    // True from Start until Join.
    bool Started() const { return started_; }
    // The job has returned and every request it made has been taken.
    bool Done() const;
    // The job ended by an exception, or never ran: whatever it was to write
    // may be half written.  Cleared by the next Start.
    bool Failed() const;
    // Asks the job to stop; it ends as soon as it looks at the flag, and a
    // confirmation it waits for is answered false.
    void RequestStop();
    bool StopRequested() const { return stop_.load(); }
    void Join();

    // Interface thread: the next question, oldest first.
    std::optional<WorkerRequest> TakeRequest();
    // The answer to the confirmation taken last.
    void Answer(bool goOn);
    int Progress() const { return progress_.load(std::memory_order_relaxed); }
    // Waits until there is a request, the job has returned, or the time is up.
    void WaitForNews(std::chrono::milliseconds timeout);

private:
    friend class WorkerChannel;

    std::thread thread_;
    bool started_ = false;  // the interface thread's own
    std::atomic<bool> stop_{false};
    std::atomic<int> progress_{0};
    mutable std::mutex mutex_;
    std::condition_variable news_;    // to the interface thread
    std::condition_variable answer_;  // to the job
    std::deque<WorkerRequest> requests_;
    std::optional<bool> answerValue_;
    bool returned_ = false;
    bool failed_ = false;
};

}  // namespace kvadrilon
