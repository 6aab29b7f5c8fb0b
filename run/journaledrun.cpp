/*
 * Wraps one FiscalizationRun: journals its start, runs it through a JournalingRunView so its log
 * lines, serial and messages are copied to the journal, and journals how it ended.
 */
#include "run/journaledrun.h"

#include "run/journal.h"
#include "run/journalingrunview.h"

namespace run {

void runJournaled(RunView &window, Journal &journal, printer::CommandChannel &channel,
                  service::CertificationService &service, const RunContext &context, const QString &portName,
                  FiscalizationRun::Now now)
{
    journal.write("run started", "port " + portName.toLatin1() + ", serial looked up " + context.serialConsultado
                                     + ", codigo " + context.codigoRegistro);
    JournalingRunView view(window, journal);
    FiscalizationRun fiscalization(view, channel, service, context, std::move(now));
    try {
        fiscalization.run();
    } catch (const std::exception &e) {
        journal.write("run failed", e.what());
        throw;
    }
    // Also written when a gate refused, since run() then returns normally.
    journal.write("run ended");
}

} // namespace run
