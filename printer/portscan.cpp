/*
 * Probes ports in order from kFirstPort to kLastPort with a status request. The first port whose
 * reply ends in 0x03 stays open, and its reply is cut to the serial field and shown. If none
 * answers, the view shows a message and is asked to end.
 */
#include "printer/portscan.h"

#include "core/clock.h"
#include "core/logging.h"
#include "core/settings.h"
#include "printer/commandchannel.h"
#include "printer/commands.h"
#include "printer/serialcut.h"
#include "printer/serialport.h"

#include <exception>
#include <thread>

using namespace std::chrono_literals;

namespace printer {

namespace {
// Before each open; the event queue does not run meanwhile.
constexpr core::Duration kPauseBeforeOpen = 100ms;
constexpr core::Duration kStatusReplyWait = 6'048ms;
} // namespace

void PortScan::run()
{
    SerialPort &port = m_channel.port();
    // Reset first, so a failed scan shows no earlier port, serial or found flag.
    m_view.setNextFlag(false);
    port.close();
    m_view.setPortLabel(QString());
    m_view.setSerialLabel(QByteArray());
    m_view.setPrinterFound(false);

    for (int n = core::Settings::kFirstPort; n <= core::Settings::kLastPort; ++n) {
        m_view.setPortLabel(QStringLiteral("Evaluando COM%1").arg(n));
        try {
            // A failing close is ignored, so one port cannot stop the scan.
            port.close();
        } catch (const std::exception &) {
        }
        port.setPortNumber(n);
        std::this_thread::sleep_for(core::Clock::toReal(kPauseBeforeOpen));
        try {
            port.open();
        } catch (const std::exception &) {
            continue; // the reason is logged by the port
        }
        try {
            m_channel.EnviaComando(commands::statusRequest());
            // After EnviaComando's own waits, this gives a reply that has not ended another 6.048
            // s. The condition already holds when the 0x03 came.
            m_channel.waitForReplyEnd(kStatusReplyWait);
        } catch (const std::exception &error) {
            qCInfo(lcPrinter).nospace() << "COM" << n << ": probing failed: " << error.what();
            continue;
        }
        if (!m_channel.respuestaCompleta()) {
            qCInfo(lcPrinter).nospace() << "COM" << n << ": no printer answered (the device stayed silent)";
            continue;
        }

        m_view.beep();
        m_view.setPortLabel(QStringLiteral("COM%1").arg(n));
        // The buffer is replaced before the serial is read, so serialNumberOf sees the cut form
        // and replyChanged updates the window's mirror.
        m_channel.setReply(cutToSerialField(m_channel.reply()));
        m_view.setSerialLabel(serialNumberOf(m_channel.reply()));
        m_view.setNextFlag(true);
        m_view.setPrinterFound(true);
        qCInfo(lcPrinter).nospace() << "printer found on COM" << n;
        return;
    }

    m_view.showMessage(QStringLiteral("IMPRESORA NO ENCONTRADA"));
    m_view.requestEnd();
}

} // namespace printer
