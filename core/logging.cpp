/*
 * Defines the five declared categories; each logs only warnings and above unless rules enable
 * more.
 */
#include "core/logging.h"

Q_LOGGING_CATEGORY(lcPrinter, "kestrano.printer", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWire, "kestrano.wire", QtWarningMsg)
Q_LOGGING_CATEGORY(lcService, "kestrano.service", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRun, "kestrano.run", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "kestrano.app", QtWarningMsg)
