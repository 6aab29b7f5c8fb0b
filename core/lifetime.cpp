#include "core/lifetime.h"

#include "core/logging.h"

#include <QCoreApplication>

namespace core {

Lifetime &Lifetime::instance()
{
    static Lifetime lifetime;
    return lifetime;
}

void Lifetime::requestEnd()
{
    if (!m_endRequested) {
        qCInfo(lcApp) << "end requested" << (busy() ? "while a handler waits" : "");
        m_endRequested = true;
        emit endRequestedSignal();
    }
    scheduleQuitCheck();
}

void Lifetime::resetForTest()
{
    m_endRequested = false;
}

void Lifetime::scheduleQuitCheck()
{
    if (m_endRequested && m_depth == 0)
        QMetaObject::invokeMethod(this, &Lifetime::quitWhenIdle, Qt::QueuedConnection);
}

void Lifetime::quitWhenIdle()
{
    // The check was queued; a handler may have started a nested loop since. Its end
    // schedules the next check.
    if (m_endRequested && m_depth == 0)
        QCoreApplication::quit();
}

Lifetime::NestedLoop::NestedLoop() { ++instance().m_depth; }

Lifetime::NestedLoop::~NestedLoop()
{
    Lifetime &lifetime = instance();
    --lifetime.m_depth;
    lifetime.scheduleQuitCheck();
}

} // namespace core
