#pragma once

#include "core/clock.h"
#include "printer/sequencecounter.h"

#include <QByteArray>
#include <QObject>

namespace printer {

class SerialPort;

// The only road to the printer: frames one command at a time, collects every byte
// the printer sends into the reply buffer and holds the caller for the fixed waits.
// One channel lives for the whole program, so the sequence counter is never reseeded.
class CommandChannel : public QObject {
    Q_OBJECT
public:
    explicit CommandChannel(SerialPort &port, QObject *parent = nullptr);

    SerialPort &port() { return m_port; }

    // Sends one framed command and returns after the reply's 0x03 (or 30 s) plus 4 s.
    // An error of the port's write passes to the caller.
    void EnviaComando(const QByteArray &commandText);

    // Waits until the reply buffer holds 0x03 or the nominal time has passed.
    bool waitForReplyEnd(core::Duration nominal);

    // Writes the 19 unframed reset bytes, one write each; touches neither the
    // sequence, the flag nor the reply buffer.
    void writeResetBurst();

    bool respuestaCompleta() const { return m_respuestaCompleta; }
    const QByteArray &reply() const { return m_reply; }
    // Replaces the reply buffer (the serial cut works on the buffer in place).
    void setReply(const QByteArray &bytes);

    // Receive handler: appends whatever is waiting on the port.
    void puertoRxChar();

signals:
    // The reply buffer changed; the window mirrors it into `respuesta`.
    void replyChanged(const QByteArray &reply);
    // respuestaCompleta may have become true; wakes the waits.
    void replyGrew();

private:
    void clearReply();
    // Returns whether any byte was kept.
    bool appendToReply(const QByteArray &bytes);

    SerialPort &m_port;
    SequenceCounter m_secuencia;
    QByteArray m_reply;
    bool m_respuestaCompleta = false;
    bool m_replyHoldsEnd = false;      // the buffer holds 0x03 (kept as it grows or is replaced)
    bool m_overflowReported = false;   // one warning per command for a babbling device
};

} // namespace printer
