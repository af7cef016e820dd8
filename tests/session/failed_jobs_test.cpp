// Every job on a worker ends at the worker, whatever is thrown inside it: the
// evaluation, the solve, the live check and the hint board's marks each break
// off as "not decided", the labels say so, the position stays as it was, and
// the next job of each kind runs as if nothing had happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <system_error>

#include "evaluation/evaluation_entry.h"
#include "session/analysis_job.h"
#include "threads/job_pool.h"
#include "verdict_fixtures.h"

namespace kvadrilon::testing {
namespace {

// The failures a job meets in the wild, and one that is no std::exception.
enum class Fault { None, OutOfMemory, NoThread, Other, NotAnException };

[[noreturn]] void Throw(Fault fault) {
    switch (fault) {
        case Fault::OutOfMemory: throw std::bad_alloc();
        case Fault::NoThread: throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        case Fault::Other: throw std::runtime_error("a fault");
        case Fault::None:
        case Fault::NotAnException: break;
    }
    throw 42;
}

constexpr Fault Faults[] = {Fault::OutOfMemory, Fault::NoThread, Fault::Other, Fault::NotAnException};

// The solver behind the checks, or a fault while the test arms one.
struct FaultySearch {
    std::shared_ptr<std::atomic<Fault>> fault = std::make_shared<std::atomic<Fault>>(Fault::None);

