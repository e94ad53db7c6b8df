#pragma once
// For the start-up benchmark: once the event loop has shown the window, the probe prints the
// system's monotonic clock in nanoseconds and ends at once, so nothing of its closing is timed.

#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tavena::bench {

inline void printClockOnceShownAndEnd()
{
    QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
    });
}

} // namespace tavena::bench
