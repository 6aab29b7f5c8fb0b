#pragma once

#include "core/clock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace core {

// One wait of the program: runs a local event loop until a condition holds or a
// deadline, fixed when the Wait is made, has passed. It is woken only by its
// deadline timer or by the signals named with wakeOn(), so it costs no CPU while
// nothing happens, and it never returns before the deadline unless the condition
// holds. An end request does not shorten it.
class Wait {
public:
    explicit Wait(Duration nominal);
    ~Wait();
    Wait(const Wait &) = delete;
    Wait &operator=(const Wait &) = delete;

    // Re-evaluates the condition each time `signal` of `sender` is emitted.
    template <typename Sender, typename Signal>
    Wait &wakeOn(const Sender *sender, Signal signal)
    {
        m_wakers.push_back(QObject::connect(sender, signal, &m_loop, [this] { recheck(); }));
        return *this;
    }

    // Keeps user input out of the loop (the window only repaints meanwhile).
    Wait &excludeUserInput()
    {
        m_flags = QEventLoop::ExcludeUserInputEvents;
        return *this;
    }

    // Returns whether the condition held when the wait ended.
    bool until(const std::function<bool()> &done);
    // Waits for the whole duration.
    void sleep() { until({}); }

private:
    void recheck();
    void onTimer();
    qint64 remainingNs() const;

    QEventLoop m_loop;
    QTimer m_timer;
    QElapsedTimer m_started;
    qint64 m_durationNs;
    std::function<bool()> m_done;
    std::vector<QMetaObject::Connection> m_wakers;
    QEventLoop::ProcessEventsFlags m_flags = QEventLoop::AllEvents;
};

// A wait for the whole nominal duration.
void sleepFor(Duration nominal);

} // namespace core
