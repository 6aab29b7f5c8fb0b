/*
 * Turns the raw byte stream into events with a three-state machine. Its state and the partial
 * frame persist across feed calls, so a frame may be split between chunks at any point. Outside a
 * frame only 0x02 and the reset burst matter, and other bytes are dropped.
 */
#include "frameparser.h"

#include <cstdio>

namespace emulator {

namespace {
constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr char kFirstResetByte = 0x07;
constexpr size_t kResetLength = 19; // 0x07 .. 0x19
} // namespace

std::string FrameParser::checksumOf(const std::string &bytes)
{
    unsigned long sum = 0;
    for (const char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    char text[24];
    // A plain byte sum in at least four hex digits: 0x02, 'A' and 0x03 sum to 70, giving 0046, and
    // sums above 0xFFFF print five or more digits.
    std::snprintf(text, sizeof text, "%04lX", sum);
    return text;
}

std::string FrameParser::commandText(const std::string &frame)
{
    // The search starts at 2 to skip the 0x02 and the sequence byte; without a 0x03 the text is
    // empty.
    const size_t etx = frame.find(kEtx, 2);
    return etx == std::string::npos ? std::string() : frame.substr(2, etx - 2);
}

void FrameParser::takeBetweenFrames(char byte, std::vector<Event> &events)
{
    if (byte == kStx) {
        m_state = State::InFrame;
        m_frame.assign(1, byte);
        m_resetBytesSeen = 0;
        return;
    }
    // A byte out of sequence restarts the count, at 1 when that byte is itself 0x07, so 07 08 07
    // leaves the count at 1.
    if (byte == static_cast<char>(kFirstResetByte + m_resetBytesSeen))
        ++m_resetBytesSeen;
    else
        m_resetBytesSeen = byte == kFirstResetByte ? 1 : 0;
    if (m_resetBytesSeen == kResetLength) {
        std::string burst;
        for (size_t i = 0; i < kResetLength; ++i)
            burst.push_back(static_cast<char>(kFirstResetByte + i));
        events.push_back({Event::Reset, burst});
        m_resetBytesSeen = 0;
    }
}

std::vector<FrameParser::Event> FrameParser::feed(const std::string &chunk)
{
    std::vector<Event> events;
    for (const char byte : chunk) {
        switch (m_state) {
        case State::Between:
            takeBetweenFrames(byte, events);
            break;
        case State::InFrame:
            m_frame.push_back(byte);
            if (byte == kEtx) {
                // The sum decides how many digits follow: four, more past 0xFFFF.
                m_expectedChecksum = checksumOf(m_frame);
                m_receivedChecksum.clear();
                m_state = State::InChecksum;
            }
            break;
        case State::InChecksum:
            m_receivedChecksum.push_back(byte);
            // Exactly as many bytes are read as the computed checksum has digits; any further
            // digits the sender adds are handled between frames.
            if (m_receivedChecksum.size() == m_expectedChecksum.size()) {
                const bool good = m_receivedChecksum == m_expectedChecksum;
                events.push_back({good ? Event::Frame : Event::BadFrame, m_frame + m_receivedChecksum});
                m_state = State::Between;
            }
            break;
        }
    }
    return events;
}

} // namespace emulator
