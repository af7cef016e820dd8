/*
 * Asks the system for the soft limit on processes and puts a refusal into words when it is too
 * low; the other functions set how the process treats a signal and tune glibc's allocator, and
 * those two do nothing with another C library.
 */
#include "qt/process_limits.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <csignal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kvadrilon::qt {

QString TooFewThreads() {
    rlimit limit{};
    // A limit that cannot be read counts as enough.
    if (::getrlimit(RLIMIT_NPROC, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= static_cast<rlim_t>(FewestThreads))
        return {};
    return QCoreApplication::translate("Window",
                                       "Система разрешает не больше %1 процессов и потоков, а игре их нужно не "
                                       "меньше %2: игра не запущена")
        .arg(static_cast<qulonglong>(limit.rlim_cur))
        .arg(FewestThreads);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void LimitHeaps() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, MostHeaps);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace kvadrilon::qt
