#pragma once

#include <cstdio>
#include <string>

namespace emulator {

// One line per event: "<CLOCK_MONOTONIC in microseconds> <KIND> <bytes in hex>",
// flushed at once so a test can read it while the emulator runs.
class EventLog {
public:
    explicit EventLog(const std::string &path); // empty path: records nothing
    ~EventLog();
    EventLog(const EventLog &) = delete;
    EventLog &operator=(const EventLog &) = delete;

    void record(const char *kind, const std::string &bytes = {});

private:
    std::FILE *m_file = nullptr;
};

long long monotonicMicroseconds();

} // namespace emulator
