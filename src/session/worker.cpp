/*
 * Runs one job at a time on its own thread and passes questions and answers between it and the
 * interface thread. Confirm queues a question under the mutex and sleeps on answer_; the interface
 * thread learns of it through WaitForNews, takes it with TakeRequest and replies with Answer.
 * RequestStop ends that sleep too, so the destructor's Join is not held up by an open question.
 */
#include "session/worker.h"

namespace kvadrilon {

void WorkerChannel::SetProgress(int position) { worker_.progress_.store(position, std::memory_order_relaxed); }

bool WorkerChannel::Confirm(const GameMessage& question) {
    std::unique_lock lock(worker_.mutex_);
    if (worker_.stop_.load()) return false;
    // Emptied before the question is queued, so that an answer left from an earlier question
    // cannot end this wait.
    worker_.answerValue_.reset();
    worker_.requests_.push_back({question, worker_.progress_.load()});
    worker_.news_.notify_all();
    worker_.answer_.wait(lock, [this] { return worker_.answerValue_.has_value() || worker_.stop_.load(); });
    return worker_.answerValue_.value_or(false) && !worker_.stop_.load();
}

const std::atomic<bool>& WorkerChannel::StopFlag() const { return worker_.stop_; }

Worker::~Worker() {
    RequestStop();
    Join();
}

void Worker::Start(std::function<void(WorkerChannel&)> job) {
    // Waits for an earlier job to return without asking it to stop; assigning to a thread that is
    // still joinable would terminate the program.
    Join();
    stop_.store(false);
    progress_.store(0);
    requests_.clear();
    answerValue_.reset();
    returned_ = false;
    failed_ = false;
    started_ = true;
    try {
        thread_ = std::thread([this, job = std::move(job)] {
            bool failed = false;
            try {
                WorkerChannel channel(*this);
                job(channel);
            } catch (...) {
                failed = true;
            }
            std::lock_guard lock(mutex_);
            returned_ = true;
            failed_ = failed;
            news_.notify_all();
        });
    } catch (...) {
        // No thread to spare (or no memory for one): the job is over before
        // it began, and the one who polls hears it as any failed job.
        std::lock_guard lock(mutex_);
        returned_ = true;
        failed_ = true;
    }
}

bool Worker::Done() const {
    std::lock_guard lock(mutex_);
    return returned_ && requests_.empty();
}

bool Worker::Failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

void Worker::RequestStop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex although atomic: otherwise it could fall between Confirm's test and
        // its sleep, and the wake-up would be lost.
        stop_.store(true);
    }
    answer_.notify_all();
}

void Worker::Join() {
    if (thread_.joinable()) thread_.join();
    started_ = false;
}

std::optional<WorkerRequest> Worker::TakeRequest() {
    std::lock_guard lock(mutex_);
    if (requests_.empty()) return std::nullopt;
    WorkerRequest request = std::move(requests_.front());
    requests_.pop_front();
    return request;
}

void Worker::Answer(bool goOn) {
    {
        std::lock_guard lock(mutex_);
        answerValue_ = goOn;
    }
    answer_.notify_all();
}

void Worker::WaitForNews(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    news_.wait_for(lock, timeout, [this] { return returned_ || !requests_.empty(); });
}

}  // namespace kvadrilon
