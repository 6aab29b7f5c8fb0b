/*
 * Builds the printer's framed reply to each parsed event. answer dispatches on the event kind and
 * sends commands to answerCommand. That tests the --error-on keys first, then the rate change's
 * guard code, then the status request, and otherwise gives a plain acknowledgement. Every reply
 * passes through framed, which adds 0x02, 0x03 and the checksum. The status counter and the
 * per-key arrival counts persist across calls, so an answer depends on the order of earlier
 * commands.
 */
#include "fiscalprinter.h"

#include <cstdio>
#include <ctime>
#include <vector>

namespace emulator {

namespace {

constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr char kFs = 0x1C;
constexpr char kStatusRequest = static_cast<char>(0x80);
constexpr char kRateChange = 'r';

// Splits at every 0x1C: adjacent or trailing separators yield empty fields, and text without a
// separator gives a single field.
std::vector<std::string> fields(const std::string &text)
{
    std::vector<std::string> parts(1);
    for (const char byte : text) {
        if (byte == kFs)
            parts.emplace_back();
        else
            parts.back().push_back(byte);
    }
    return parts;
}

std::string withoutSeparators(const std::string &text)
{
    std::string joined;
    for (const char byte : text)
        if (byte != kFs)
            joined.push_back(byte);
    return joined;
}

std::string todaysDateDigits()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char digits[16];
    // Two-digit year, then two-digit month; tm_mon counts from 0, so the first month prints as 01.
    std::snprintf(digits, sizeof digits, "%02d%02d", (local.tm_year + 1900 - 2000) % 100, local.tm_mon + 1);
    return digits;
}

} // namespace

std::string FiscalPrinter::guardCode(const std::string &dateDigits, const std::string &rates)
{
    const std::string inputs = dateDigits + rates;
    unsigned long code = 0;
    // Positions count from 1, so for inputs "AB" the sum is 1*0x41 + 2*0x42 = 197, printed as
    // 00C5.
    for (size_t position = 1; position <= inputs.size(); ++position)
        code += position * static_cast<unsigned char>(inputs[position - 1]);
    char text[24];
    std::snprintf(text, sizeof text, "%04lX", code);
    return text;
}

std::string FiscalPrinter::framed(const std::string &body) const
{
    std::string reply(1, kStx);
    reply += body;
    reply.push_back(kEtx);
    // The checksum is taken while the 0x03 is still present, so with --no-etx the reply carries a
    // checksum that counts a byte it no longer contains.
    const std::string checksum = FrameParser::checksumOf(reply);
    if (m_options.noEndOfFrame)
        reply.pop_back();
    return reply + checksum;
}

std::string FiscalPrinter::statusFields()
{
    // The counter rises before the comparison, so with serialChangeAt 3 the first two requests get
    // the old serial and the changed one comes from the third on.
    ++m_statusRequests;
    const bool changed = m_options.serialChangeAt > 0 && m_statusRequests >= m_options.serialChangeAt;
    const std::string serial = changed ? m_options.changedSerial : m_options.serial;
    const std::string fs(1, kFs);
    if (m_options.shortStatus)
        return "S" + fs + "0000" + fs + serial;
    return "S" + fs + "0000" + fs + "0000" + fs + serial + fs + "0000";
}

bool FiscalPrinter::errorChosenFor(const std::string &commandText)
{
    const std::string text = withoutSeparators(commandText);
    bool chosen = false;
    for (const std::string &key : m_options.errorKeys) {
        if (text.compare(0, key.size(), key) != 0)
            continue;
        // Every matching key counts this arrival, even after an earlier key has already chosen the
        // error. With errorAttempts {2}, the second command that starts with a key is refused,
        // while the first and third are not.
        const int arrival = ++m_arrivals[key];
        chosen = chosen || m_options.errorAttempts.empty() || m_options.errorAttempts.count(arrival) > 0;
    }
    return chosen;
}

bool FiscalPrinter::guardCodeMatches(const std::string &commandText) const
{
    const std::vector<std::string> parts = fields(commandText);
    // The expected fields are the command code, three rates and the guard code.
    if (parts.size() != 5)
        return false;
    const std::string date = m_options.dateDigits.empty() ? todaysDateDigits() : m_options.dateDigits;
    return parts[4] == guardCode(date, parts[1] + parts[2] + parts[3]);
}

std::string FiscalPrinter::answerCommand(const std::string &frame)
{
    const char sequence = frame.size() > 1 ? frame[1] : ' ';
    const std::string text = FrameParser::commandText(frame);
    const char code = text.empty() ? ' ' : text[0];
    const std::string refusal = std::string(1, sequence) + code + kFs + "ERROR";

    if (errorChosenFor(text))
        return framed(refusal);
    if (code == kRateChange && !guardCodeMatches(text))
        return framed(refusal);
    if (text == std::string(1, kStatusRequest))
        return framed(sequence + statusFields());
    return framed(std::string(1, sequence) + code + kFs + "0000" + kFs + "0000");
}

std::string FiscalPrinter::answer(const FrameParser::Event &event)
{
    if (m_options.silent)
        return {};
    switch (event.kind) {
    case FrameParser::Event::Frame:
        return answerCommand(event.bytes);
    case FrameParser::Event::BadFrame:
        return framed(std::string("?") + kFs + "ERROR");
    case FrameParser::Event::Reset:
        return framed(std::string("R") + kFs + "0000" + kFs + "0000");
    }
    return {};
}

} // namespace emulator
