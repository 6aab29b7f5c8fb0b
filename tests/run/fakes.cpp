/*
 * Implements the in-test printer port, HTTP client and run view declared in fakes.h. Each fake
 * keeps what it receives in its public lists and adds a line to the shared EventLog, so tests can
 * check both content and order across boundaries. The printer port never answers inside write().
 * Its replies wait on a zero-delay timer, so they arrive only when the event loop turns, as
 * dataArrived followed by readAvailable.
 */
#include "fakes.h"

#include "core/error.h"

#include <QTimer>

void FakePrinterPort::write(const QByteArray &bytes)
{
    // A closed port drops the bytes without recording or answering them.
    if (!m_open)
        return;
    // With failWritesFromCommand at 6, the sixth write sees frames.size() of 5, and 5 + 1 >= 6
    // throws. Every later write throws as well, and the failing frame is never appended.
    if (failWritesFromCommand > 0 && frames.size() + 1 >= failWritesFromCommand)
        throw core::Error(QStringLiteral("The printer port /dev/fake was lost"));
    frames.append(bytes);
    // The command text lies between the two leading bytes and the first 0x03. Without a 0x03,
    // indexOf gives -1, the length passed to mid() is negative, and mid() takes the rest of the
    // frame.
    const qsizetype end = bytes.indexOf('\x03');
    const QByteArray text = bytes.mid(2, end - 2);
    m_log.events << QStringLiteral("frame %1").arg(QString::fromLatin1(text.toHex()));
    if (answer)
        deliver(answer(text));
}

void FakePrinterPort::writeByte(char byte)
{
    resetBytes.append(byte);
    // The port answers a reset once per 19 single bytes, the length of the 0x07 to 0x19 burst the
    // run tests expect.
    if (resetBytes.size() % 19 == 0 && answerToReset)
        deliver(answerToReset());
}

void FakePrinterPort::deliver(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    // The bytes are captured by value and handed over on a later event-loop turn, so the caller
    // never sees a reply while it is still inside write().
    QTimer::singleShot(0, this, [this, bytes] {
        // Appending keeps every reply that arrives before the reader drains the buffer.
        m_pending += bytes;
        emit dataArrived();
    });
}

QByteArray FakePrinterPort::readAvailable()
{
    QByteArray bytes;
    // The swap returns everything buffered and leaves the buffer empty for the next replies.
    bytes.swap(m_pending);
    return bytes;
}

QList<QByteArray> FakePrinterPort::commandTexts() const
{
    QList<QByteArray> texts;
    for (const QByteArray &frame : frames)
        texts.append(frame.mid(2, frame.indexOf('\x03') - 2));
    return texts;
}

QByteArray FakeHttp::get(const QByteArray &url)
{
    urls.append(url);
    m_log.events << QStringLiteral("http %1").arg(QString::fromLatin1(url));
    if (fail)
        throw core::Error(QStringLiteral("Connection refused"));
    return body;
}

void FakeRunView::showMessage(const QString &text)
{
    messages.append(text);
    if (onMessage)
        onMessage(text);
    m_log.events << QStringLiteral("message %1").arg(text);
}

void FakeRunView::setButtonEnabled(run::WizardButton b, bool enabled)
{
    // Only the Start button is tracked. startDisabledDuringRun latches true once Start is
    // disabled, even if it is enabled again afterwards.
    if (b == run::WizardButton::Start) {
        startEnabled = enabled;
        if (!enabled)
            startDisabledDuringRun = true;
    }
}

QByteArray statusReply(const QByteArray &serial)
{
    return "\x02S\x1C" "0080\x1C" "0600\x1C" + serial + "\x1C" "0000\x03" "1234";
}
