#include "solver/searcher_rounds.h"
#include "solver/deadline_terminator.h"
#include "solver/solver_threads.h"

#include <algorithm>
#include <memory>

namespace kvadrilon {

namespace {

// The first round is short, for the many positions that take a few hundred
// conflicts; later rounds double up to a ceiling, so little work is lost
// waiting at the end of a round.
constexpr int FirstRound = 1000;
constexpr int LongestRound = 200000;

}  // namespace

SearchersAnswer RunSearchers(const CompletionFormula& formula, const std::vector<const CompletionFormula*>& regions,
                             const std::vector<ChipLayout>& guesses, const SearchDeadline& deadline) {
    DeadlineTerminator terminator(deadline);
    const int count = SearcherCount + static_cast<int>(regions.size());
    // Each searcher takes its clauses on its own thread: adding them is a good
    // part of the work on an easy position.
    std::vector<std::unique_ptr<CaDiCaL::Solver>> searchers(count);
    auto build = [&](int s) {
        CheckSolverMemorySeam();
        // A stop during the building leaves the searchers empty; no round runs.
        if (deadline.Passed()) {
            searchers[s] = std::make_unique<CaDiCaL::Solver>();
            return;
        }
        if (s >= SearcherCount) {
            auto solver = std::make_unique<CaDiCaL::Solver>();
            solver->set("quiet", 1);
            solver->set("lucky", 0);
            regions[s - SearcherCount]->AddTo(*solver);
            solver->connect_terminator(&terminator);
            searchers[s] = std::move(solver);
            return;
        }
        auto solver = std::make_unique<CaDiCaL::Solver>();
        solver->set("quiet", 1);
        solver->set("seed", s);
        // The lucky assignments tried before the search do not look at the stop flag.
        solver->set("lucky", 0);
        // One starts from the solver's own phases, reversed; the others from
        // the nearest kept boards, one each, while there are any.
        if (s == 1) solver->set("phase", 0);
        formula.AddTo(*solver);
        const int g = s == 0 ? 0 : s - 1;
        if (s != 1 && g < static_cast<int>(guesses.size())) formula.Guess(*solver, guesses[g]);
        solver->connect_terminator(&terminator);
        searchers[s] = std::move(solver);
    };
    RunSolverTasks(count, build);

    SearchersAnswer answer;
    std::vector<int> results(count, 0);
    // A region that could be filled says nothing more; its searcher rests.
    std::vector<bool> resting(count, false);
    for (int round = FirstRound; !deadline.Passed(); round = std::min(2 * round, LongestRound)) {
        RunSolverTasks(count, [&](int s) {
            if (resting[s]) return;
            searchers[s]->limit("conflicts", round);
            results[s] = searchers[s]->solve();
        });
        if (deadline.Passed()) break;
        for (int s = 0; s < count; ++s) {
            if (resting[s]) continue;
            if (s >= SearcherCount) {
                if (results[s] == 10) resting[s] = true;
                if (results[s] != 20) continue;
            }
            if (results[s] == 20) {
                answer.status = SolveStatus::Impossible;
                return answer;
            }
            if (results[s] == 10) {
                answer.status = SolveStatus::Solved;
                answer.chips = formula.ChipsOf(*searchers[s]);
                return answer;
            }
        }
    }
    return answer;
}

}  // namespace kvadrilon
