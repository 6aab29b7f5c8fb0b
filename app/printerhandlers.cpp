// The main window's handlers that talk to the printer on their own: the port scan
// and the four buttons of the last page.
#include "app/mainwindow.h"

#include "app/subsystems.h"
#include "app/windowviews.h"
#include "app/wizard/wizard.h"
#include "printer/portscan.h"
#include "printer/printeractions.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Keeps Start disabled for a scope: Start followed by Next would re-enter the port
// page and start a second scan while this one waits.
class StartLock {
public:
    explicit StartLock(app::Wizard &wizard) : m_wizard(wizard) { m_wizard.setStartLocked(true); }
    ~StartLock() { m_wizard.setStartLocked(false); }
    StartLock(const StartLock &) = delete;
    StartLock &operator=(const StartLock &) = delete;

private:
    app::Wizard &m_wizard;
};

} // namespace

void TFkestrano::Timer1Timer()
{
    Timer1->stop();
    // Going back to the port page during a scan restarts the timer; the serial port
    // serves one scan at a time, so a tick during a scan is dropped.
    if (m_subsystems->scanRunning)
        return;
    m_subsystems->scanRunning = true;
    StartLock lock(*wizard());
    struct ScanEnd {
        bool &running;
        ~ScanEnd() { running = false; }
    } end{m_subsystems->scanRunning};

    app::WindowScanView view(*this);
    printer::PortScan(m_subsystems->channel, view).run();
}

void TFkestrano::btrepzClick() { printer::PrinterActions(m_subsystems->channel).zReport(); }

void TFkestrano::cambiatasaClick()
{
    printer::PrinterActions(m_subsystems->channel)
        .changeRates(fieldBytes("iva1"), fieldBytes("iva2"), fieldBytes("iva3"), QDate::currentDate());
}

void TFkestrano::resetClick() { printer::PrinterActions(m_subsystems->channel).reset(); }

void TFkestrano::LineaNFClick()
{
    // A second click during the command's waits must not start a second command.
    QPushButton *lineanf = pushButton("lineanf");
    lineanf->setEnabled(false);
    struct Reenable {
        QPushButton *button;
        ~Reenable() { button->setEnabled(true); }
    } reenable{lineanf};
    printer::PrinterActions(m_subsystems->channel).textLine(fieldBytes("edlinea"));
}
