/*
 * Carries one piece of work to a pool thread and passes questions and answers between it and the
 * interface thread. One mutex guards the request queue, the answer and the end state; news_ wakes
 * the interface thread and answer_ wakes the job. The handle can be started again, since Start
 * first joins the previous run and then resets its state.
 */
#include "session/analysis_job.h"

namespace kvadrilon {

// Relaxed order is enough, as no other data is published through this number.
void JobChannel::SetProgress(int position) { job_.progress_.store(position, std::memory_order_relaxed); }

bool JobChannel::Confirm(const GameMessage& question) {
    std::unique_lock lock(job_.mutex_);
    if (job_.stop_.load()) return false;
    // An answer left from an earlier question must go before this one is queued, or the wait would
    // end at once with it.
    job_.answerValue_.reset();
    job_.requests_.push_back({question, job_.progress_.load()});
    job_.news_.notify_all();
    job_.answer_.wait(lock, [this] { return job_.answerValue_.has_value() || job_.stop_.load(); });
    // A stop outweighs a yes that arrived together with it.
    return job_.answerValue_.value_or(false) && !job_.stop_.load();
}

const std::atomic<bool>& JobChannel::StopFlag() const { return job_.stop_; }

AnalysisJob::~AnalysisJob() {
    RequestStop();
    Join();
}

void AnalysisJob::Start(JobPool& pool, JobPriority priority, JobWork work) {
    // With no earlier run left, the fields below can be reset without the mutex.
    Join();
    stop_.store(false);
    progress_.store(0);
    requests_.clear();
    answerValue_.reset();
    returned_ = false;
    failed_ = false;
    failure_ = nullptr;
    running_ = true;
    started_ = true;
    try {
        pool.Run(priority, [this, work = std::move(work)]() mutable {
            std::exception_ptr failure;
            try {
                JobChannel channel(*this);
                work(channel);
            } catch (...) {
                failure = std::current_exception();
            }
            // What the work holds goes before the job is told done: whoever
            // joins it may then drop what it lent.
            work = nullptr;
            std::lock_guard lock(mutex_);
            returned_ = true;
            running_ = false;
            failed_ = failure != nullptr;
            failure_ = failure;
            // Notified under the lock, so a waiting Join cannot return, and the handle cannot be
            // destroyed, while news_ is still in use here.
            news_.notify_all();
        });
    } catch (...) {
        // No thread to spare (or no memory for one): the job is over before
        // it began, and the one who polls hears it as any failed job.
        std::lock_guard lock(mutex_);
        returned_ = true;
        running_ = false;
        failed_ = true;
        failure_ = std::current_exception();
    }
}

bool AnalysisJob::Done() const {
    std::lock_guard lock(mutex_);
    return returned_ && requests_.empty();
}

bool AnalysisJob::Failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

std::exception_ptr AnalysisJob::Failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

void AnalysisJob::RequestStop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that the change cannot fall between Confirm's test of the flag
        // and its sleep, which would lose the wake-up.
        stop_.store(true);
    }
    answer_.notify_all();
}

void AnalysisJob::Join() {
    std::unique_lock lock(mutex_);
    // A handle never started has running_ false and passes straight through.
    news_.wait(lock, [this] { return !running_; });
    started_ = false;
}

std::optional<JobRequest> AnalysisJob::TakeRequest() {
    std::lock_guard lock(mutex_);
    if (requests_.empty()) return std::nullopt;
    JobRequest request = std::move(requests_.front());
    requests_.pop_front();
    return request;
}

void AnalysisJob::Answer(bool goOn) {
    {
        std::lock_guard lock(mutex_);
        answerValue_ = goOn;
    }
    answer_.notify_all();
}

void AnalysisJob::WaitForNews(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    news_.wait_for(lock, timeout, [this] { return returned_ || !requests_.empty(); });
}

}  // namespace kvadrilon
