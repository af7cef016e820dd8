// The game's background work: the evaluation, the solve, the live check, the
// hint board's marks and the look ahead of "Следующий шаг".  Each is a job
// that takes a snapshot of the position, works on a thread of the one pool,
// and leaves a result that the game applies on its own thread when it polls;
// whatever a job throws ends that job and nothing else (AnalysisJob).  What
// the checks and solves prove is kept in one memory shared with the jobs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/search.h"
#include "model/chips.h"
#include "puzzle/reasoning.h"
#include "session/analysis_job.h"
#include "session/game_options.h"
#include "session/history.h"
#include "solver/solve_position.h"
#include "solver/verdict_memory.h"
#include "threads/job_pool.h"

namespace kvadrilon {

// The live check's verdict on the position: none (the check is off),
// being found, proven either way, the board filled, or not found within the
// check's time.
enum class Solvability { Unknown, Checking, Completable, Dead, Complete, Undecided };

// What laying an offered chip of the hint board on the remembered cell does:
// not known, keeps the position completable, makes it dead, or still being
// found out (while the marks' search runs).
enum class HintMark : std::uint8_t { None, Keeps, Kills, Waiting };

// The solver's answer as the live check shows it, and as a mark shows it.
Solvability SolvabilityOf(SolveStatus status);
HintMark MarkOf(SolveStatus status);

// The position a job works on, as it stood when the job started.
struct PositionSnapshot {
    NeighbourhoodType Type = NeighbourhoodType::Four;
    TBoard Board{};
    TStock Stock{};
};

// The marks of one offer as the marks' job finds them, chip by chip.
struct MarkResults {
    std::mutex Mutex;
    std::array<HintMark, 64> Marks{};
};

// The answer of "Следующий шаг" with the player's pencil marks checked
// first: the first wrong one, or the step that the marks proven right may
// have helped.
struct ReasonedStep {
    std::optional<int> WrongCell;
    int WrongChip = -1;
    NextStepAnswer Answer;
};

class Analysis {
public:
    // Reads the options as they stand whenever a job starts.
    explicit Analysis(const GameOptions& options) : options_(options) {}

    // What the checks and solves of this game have proven.
    VerdictMemory& Verdicts() { return *verdicts_; }
    const VerdictMemory& Verdicts() const { return *verdicts_; }

    // The jobs.  Each starts at once and never throws for its work: one that
    // cannot start is done and failed.
    // The evaluation of the request; its progress and its questions go to
    // the interface thread.
    std::unique_ptr<AnalysisJob> Evaluate(SearchRequest request, SearchOutput& out);
    // "Найти решение" within the options' time.
    std::unique_ptr<AnalysisJob> Solve(const PositionSnapshot& position, SolveResult& out);
    // The live check: no time limit, and below the window and the
    // evaluation, so that only a change of the position stops it.
    std::unique_ptr<AnalysisJob> Check(const PositionSnapshot& position, std::shared_ptr<SolveResult> out);
    // The marks of the chips `open` laid on the cell, in the order given: a
    // short look at each first, then a longer one at those still open.  A
    // look that breaks off leaves its chip, and those after it, unmarked.
    std::unique_ptr<AnalysisJob> Mark(const PositionSnapshot& position, int cell, TChipSet open, std::vector<int> order,
                                      std::shared_ptr<MarkResults> out);
    // The next step of reasoning, the pencil marks checked first when asked.
    std::unique_ptr<AnalysisJob> Reason(ReasoningBoard reasoning, std::optional<PencilMarks> marks,
                                        std::shared_ptr<ReasonedStep> out);
    // The same answer on the calling thread.
    static ReasonedStep ReasonNow(ReasoningBoard reasoning, const std::optional<PencilMarks>& marks);

    // Work for a position that is gone is of no use: the job is stopped and
    // kept until it has returned, so that no click waits for it.
    void Retire(std::unique_ptr<AnalysisJob>& job);
    // Lets go of the retired jobs that have returned.
    void JoinRetired();
    bool AnyRetired() const { return !retired_.empty(); }

private:
    std::unique_ptr<AnalysisJob> Start(JobPriority priority, JobWork work);

    const GameOptions& options_;
    std::shared_ptr<VerdictMemory> verdicts_ = std::make_shared<VerdictMemory>();
    std::vector<std::unique_ptr<AnalysisJob>> retired_;
};

}  // namespace kvadrilon
