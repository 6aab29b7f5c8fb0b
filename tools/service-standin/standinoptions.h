#pragma once

#include <QStringList>

#include <string>

// What the stand-in serves and which faults it shows, from its command line.
struct StandinOptions {
    enum class FaultScope { All, Lookup, Report };

    int port = 0; // 0: any free port
    std::string recordsFile;
    std::string reportBody = "OK";
    std::string logFile; // empty: no request log

    FaultScope faultsOn = FaultScope::All;
    int status = 0; // 0: the normal 200 answer
    int redirects = 0;
    bool redirectLoop = false;
    int delayMs = 0;
    bool cutShort = false;
    int hugeBodyMiB = 0;
    bool utf8 = false;
    bool stallAfterHeaders = false;
};

// Reads the options; prints the usage and ends the process on a bad command line.
StandinOptions parseStandinOptions(const QStringList &arguments);
