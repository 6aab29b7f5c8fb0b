/*
 * Sends one command at a time and gathers the answer. EnviaComando clears the flag and the buffer,
 * writes a frame carrying the next sequence byte, then blocks in waitForReplyEnd. Meanwhile
 * puertoRxChar, driven by the port's dataArrived, appends bytes through appendToReply. That sets
 * the flag once a 0x03 is held and emits replyGrew to wake the wait.
 */
#include "printer/commandchannel.h"

#include "core/logging.h"
#include "core/wait.h"
#include "printer/commands.h"
#include "printer/frame.h"
#include "printer/serialport.h"

#include <QElapsedTimer>

using namespace std::chrono_literals;

namespace printer {

namespace {
constexpr core::Duration kReplyEndWait = 30'000ms;
constexpr core::Duration kTrailingWait = 4'000ms;
// Far more than any reply; only a device that never stops sending reaches it.
constexpr qsizetype kReplyLimit = 1024 * 1024;
} // namespace

CommandChannel::CommandChannel(SerialPort &port, QObject *parent) : QObject(parent), m_port(port)
{
    connect(&m_port, &SerialPort::dataArrived, this, &CommandChannel::puertoRxChar);
}

void CommandChannel::EnviaComando(const QByteArray &commandText)
{
    // Cleared before the write, so an end byte left over from the previous command cannot satisfy
    // this command's wait.
    m_respuestaCompleta = false;
    clearReply();

    const char sequence = static_cast<char>(m_secuencia.next());
    const QByteArray frame = frameCommand(sequence, commandText);
    m_port.write(frame);

    QElapsedTimer sent;
    sent.start();
    if (waitForReplyEnd(kReplyEndWait))
        qCDebug(lcPrinter) << "reply end after" << sent.elapsed() << "ms";
    else
        qCInfo(lcPrinter) << "no end of reply; got" << m_reply.size() << "bytes";
    // The reply's trailing characters and anything else still coming are collected.
    core::sleepFor(kTrailingWait);
}

bool CommandChannel::waitForReplyEnd(core::Duration nominal)
{
    // Only puertoRxChar sets m_respuestaCompleta, and it emits replyGrew right after each kept
    // chunk, so the condition is checked as bytes arrive.
    return core::Wait(nominal).wakeOn(this, &CommandChannel::replyGrew).until([this] { return m_respuestaCompleta; });
}

void CommandChannel::writeResetBurst()
{
    for (const char byte : commands::resetBurst())
        m_port.writeByte(byte);
}

void CommandChannel::setReply(const QByteArray &bytes)
{
    // A replacement may add or drop the 0x03, so the end marker is recomputed from the truncated
    // contents.
    m_reply = bytes.left(kReplyLimit);
    m_replyHoldsEnd = m_reply.contains(kEndOfFrame);
    emit replyChanged(m_reply);
}

void CommandChannel::clearReply()
{
    m_overflowReported = false;
    setReply({});
}

void CommandChannel::puertoRxChar()
{
    const QByteArray bytes = m_port.readAvailable();
    if (!appendToReply(bytes))
        return;
    // A chunk without 0x03 still completes the reply when an earlier chunk or setReply already put
    // one in the buffer.
    if (m_replyHoldsEnd)
        m_respuestaCompleta = true;
    emit replyChanged(m_reply);
    emit replyGrew();
}

bool CommandChannel::appendToReply(const QByteArray &bytes)
{
    // Example: holding 1,048,570 bytes leaves room 6, so a 10-byte chunk keeps 6 and warns once;
    // later chunks keep nothing and return false, so no signal fires.
    const qsizetype room = kReplyLimit - m_reply.size();
    if (bytes.size() > room && !m_overflowReported) {
        qCWarning(lcPrinter) << "the reply passed" << kReplyLimit << "bytes; further bytes are dropped";
        m_overflowReported = true;
    }
    const QByteArray kept = bytes.left(room);
    m_reply.append(kept);
    if (kept.contains(kEndOfFrame))
        m_replyHoldsEnd = true;
    return !kept.isEmpty();
}

} // namespace printer
