/*
 * A background thread waits on the condition variable for up to the limit. The destructor sets
 * m_done under the mutex, notifies and joins, so a stretch that ends in time lets the thread
 * return. A timeout prints what hung and aborts the whole program.
 */
#include "watchdog.h"

#include <cstdio>
#include <cstdlib>

Watchdog::Watchdog(std::chrono::seconds limit, std::string what)
    : m_thread([this, limit, what = std::move(what)] {
          std::unique_lock lock(m_mutex);
          // The predicate covers spurious wakeups and a notify sent before the wait begins; it
          // returns true only when the destructor ended the stretch.
          if (m_finished.wait_for(lock, limit, [this] { return m_done; }))
              return;
          std::fprintf(stderr, "%s did not finish within %lld s: it hangs\n", what.c_str(),
                       static_cast<long long>(limit.count()));
          std::fflush(stderr);
          std::abort();
      })
{
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_finished.notify_one();
    m_thread.join();
}
