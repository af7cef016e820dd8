// The solver's distribution of times: positions reached by random play of 1
// to 30 chips under each type (living ones: every open cell still has a chip
// that fits), and turned complete boards with all but a few chips lifted, so
// that no kept board or table answers them as they lie.  Every verdict is
// checked apart from the solver: a completion by the completion checker, a
// dead verdict against every turned kept board and by the reference (a
// plainer encoding searched by one SAT searcher) after the timed runs.  Then
// the verdicts a game remembers: a chip added to each dead position, the
// next move of each completion.
//
// KV_SOLVER_SAMPLES (2): positions per type and chip count;
// KV_SOLVER_REFERENCE_SECONDS (120, 0 for none): the reference's limit.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "completion_checker.h"
#include "model/move.h"
#include "model/rules.h"
#include "neighbourhood_types.h"
#include "reference_verdict.h"
#include "solver/complete_boards.h"
#include "solver/solve_position.h"
#include "solver/verdict_memory.h"
#include "test_positions.h"

namespace kvadrilon::distribution {

using testing::TestPosition;

struct Sample {
    bool lifted = false;
    int type = 4;
    int chips = 0;
    TestPosition position;
    SolveResult result;
    std::string check;  // "right", "WRONG: ...", "unknown", "unconfirmed"
};

inline double EnvNumber(const char* name, double fallback) {
    const char* v = std::getenv(name);
    return v ? std::atof(v) : fallback;
}

inline bool Living(int type, const TestPosition& p) {
    for (int c = 0; c < 64; ++c)
        if (Cell(p.board, CellX(c), CellY(c)) == 0 &&
            CandidateChips(TypeOfKeyOrFirst(type), p.stock, p.board, CellX(c), CellY(c)) == 0)
            return false;
    return true;
}

inline int ChipsOn(const TestPosition& p) { return 64 - FreeChipCount(p.stock); }

// A random legal move, or false when none is left.
inline bool RandomMove(std::mt19937_64& rng, int type, TestPosition& p) {
    int options[64], n = 0;
    for (int c = 0; c < 64; ++c)
        if (CandidateChips(TypeOfKeyOrFirst(type), p.stock, p.board, CellX(c), CellY(c)) != 0) options[n++] = c;
    if (n == 0) return false;
    const int cell = options[rng() % n];
    TChipSet fits = CandidateChips(TypeOfKeyOrFirst(type), p.stock, p.board, CellX(cell), CellY(cell));
    for (int skip = static_cast<int>(rng() % ChipCount(fits)); skip > 0; --skip) fits &= fits - 1;
    LayMove(p.board, p.stock, TMove{cell, ChipCode(LowestChip(fits))});
    return true;
}

inline std::vector<Sample> Samples() {
    const int per = std::max(1, static_cast<int>(EnvNumber("KV_SOLVER_SAMPLES", 2)));
    std::vector<Sample> samples;
    std::mt19937_64 rng(20261225);
    for (const int type : TypeKeys) {
        for (int chips = 1; chips <= 30; ++chips)
            for (int k = 0, tries = 0; k < per && tries < 400; ++tries) {
                TestPosition p;
                while (ChipsOn(p) < chips && RandomMove(rng, type, p)) {
                }
                if (ChipsOn(p) != chips || !Living(type, p)) continue;
                samples.push_back({false, type, chips, p, {}, ""});
                ++k;
            }
        const TestPosition full = testing::CompleteBoard(type);
        for (const int kept : {3, 4, 5, 6, 8, 10, 12, 16, 20, 24, 30})
            for (int k = 0; k < per; ++k) {
                const int b = static_cast<int>(rng() % BoardSymmetryCount(type));
                const int s = 1 + static_cast<int>(rng() % (ChipSymmetryCount - 1));
                int cells[64];
                for (int c = 0; c < 64; ++c) cells[c] = c;
                std::shuffle(cells, cells + 64, rng);
                TestPosition p;
                for (int i = 0; i < kept; ++i) {
                    const int c = cells[i];
                    const int chip =
                        ChipIndex(Cell(full.board, CellX(TurnCell(type, b, c)), CellY(TurnCell(type, b, c))));
                    LayMove(p.board, p.stock, TMove{c, ChipCode(TurnChip(s, chip))});
                }
                samples.push_back({true, type, kept, p, {}, ""});
            }
    }
    return samples;
}

// Whether some kept complete board, turned by a symmetry of the type, holds
// every chip of the position where it lies: a completion that a dead verdict
// would contradict.
inline bool KeptBoardCompletes(const Sample& s) {
    bool completes = false;
    ForEachKnownLayout(TypeOfKeyOrFirst(s.type), [&](const ChipLayout& layout) {
        for (int c = 0; c < 64; ++c) {
            const int v = Cell(s.position.board, CellX(c), CellY(c));
            if (IsChipCode(v) && layout[c] != ChipIndex(v)) return false;
        }
        completes = true;
        return true;
    });
    return completes;
}

// The dead verdicts, each held against the kept boards and asked of the
// reference, several at once.
inline void CheckDeadVerdicts(std::vector<Sample>& samples, double seconds) {
    std::vector<Sample*> dead;
    for (Sample& s : samples)
        if (s.result.status == SolveStatus::Impossible) dead.push_back(&s);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < dead.size();) {
            Sample& s = *dead[i];
            if (KeptBoardCompletes(s)) {
                s.check = "WRONG: a kept board completes it";
                continue;
            }
            const auto verdict = seconds > 0
                                     ? testing::ReferenceDecide(s.type, s.position.board, s.position.stock, seconds)
                                     : testing::ReferenceVerdict::Undecided;
            s.check = verdict == testing::ReferenceVerdict::Dead          ? "right"
                      : verdict == testing::ReferenceVerdict::Completable ? "WRONG: the reference completes it"
                                                                          : "unconfirmed";
        }
    };
    std::vector<std::thread> threads;
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();
}

