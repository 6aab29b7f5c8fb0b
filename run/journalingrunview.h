#pragma once

#include "run/runview.h"

namespace run {

class Journal;

// Passes everything to the window and copies what the run records (log lines, the
// serial it re-read, the messages it shows) into the journal as it happens.
class JournalingRunView : public RunView {
public:
    JournalingRunView(RunView &window, Journal &journal) : m_window(window), m_journal(journal) {}

    QByteArray field(Field field) const override { return m_window.field(field); }
    void setField(Field field, const QByteArray &text) override { m_window.setField(field, text); }
    QByteArray label12() const override { return m_window.label12(); }
    QByteArray label13() const override { return m_window.label13(); }
    QByteArray serialLabel() const override { return m_window.serialLabel(); }
    void setSerialLabel(const QByteArray &serial) override;
    void setStatus(const QByteArray &text) override { m_window.setStatus(text); }
    void clearLog() override { m_window.clearLog(); }
    void appendLog(const QByteArray &line) override;
    void showMessage(const QString &text) override;
    void setButtonFlag(WizardButton button, bool shown) override { m_window.setButtonFlag(button, shown); }
    void setButtonEnabled(WizardButton button, bool enabled) override { m_window.setButtonEnabled(button, enabled); }
    void requestEnd() override { m_window.requestEnd(); }

private:
    RunView &m_window;
    Journal &m_journal;
};

} // namespace run
