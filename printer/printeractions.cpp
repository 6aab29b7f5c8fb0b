/*
 * Each action builds one command text and hands it to the channel, which frames it and blocks
 * through its waits. reset instead writes the unframed burst byte by byte, then sleeps.
 */
#include "printer/printeractions.h"

#include "core/wait.h"
#include "printer/commandchannel.h"
#include "printer/commands.h"

using namespace std::chrono_literals;

namespace printer {

namespace {
// Lets the printer finish its reset and collects what it sends meanwhile.
constexpr core::Duration kAfterResetWait = 6'912ms;
} // namespace

void PrinterActions::zReport() { m_channel.EnviaComando(commands::zReport()); }

void PrinterActions::changeRates(const QByteArray &rate1, const QByteArray &rate2, const QByteArray &rate3,
                                 const QDate &today)
{
    m_channel.EnviaComando(commands::rateChange(rate1, rate2, rate3, today));
}

void PrinterActions::reset()
{
    // Bypasses EnviaComando, so the sequence counter, the reply flag and the buffer stay as they
    // were.
    m_channel.writeResetBurst();
    core::sleepFor(kAfterResetWait);
}

void PrinterActions::textLine(const QByteArray &text) { m_channel.EnviaComando(commands::textLine(text)); }

} // namespace printer
