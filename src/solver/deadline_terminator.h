// What stops a SAT searcher: the stop flag or the deadline of the solve.
#pragma once

#include <cadical.hpp>

#include "solver/searcher_rounds.h"

namespace kvadrilon {

class DeadlineTerminator : public CaDiCaL::Terminator {
public:
    explicit DeadlineTerminator(const SearchDeadline& deadline) : deadline_(deadline) {}
    bool terminate() override { return deadline_.Passed(); }

private:
    const SearchDeadline& deadline_;
};

}  // namespace kvadrilon