    PositionSearch Function() const {
        return [fault = fault](NeighbourhoodType type, const TBoard& board, const TStock& stock,
                               const SolveLimits& limits) {
            if (const Fault f = fault->load(); f != Fault::None) Throw(f);
            return SolvePosition(type, board, stock, limits);
        };
    }
};

TEST(FailedJobs, AJobThatThrowsEndsAsFailedAndTheNextStartsClean) {
    for (const Fault fault : Faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        JobPool pool;
        AnalysisJob worker;
        worker.Start(pool, JobPriority::Normal, [fault](JobChannel&) { Throw(fault); });
        while (!worker.Done()) worker.WaitForNews(std::chrono::milliseconds(50));
        worker.Join();
        EXPECT_TRUE(worker.Failed());
        EXPECT_FALSE(worker.Started());

        int answer = 0;
        worker.Start(pool, JobPriority::Normal, [&answer](JobChannel&) { answer = 7; });
        while (!worker.Done()) worker.WaitForNews(std::chrono::milliseconds(50));
        worker.Join();
        EXPECT_FALSE(worker.Failed());
        EXPECT_EQ(answer, 7);
    }
}

// A pool that can start no thread fails each job at once, in either lane,
// and runs them again once threads can be had.
TEST(FailedJobs, AJobWhoseThreadCannotStartFailsAtOnce) {
    for (const JobPriority priority : {JobPriority::Normal, JobPriority::Low}) {
        JobPool pool;
        AnalysisJob job;
        int runs = 0;
        SetJobThreadsFail(true);
        job.Start(pool, priority, [&runs](JobChannel&) { ++runs; });
        SetJobThreadsFail(false);
        EXPECT_TRUE(job.Done());
        EXPECT_TRUE(job.Failed());
        EXPECT_TRUE(job.Failure());
        job.Join();
        EXPECT_EQ(runs, 0);

        job.Start(pool, priority, [&runs](JobChannel&) { ++runs; });
        job.Join();
        EXPECT_FALSE(job.Failed());
        EXPECT_EQ(runs, 1);
    }
}

// Lays on cell q the chip the complete board holds there.
std::string LayOriginal(int q) {
    return "take " + std::to_string(OriginalChip(q)) + "; board " + std::to_string(CellX(q)) + " " +
           std::to_string(CellY(q));
}

Game GameWith(const FaultySearch& search, bool background) {
    return Game({}, [&](TForm1& form) {
        ChangeOptions(form.Game(), [&](GameOptions& o) { o.LiveChecks = true; });
        ChangeOptions(form.Game(), [&](GameOptions& o) { o.BackgroundSearch = background; });
        ChangeOptions(form.Game(), [&](GameOptions& o) { o.Search = search.Function(); });
    });
}

TEST(FailedJobs, ASolveThatBreaksOffDecidesNothingAndTheNextOneSolves) {
    for (const Fault fault : Faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Armed from the start, so that no check of the empty board has
        // found a completion that answers for the position without a search.
        FaultySearch search;
        *search.fault = fault;
        Game game = GameWith(search, false);
        Settle(game);
        SetPosition(game, TwelveLifted());
        game.form.N14Click();
        Settle(game);
        EXPECT_EQ(VerdictOf(game.form).Id, MessageId::SolveFailed);
        EXPECT_EQ(LiveVerdictOf(game.form).Id, MessageId::SolvabilityUndecided);
        EXPECT_FALSE(game.form.Button9.Visible);
        EXPECT_EQ(game.form.Game().Board(), TwelveLifted().board);

        *search.fault = Fault::None;
        game.form.N14Click();
        Settle(game);
        EXPECT_EQ(VerdictOf(game.form), GameMessage(MessageId::SolutionFound, {}, 12));
        EXPECT_EQ(LiveVerdictOf(game.form).Id, MessageId::CanBeCompleted);
    }
}

TEST(FailedJobs, ALiveCheckThatBreaksOffLeavesTheQuestionOpenAndTheGameGoesOn) {
    for (const Fault fault : Faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        FaultySearch search;
        *search.fault = fault;
        Game game = GameWith(search, true);
        Settle(game);
        SetPosition(game, TwelveLifted());
        game.Play(LayOriginal(0));
        Settle(game);
        EXPECT_EQ(LiveVerdictOf(game.form).Id, MessageId::SolvabilityUndecided);
        EXPECT_EQ(game.form.Label1.Caption, "1:1");
        EXPECT_EQ(Cell(game.form.Game().Board(), 0, 0), OriginalChip(0)) << "the move stands";

        *search.fault = Fault::None;
        game.Play(LayOriginal(1));
        Settle(game);
        EXPECT_EQ(LiveVerdictOf(game.form).Id, MessageId::CanBeCompleted);
    }
}

// The marks of the offer on cell 0 with the search failing or not, and
// then the marks of the offer on cell 1 with the search sound again.
std::pair<std::array<HintMark, 64>, std::array<HintMark, 64>> MarksOfTwoOffers(Fault fault) {
    FaultySearch search;
    Game game = GameWith(search, true);
    SetPosition(game, TwelveLifted());
    game.Play("stock 0");
    Settle(game);
    *search.fault = fault;
    game.Play("hint; board " + std::to_string(CellX(0)) + " " + std::to_string(CellY(0)));
    Settle(game);
    const std::array<HintMark, 64> first = game.form.Image3Marks;
    *search.fault = Fault::None;
    game.Play("board " + std::to_string(CellX(1)) + " " + std::to_string(CellY(1)));
    Settle(game);
    return {first, game.form.Image3Marks};
}

TEST(FailedJobs, MarksThatBreakOffLeaveTheOfferUnmarkedAndTheNextOfferIsMarked) {
    const auto sound = MarksOfTwoOffers(Fault::None);
    const auto count = [](const std::array<HintMark, 64>& marks) {
        return std::count_if(marks.begin(), marks.end(), [](HintMark m) { return m != HintMark::None; });
    };
    for (const Fault fault : Faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        const auto [first, next] = MarksOfTwoOffers(fault);
        // What was known without a search is marked; what only the failed
        // search could tell stays unmarked, and nothing is marked wrongly.
        for (int chip = 0; chip < 64; ++chip)
            if (first[chip] != HintMark::None) EXPECT_EQ(first[chip], sound.first[chip]) << chip;
        EXPECT_LT(count(first), count(sound.first));
        EXPECT_EQ(next, sound.second);
    }
}

TEST(FailedJobs, AnEvaluationThatBreaksOffOffersNoChainAndTheNextOneEvaluates) {
    for (const bool background : {false, true}) {
        for (const Fault fault : Faults) {
            SCOPED_TRACE(static_cast<int>(fault));
            auto armed = std::make_shared<std::atomic<Fault>>(fault);
            Game game({}, [&](TForm1& form) {
                ChangeOptions(form.Game(), [&](GameOptions& o) { o.BackgroundSearch = background; });
                ChangeOptions(form.Game(), [&](GameOptions& o) {
                    o.Evaluate = [armed](SearchHost& host, const SearchRequest& request, SearchOutput& out) {
                        // Half a result written before the fault, as a search
                        // that ran out of memory midway leaves it.
                        out.VariantCount = 99;
                        if (const Fault f = armed->load(); f != Fault::None) Throw(f);
                        SearchStatistics statistics;
                        RunEvaluation(host, request, out, statistics);
                    };
                });
            });
            game.Play("take 111; board 3 3; depth 02; evaluate; board 4 3");
            Settle(game);
            EXPECT_EQ(VerdictOf(game.form).Id, MessageId::EvaluationFailed);
            EXPECT_EQ(game.form.Label106.Caption, "0");
            EXPECT_FALSE(game.form.Button9.Visible);
            EXPECT_EQ(game.form.Game().LaidChips(), 1);

            *armed = Fault::None;
            game.Play("board 4 3");
            Settle(game);
            EXPECT_TRUE(game.form.Button9.Visible);
            EXPECT_NE(game.form.Label106.Caption, "0");
        }
    }
}

}  // namespace
}  // namespace kvadrilon::testing
