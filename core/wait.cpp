#include "core/wait.h"

#include "core/lifetime.h"

#include <algorithm>
#include <limits>

namespace core {

Wait::Wait(Duration nominal) : m_durationNs(Clock::toReal(nominal).count())
{
    m_started.start();
    // A coarse timer may fire up to 5 % early; the deadline must never come early.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_loop, [this] { onTimer(); });
}

Wait::~Wait()
{
    for (const auto &connection : m_wakers)
        QObject::disconnect(connection);
}

qint64 Wait::remainingNs() const { return m_durationNs - m_started.nsecsElapsed(); }

bool Wait::until(const std::function<bool()> &done)
{
    m_done = done;
    if (m_done && m_done())
        return true;
    if (remainingNs() <= 0)
        return m_done && m_done();

    Lifetime::NestedLoop nested;
    onTimer(); // arms the deadline timer
    if (m_timer.isActive())
        m_loop.exec(m_flags);
    m_timer.stop();
    return m_done && m_done();
}

void Wait::recheck()
{
    if (m_done && m_done())
        m_loop.quit();
}

void Wait::onTimer()
{
    const qint64 left = remainingNs();
    if (left <= 0) {
        m_loop.quit();
        return;
    }
    // Round up to whole milliseconds so the timer never fires before the deadline.
    const qint64 ms = std::max<qint64>(1, (left + 999'999) / 1'000'000);
    m_timer.start(static_cast<int>(std::min<qint64>(ms, std::numeric_limits<int>::max())));
}

void sleepFor(Duration nominal) { Wait(nominal).sleep(); }

} // namespace core
