/*
 * Queues answer bytes by due time and writes them without blocking as they fall due. schedule
 * turns an answer into timed chunks. The main loop calls writeDue after each wake-up and uses
 * msUntilDue and blocked to set up poll.
 */
#include "outbox.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace emulator {

namespace {
const std::string kTail = "TAIL";
}

void Outbox::add(Clock::time_point due, const std::string &bytes) { m_chunks.emplace(due, bytes); }

void Outbox::schedule(const std::string &answer)
{
    if (answer.empty())
        return;
    const auto gap = std::chrono::milliseconds(m_options.byteGapMs);
    // An answer never overtakes the one before it.
    Clock::time_point due = std::max(Clock::now() + std::chrono::milliseconds(m_options.delayMs), m_lastAnswerDue);

    std::string bytes;
    // With delay 100 and gap 2, a three-byte answer goes out at +100, +102 and +104. due then ends
    // at +106, the point from which the next answer and the tail are measured.
    for (const char byte : answer) {
        const std::string piece = std::string(static_cast<size_t>(m_options.nulFlood), '\0') + byte;
        if (m_options.byteAtATime) {
            add(due, piece);
            due += gap;
        } else {
            bytes += piece;
        }
    }
    if (!m_options.byteAtATime)
        add(due, bytes);
    m_lastAnswerDue = due;
    if (m_options.tailAfterMs >= 0)
        add(due + std::chrono::milliseconds(m_options.tailAfterMs), kTail);
}

void Outbox::writeDue()
{
    m_blocked = false;
    while (!m_chunks.empty() && m_chunks.begin()->first <= Clock::now()) {
        std::string &bytes = m_chunks.begin()->second;
        const ssize_t written = write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            // EAGAIN keeps the chunk and sets blocked, so the next poll waits for room to write;
            // any other error drops the chunk.
            m_blocked = errno == EAGAIN || errno == EWOULDBLOCK;
            if (m_blocked)
                return;
            m_chunks.erase(m_chunks.begin()); // the line cannot take it; retrying would spin
            continue;
        }
        // Only the bytes actually written are logged; the rest stays at the front of the queue.
        m_log.record("TX", bytes.substr(0, static_cast<size_t>(written)));
        if (static_cast<size_t>(written) < bytes.size()) {
            bytes.erase(0, static_cast<size_t>(written));
            m_blocked = true;
            return;
        }
        m_chunks.erase(m_chunks.begin());
    }
}

int Outbox::msUntilDue() const
{
    // While blocked, poll has to wait on POLLOUT alone, so no timeout is given.
    if (m_chunks.empty() || m_blocked)
        return -1;
    const auto left = m_chunks.begin()->first - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    // Rounded up so poll does not wake just before the chunk is due: 1.2 ms left gives 2.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

} // namespace emulator
