/*
 * Turns each kind of analysis into a closure that runs on a pool thread under its own AnalysisJob
 * handle. The closures capture copies of the position and of the options they need, so a later
 * change of either does not reach a running job. Evaluate and Solve write to a result the caller
 * lends and must keep alive until the job is joined; the others share ownership of theirs. Solve,
 * Check and Mark also share the verdict memory. A job no longer wanted passes through Retire and
 * is dropped by JoinRetired.
 */
#include "session/analysis.h"

#include <algorithm>

#include "evaluation/evaluation_entry.h"
#include "messages/core_messages.h"
#include "model/move.h"
#include "puzzle/completion_count.h"

namespace kvadrilon {

namespace {

// The search as it runs on its job: its progress and its question go to
// the interface thread.
class JobSearchHost final : public SearchHost {
public:
    explicit JobSearchHost(JobChannel& channel) : channel_(channel) {}

    void SetProgress(int position) override { channel_.SetProgress(position); }
    bool Confirm(const SearchQuestion& question) override { return channel_.Confirm(QuestionMessage(question)); }

private:
    JobChannel& channel_;
};

// The time each chip gets in the marks' first round: enough for most, so
// that the marks appear together rather than one hard chip holding up the
// rest.
constexpr double FirstLookSeconds = 1;

}  // namespace

Solvability SolvabilityOf(SolveStatus status) {
    switch (status) {
        case SolveStatus::Solved: return Solvability::Completable;
        case SolveStatus::Impossible: return Solvability::Dead;
        case SolveStatus::Unknown: break;
    }
    return Solvability::Undecided;
}

// None stands for "no proof yet", and Mark relies on that to keep the chip for its longer round.
HintMark MarkOf(SolveStatus status) {
    switch (status) {
        case SolveStatus::Solved: return HintMark::Keeps;
        case SolveStatus::Impossible: return HintMark::Kills;
        case SolveStatus::Unknown: break;
    }
    return HintMark::None;
}

std::unique_ptr<AnalysisJob> Analysis::Start(JobPriority priority, JobWork work) {
    auto job = std::make_unique<AnalysisJob>();
    job->Start(SharedJobPool(), priority, std::move(work));
    return job;
}

std::unique_ptr<AnalysisJob> Analysis::Evaluate(SearchRequest request, SearchOutput& out) {
    // Cleared on the calling thread before the job exists, so a job that fails to start leaves an
    // empty result and not the last one.
    out = {};
    request.Threads = options_.SearchThreads;
    return Start(JobPriority::Normal, [request, &out, evaluate = options_.Evaluate](JobChannel& channel) mutable {
        JobSearchHost host(channel);
        // The flag lives in the job's handle, whose destructor joins the work, so the pointer
        // stays valid for the whole run.
        request.Stop = &channel.StopFlag();
        // An evaluation supplied through the options takes the place of RunEvaluation.
        if (evaluate) {
            evaluate(host, request, out);
            return;
        }
        SearchStatistics statistics;
        RunEvaluation(host, request, out, statistics);
    });
}

std::unique_ptr<AnalysisJob> Analysis::Solve(const PositionSnapshot& position, SolveResult& out) {
    return Start(JobPriority::Normal, [position, &out, memory = verdicts_, search = options_.Search,
                                       seconds = options_.SolveSeconds](JobChannel& channel) {
        SolveLimits limits;
        limits.timeLimitSeconds = seconds;
        limits.stop = &channel.StopFlag();
        out = memory->Solve(position.Type, position.Board, position.Stock, limits, search);
    });
}

std::unique_ptr<AnalysisJob> Analysis::Check(const PositionSnapshot& position, std::shared_ptr<SolveResult> out) {
    return Start(JobPriority::Low, [position, out, memory = verdicts_, search = options_.Search](JobChannel& channel) {
        SolveLimits limits;
        limits.stop = &channel.StopFlag();
        *out = memory->Solve(position.Type, position.Board, position.Stock, limits, search);
    });
}

// Works through the chips twice, carrying the undecided ones in `left`. With chips 7 and 3 open
// and a longest time of 5 seconds, each gets 1 second first; if only 7 is decided, the second
// round gives 3 its 5 seconds.
std::unique_ptr<AnalysisJob> Analysis::Mark(const PositionSnapshot& position, int cell, TChipSet open,
                                            std::vector<int> order, std::shared_ptr<MarkResults> out) {
    return Start(JobPriority::Low, [position, cell, open, order = std::move(order), out, memory = verdicts_,
                                    search = options_.Search, longest = options_.MarkSeconds](JobChannel& channel) {
        TChipSet left = open;
        for (const double seconds : {std::min(FirstLookSeconds, longest), longest}) {
            for (const int chip : order) {
                if (!Contains(left, chip)) continue;
                if (channel.StopFlag().load()) return;
                // Each chip is laid on a fresh copy, so no trial move carries over into the next.
                TBoard board = position.Board;
                TStock stock = position.Stock;
                LayMove(board, stock, {cell, ChipCode(chip)});
                SolveLimits limits;
                limits.timeLimitSeconds = seconds;
                limits.stop = &channel.StopFlag();
                const HintMark mark = MarkOf(memory->Solve(position.Type, board, stock, limits, search).status);
                if (mark == HintMark::None) continue;
                left &= ~ChipSetOf(chip);
                // Marks are published one at a time, and the reader takes the same mutex to see
                // them while the job runs. The lock is not held during a solve.
                std::lock_guard lock(out->Mutex);
                out->Marks[chip] = mark;
            }
            // A longest time of 0.5 makes both rounds 0.5 seconds long, so the first is also the
            // last.
            if (left == 0 || seconds >= longest) return;
        }
    });
}

// The board is taken by value: the strikes proven right are applied to this copy, and the caller's
// board stays as it was. A wrong mark ends the work before any step is sought.
ReasonedStep Analysis::ReasonNow(ReasoningBoard reasoning, const std::optional<PencilMarks>& marks) {
    if (!marks) return {{}, -1, NextStep(reasoning)};
    const StrikeCheck check = CheckStrikes(reasoning, *marks);
    if (check.wrongCell) return {check.wrongCell, check.wrongChip, {}};
    for (int c = 0; c < 64; ++c) reasoning.Strike(CellSetOf(c), check.right[c]);
    return {{}, -1, NextStep(reasoning)};
}

std::unique_ptr<AnalysisJob> Analysis::Reason(ReasoningBoard reasoning, std::optional<PencilMarks> marks,
                                              std::shared_ptr<ReasonedStep> out) {
    return Start(JobPriority::Normal, [reasoning, marks, out](JobChannel&) { *out = ReasonNow(reasoning, marks); });
}

// Destroying the handle here would wait in its destructor, so ownership moves to the retired list
// and the caller's pointer is left null.
void Analysis::Retire(std::unique_ptr<AnalysisJob>& job) {
    if (!job) return;
    job->RequestStop();
    retired_.push_back(std::move(job));
}

void Analysis::JoinRetired() {
    // Done implies the work has returned, so the destructor run by this erase finds nothing to
    // wait for.
    std::erase_if(retired_, [](const std::unique_ptr<AnalysisJob>& job) { return job->Done(); });
}

}  // namespace kvadrilon
