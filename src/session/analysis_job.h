// One background job of the game (a search, a solve, a check) on a thread of
// the game's pool while the interface thread stays live.
//
// The two threads share only what is here: the progress value, the stop flag,
// and the questions the job asks the player and waits for, in the order it
// asked.  The job works on its own copy of the position; its result is read
// once it has been joined.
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
#include <exception>
#include <functional>
#include <mutex>
#include <optional>

#include "messages/game_message.h"
#include "threads/job_pool.h"

namespace kvadrilon {

struct JobRequest {
    GameMessage question;
    int progress = 0;  // the progress value when it was asked
};

class AnalysisJob;

// What the job sees of its handle, on its own thread.
class JobChannel {
public:
    explicit JobChannel(AnalysisJob& job) : job_(job) {}
    void SetProgress(int position);
    // Waits for the interface thread's answer; a stop answers false.
    bool Confirm(const GameMessage& question);
    const std::atomic<bool>& StopFlag() const;

private:
    AnalysisJob& job_;
};

using JobWork = std::function<void(JobChannel&)>;

class AnalysisJob {
public:
    AnalysisJob() = default;
    AnalysisJob(const AnalysisJob&) = delete;
    AnalysisJob& operator=(const AnalysisJob&) = delete;
    // Stops and joins a job still running.
    ~AnalysisJob();

    // Runs `work` on a thread of the pool; one job at a time.  Never throws
    // for the work: without a thread it is done and failed.
    void Start(JobPool& pool, JobPriority priority, JobWork work);
    // True from Start until Join.
    bool Started() const { return started_; }
    // The job has returned and every request it made has been taken.
    bool Done() const;
    // The job ended by an exception, or never ran: whatever it was to write
    // may be half written.  Cleared by the next Start.
    bool Failed() const;
    // What ended a failed job: the exception it threw, or the one that kept
    // its thread from starting.
    std::exception_ptr Failure() const;
    // Asks the job to stop; it ends as soon as it looks at the flag, and a
    // confirmation it waits for is answered false.
    void RequestStop();
    bool StopRequested() const { return stop_.load(); }
    // Waits until the job has returned.
    void Join();

    // Interface thread: the next question, oldest first.
    std::optional<JobRequest> TakeRequest();
    // The answer to the confirmation taken last.
    void Answer(bool goOn);
    int Progress() const { return progress_.load(std::memory_order_relaxed); }
    // Waits until there is a request, the job has returned, or the time is up.
    void WaitForNews(std::chrono::milliseconds timeout);

private:
    friend class JobChannel;

    bool started_ = false;  // the interface thread's own
    std::atomic<bool> stop_{false};
    std::atomic<int> progress_{0};
    mutable std::mutex mutex_;
    std::condition_variable news_;    // to the interface thread
    std::condition_variable answer_;  // to the job
    std::deque<JobRequest> requests_;
    std::optional<bool> answerValue_;
    bool running_ = false;  // handed to the pool and not returned yet
    bool returned_ = false;
    bool failed_ = false;
    std::exception_ptr failure_;
};

}  // namespace kvadrilon
