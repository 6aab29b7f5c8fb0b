#pragma once

#include <string>

namespace emulator {

// The printer's end of the line. The emulator keeps the terminal's other end open
// too, so the program can close and reopen its port (the scan does) without the
// terminal hanging up.
class PseudoTerminal {
public:
    // Creates the terminal in raw mode; throws std::runtime_error on failure.
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    int fd() const { return m_master; }
    const std::string &devicePath() const { return m_devicePath; }
    // Closes both ends: the program's port sees the line drop.
    void hangUp();

private:
    int m_master = -1;
    int m_heldDevice = -1;
    std::string m_devicePath;
};

} // namespace emulator
