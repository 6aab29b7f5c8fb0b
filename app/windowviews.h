/*
 * Declares two thin adapters that put the main window behind the run's run::RunView and the scan's
 * printer::ScanView interfaces. Each one keeps a reference to the TFkestrano window and forwards
 * every override to it.
 */
#pragma once

#include "printer/portscan.h"
#include "run/runview.h"

class TFkestrano;

namespace app {

// The fiscalization run's view of the main window.
class WindowRunView : public run::RunView {
public:
    explicit WindowRunView(TFkestrano &window) : m_window(window) {}

    QByteArray field(run::Field field) const override;
    void setField(run::Field field, const QByteArray &text) override;
    QByteArray label12() const override;
    QByteArray label13() const override;
    QByteArray serialLabel() const override;
    void setSerialLabel(const QByteArray &serial) override;
    void setStatus(const QByteArray &text) override;
    void clearLog() override;
    void appendLog(const QByteArray &line) override;
    void showMessage(const QString &text) override;
    void setButtonFlag(run::WizardButton button, bool shown) override;
    void setButtonEnabled(run::WizardButton button, bool enabled) override;
    void requestEnd() override;

private:
    // Borrowed, not owned: the window must outlive this view, and the view cannot tell if it is
    // gone.
    TFkestrano &m_window;
};

// The port scan's view of the main window.
class WindowScanView : public printer::ScanView {
public:
    explicit WindowScanView(TFkestrano &window) : m_window(window) {}

    void setPortLabel(const QString &text) override;
    void setSerialLabel(const QByteArray &serial) override;
    void setNextFlag(bool shown) override;
    void setPrinterFound(bool found) override;
    void beep() override;
    void showMessage(const QString &text) override;
    void requestEnd() override;

private:
    // Borrowed the same way as in WindowRunView.
    TFkestrano &m_window;
};

} // namespace app
