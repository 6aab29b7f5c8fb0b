#pragma once

#include "run/fiscalizationrun.h"

#include <QString>

namespace run {

class Journal;

// One fiscalization run with its journal entries: the start (port, serial looked up,
// registration code), everything the run records, and how it ended. A failure is
// journaled and passed on unchanged.
void runJournaled(RunView &window, Journal &journal, printer::CommandChannel &channel,
                  service::CertificationService &service, const RunContext &context, const QString &portName,
                  FiscalizationRun::Now now = &QDateTime::currentDateTime);

} // namespace run