inline double Seconds(const SolveResult& r) { return static_cast<double>(r.nanoseconds) / 1e9; }

// The nearest rank: the smallest time that at least a share q of the positions take.
inline double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

struct Row {
    explicit Row(std::string n) : name(std::move(n)) {}
    std::string name;
    std::vector<double> seconds;
    int solved = 0, dead = 0, unknown = 0, wrong = 0, unconfirmed = 0;
    void Add(const Sample& s) {
        seconds.push_back(Seconds(s.result));
        solved += s.result.status == SolveStatus::Solved;
        dead += s.result.status == SolveStatus::Impossible;
        unknown += s.result.status == SolveStatus::Unknown;
        wrong += s.check.rfind("WRONG", 0) == 0;
        unconfirmed += s.check == "unconfirmed";
    }
    void Print() const {
        std::printf("%-22s %4zu %6d %5d %4d %5d %5d %9.3f %9.3f %9.3f\n", name.c_str(), seconds.size(), solved, dead,
                    unknown, wrong, unconfirmed, Quantile(seconds, 0.5), Quantile(seconds, 0.95),
                    Quantile(seconds, 1.0));
    }
};

inline std::string Bucket(int chips) {
    if (chips <= 8) return std::to_string(chips);
    if (chips <= 12) return "9-12";
    if (chips <= 20) return "13-20";
    return "21-30";
}

inline void PrintDistribution(const std::vector<Sample>& samples) {
    std::printf("%-22s %4s %6s %5s %4s %5s %5s %9s %9s %9s\n", "type, chips", "n", "solved", "dead", "unkn", "WRONG",
                "unconf", "median s", "95% s", "worst s");
    Row all{"all"};
    for (const int type : TypeKeys) {
        for (const bool lifted : {false, true}) {
            std::vector<Row> rows;
            for (const Sample& s : samples) {
                if (s.type != type || s.lifted != lifted) continue;
                const std::string name =
                    "type " + std::to_string(type) + (lifted ? " lifted " : " play ") + Bucket(s.chips);
                auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.name == name; });
                if (row == rows.end()) row = rows.insert(rows.end(), Row{name});
                row->Add(s);
            }
            for (const Row& r : rows) r.Print();
        }
        Row total{"type " + std::to_string(type) + " all"};
        for (const Sample& s : samples)
            if (s.type == type) total.Add(s), all.Add(s);
        total.Print();
    }
    all.Print();
    for (const Sample& s : samples)
        if (s.check != "right") {
            std::printf("  %s: type %d, %d chips%s, %.3f s:", s.check.c_str(), s.type, s.chips,
                        s.lifted ? " lifted" : "", Seconds(s.result));
            for (int c = 0; c < 64; ++c)
                if (const int v = Cell(s.position.board, CellX(c), CellY(c))) std::printf(" %d=%d", c, v);
            std::printf("\n");
        }
}

// After each decided position, one more move: a random legal chip on a dead
// position, the first move of the completion on a living one.  The memory
// that saw the first answer gives the second.
inline std::vector<double> FollowUpSeconds(const std::vector<Sample>& samples, int& answered, int& asked) {
    std::mt19937_64 rng(7);
    std::vector<double> seconds;
    answered = asked = 0;
    for (const Sample& s : samples) {
        if (s.result.status == SolveStatus::Unknown) continue;
        VerdictMemory memory;
        memory.Remember(TypeOfKeyOrFirst(s.type), s.position.board, s.position.stock, s.result);
        TestPosition next = s.position;
        if (s.result.status == SolveStatus::Solved) {
            if (s.result.moves.empty()) continue;
            LayMove(next.board, next.stock, TMove{s.result.moves.front().cell, s.result.moves.front().chip});
        } else if (!RandomMove(rng, s.type, next)) {
            continue;
        }
        SolveLimits limits;
        limits.timeLimitSeconds = 60;
        const SolveResult r = memory.Solve(TypeOfKeyOrFirst(s.type), next.board, next.stock, limits);
        ++asked;
        answered += r.status == s.result.status;
        seconds.push_back(Seconds(r));
    }
    return seconds;
}

inline void Run(double timeLimit) {
    std::vector<Sample> samples = Samples();
    for (Sample& s : samples) {
        SolveLimits limits;
        limits.timeLimitSeconds = timeLimit;
        s.result = SolvePosition(TypeOfKeyOrFirst(s.type), s.position.board, s.position.stock, limits);
        if (s.result.status == SolveStatus::Solved) {
            const std::string problem =
                testing::CompletionProblem(TypeOfKeyOrFirst(s.type), s.position.board, s.position.stock, s.result);
            s.check = problem.empty() ? "right" : "WRONG: " + problem;
        } else if (s.result.status == SolveStatus::Unknown) {
            s.check = "unknown";
        }
    }
    CheckDeadVerdicts(samples, EnvNumber("KV_SOLVER_REFERENCE_SECONDS", 120));
    PrintDistribution(samples);
    int answered = 0, asked = 0;
    const std::vector<double> follow = FollowUpSeconds(samples, answered, asked);
    std::printf("one more move after a decided position: %d asked, %d answered alike, median %.4f s, worst %.4f s\n",
                asked, answered, Quantile(follow, 0.5), Quantile(follow, 1.0));
}

}  // namespace kvadrilon::distribution
