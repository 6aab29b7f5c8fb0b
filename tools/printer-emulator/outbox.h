#pragma once

#include "eventlog.h"
#include "options.h"

#include <chrono>
#include <map>
#include <string>

namespace emulator {

// Answers on their way out, with the line faults applied: the delay, one byte per
// write, the 0x00 flood and the late tail. Writes never block the emulator.
class Outbox {
public:
    using Clock = std::chrono::steady_clock;

    Outbox(int fd, EventLog &log, const Options &options) : m_fd(fd), m_log(log), m_options(options) {}

    void schedule(const std::string &answer);
    // Writes what is due; keeps what the terminal did not take.
    void writeDue();
    // For poll(): milliseconds until the next chunk is due (-1: none), and whether the
    // terminal must signal room to write.
    int msUntilDue() const;
    bool blocked() const { return m_blocked; }

private:
    void add(Clock::time_point due, const std::string &bytes);

    int m_fd;
    EventLog &m_log;
    const Options &m_options;
    std::multimap<Clock::time_point, std::string> m_chunks; // equal times keep their order
    Clock::time_point m_lastAnswerDue{};
    bool m_blocked = false;
};

} // namespace emulator
