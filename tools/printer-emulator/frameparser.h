#pragma once

#include <string>
#include <vector>

namespace emulator {

// Splits the bytes from the line into frames and reset bursts.
class FrameParser {
public:
    struct Event {
        enum Kind { Frame, BadFrame, Reset } kind;
        std::string bytes; // the whole frame, checksum included; the burst for a reset
    };

    std::vector<Event> feed(const std::string &chunk);

    // The command text of a frame: between the sequence byte and the 0x03.
    static std::string commandText(const std::string &frame);
    // The expected checksum of the bytes 0x02 .. 0x03.
    static std::string checksumOf(const std::string &bytes);

private:
    enum class State { Between, InFrame, InChecksum };
    void takeBetweenFrames(char byte, std::vector<Event> &events);

    State m_state = State::Between;
    std::string m_frame;
    std::string m_expectedChecksum;
    std::string m_receivedChecksum;
    size_t m_resetBytesSeen = 0;
};

} // namespace emulator
