#pragma once

#include "frameparser.h"
#include "options.h"

#include <map>
#include <string>

namespace emulator {

// What the printer answers to each frame or reset, before the line faults (delay,
// byte-at-a-time, 0x00 flood, ...) are applied.
class FiscalPrinter {
public:
    explicit FiscalPrinter(const Options &options) : m_options(options) {}

    // The framed answer; empty when the printer stays silent.
    std::string answer(const FrameParser::Event &event);

    // The rate change's guard code as the printer computes it: the date digits and the
    // three rates as one run of bytes, each byte times its position from 1, summed, in
    // at least four upper-case hex digits.
    static std::string guardCode(const std::string &dateDigits, const std::string &rates);

private:
    std::string answerCommand(const std::string &frame);
    bool errorChosenFor(const std::string &commandText);
    bool guardCodeMatches(const std::string &commandText) const;
    std::string statusFields();
    std::string framed(const std::string &body) const;

    const Options &m_options;
    int m_statusRequests = 0;
    std::map<std::string, int> m_arrivals; // per --error-on key
};

} // namespace emulator
