/*
 * Keeps one process-wide scale factor and multiplies nominal durations by it; zero or negative
 * resets it to 1.
 */
#include "core/clock.h"

#include <atomic>

namespace core {

namespace {
std::atomic<double> g_scale{1.0};
}

void Clock::setScale(double scale) { g_scale = scale > 0 ? scale : 1.0; }

double Clock::scale() { return g_scale; }

std::chrono::nanoseconds Clock::toReal(Duration nominal)
{
    const double ns = std::chrono::duration<double, std::nano>(nominal).count() * g_scale;
    // Truncates fractional nanoseconds.
    return std::chrono::nanoseconds(static_cast<long long>(ns));
}

} // namespace core
