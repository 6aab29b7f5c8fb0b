/*
 * Each recording method writes its journal entry before forwarding to the window, so the entry
 * exists even while a modal message is still open.
 */
#include "run/journalingrunview.h"

#include "run/journal.h"

namespace run {

void JournalingRunView::setSerialLabel(const QByteArray &serial)
{
    m_journal.write("serial re-read", serial);
    m_window.setSerialLabel(serial);
}

void JournalingRunView::appendLog(const QByteArray &line)
{
    m_journal.write("log", line);
    m_window.appendLog(line);
}

void JournalingRunView::showMessage(const QString &text)
{
    m_journal.write("message", text.toLatin1());
    m_window.showMessage(text);
}

} // namespace run
