#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace emulator {

struct Options {
    std::string serial = "VBL0000001";
    int serialChangeAt = 0; // from this status request on (1 = the first); 0: never
    std::string changedSerial;
    bool shortStatus = false;
    std::string dateDigits; // YYMM for the guard code; empty: today's

    bool silent = false;
    int delayMs = 0;
    bool noEndOfFrame = false;
    bool byteAtATime = false;
    int byteGapMs = 2;
    std::vector<std::string> errorKeys;
    std::set<int> errorAttempts; // empty: every attempt
    int hangupAfter = -1;        // answered commands before hanging up; -1: never
    int nulFlood = 0;
    int tailAfterMs = -1;

    std::string linkPath;
    std::string logPath;
};

// Parses the command line; prints the help or a usage error and exits when asked to
// or when the line is wrong.
Options parseOptions(int argc, char **argv);

} // namespace emulator
