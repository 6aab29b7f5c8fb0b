#pragma once

#include <chrono>
#include <time.h>

// Wall time and this process's CPU time (every thread) over a stretch of a test or a
// benchmark, to tell an event-driven wait from a busy one.
class ProcessTimes {
public:
    ProcessTimes() { restart(); }

    void restart()
    {
        m_wallStart = std::chrono::steady_clock::now();
        m_cpuStart = cpuNow();
    }

    std::chrono::nanoseconds wall() const { return std::chrono::steady_clock::now() - m_wallStart; }
    std::chrono::nanoseconds cpu() const { return cpuNow() - m_cpuStart; }

private:
    static std::chrono::nanoseconds cpuNow()
    {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    std::chrono::steady_clock::time_point m_wallStart;
    std::chrono::nanoseconds m_cpuStart{};
};
