// The logarithms the search's scores are estimated with.
#pragma once

#include <cmath>

#include "engine/flavour.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

// log2 v, and log2 v - log2 (v - 1): the change when a factor v loses one.
// Each entry is within 2^-52 of its logarithm.
struct LogTables {
    double log2[65]{};
    double drop[65]{};
    LogTables() {
        for (int v = 1; v <= 64; ++v) log2[v] = static_cast<double>(std::log2l(static_cast<long double>(v)));
        for (int v = 2; v <= 64; ++v)
            drop[v] = static_cast<double>(std::log2l(static_cast<long double>(v)) -
                                          std::log2l(static_cast<long double>(v - 1)));
    }
};

// Filled before main; the search never runs during static initialisation.
inline const LogTables logTables;

inline const LogTables& Logs() { return logTables; }

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine
