#pragma once

#include <QLoggingCategory>

// Diagnostic categories, off below warnings by default. A support case turns them on
// with QT_LOGGING_RULES="kestrano.*.debug=true" or the [logging] rules setting.
Q_DECLARE_LOGGING_CATEGORY(lcPrinter) // kestrano.printer: ports, scan, commands
Q_DECLARE_LOGGING_CATEGORY(lcWire)    // kestrano.wire: hex dump of every frame, reply and HTTP request
Q_DECLARE_LOGGING_CATEGORY(lcService) // kestrano.service: lookups and reports
Q_DECLARE_LOGGING_CATEGORY(lcRun)     // kestrano.run: the fiscalization run
Q_DECLARE_LOGGING_CATEGORY(lcApp)     // kestrano.app: start-up, wizard, lifetime
