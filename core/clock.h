#pragma once

#include <chrono>

namespace core {

// Nominal durations are those the protocol prescribes (34 s per unanswered command,
// 17.28 s after an opening ...). Tests shrink them all by one factor; the shipped
// program never changes the scale and so always runs at real time.
using Duration = std::chrono::milliseconds;

class Clock {
public:
    static void setScale(double scale);
    static double scale();
    // Real time that a nominal duration lasts at the current scale.
    static std::chrono::nanoseconds toReal(Duration nominal);
};

// Sets a scale for the lifetime of a test and restores real time afterwards.
class ScopedClockScale {
public:
    explicit ScopedClockScale(double scale) : m_previous(Clock::scale()) { Clock::setScale(scale); }
    ~ScopedClockScale() { Clock::setScale(m_previous); }
    ScopedClockScale(const ScopedClockScale &) = delete;
    ScopedClockScale &operator=(const ScopedClockScale &) = delete;

private:
    double m_previous;
};

} // namespace core
