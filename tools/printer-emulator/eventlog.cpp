/*
 * Writes one timestamped hex line per event to a file opened at construction, or drops every event
 * when no path was given. Each line is flushed before record returns, so a reader sees it at once.
 */
#include "eventlog.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <time.h>

namespace emulator {

long long monotonicMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds are scaled to microseconds and the nanoseconds are truncated down, so 3 s and 2,500
    // ns give 3000002.
    return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000;
}

EventLog::EventLog(const std::string &path)
{
    if (path.empty())
        return;
    m_file = std::fopen(path.c_str(), "w");
    if (m_file == nullptr)
        throw std::runtime_error("cannot write the log " + path + ": " + std::strerror(errno));
}

EventLog::~EventLog()
{
    if (m_file != nullptr)
        std::fclose(m_file);
}

void EventLog::record(const char *kind, const std::string &bytes)
{
    if (m_file == nullptr)
        return;
    std::fprintf(m_file, "%lld %s ", monotonicMicroseconds(), kind);
    for (const char byte : bytes)
        std::fprintf(m_file, "%02X", static_cast<unsigned char>(byte));
    std::fputc('\n', m_file);
    std::fflush(m_file);
}

} // namespace emulator
