/*
 * Creates a pseudo-terminal pair and keeps both ends open. The master serves the emulator's own
 * reads and writes and is made non-blocking. The device end is set to raw mode so bytes pass
 * through unchanged. hangUp closes both ends and marks them -1, so a second call, such as the one
 * in the destructor, does nothing.
 */
#include "pseudoterminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace emulator {

namespace {
[[noreturn]] void fail(const char *what)
{
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}
} // namespace

PseudoTerminal::PseudoTerminal()
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        fail("posix_openpt");
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        fail("unlocking the pseudo-terminal");
    const char *name = ptsname(m_master);
    if (name == nullptr)
        fail("ptsname");
    m_devicePath = name;

    // O_NOCTTY keeps the device from becoming this process's controlling terminal.
    m_heldDevice = open(m_devicePath.c_str(), O_RDWR | O_NOCTTY);
    if (m_heldDevice < 0)
        fail("opening the terminal's device end");
    termios raw{};
    if (tcgetattr(m_heldDevice, &raw) != 0)
        fail("tcgetattr");
    cfmakeraw(&raw);
    if (tcsetattr(m_heldDevice, TCSANOW, &raw) != 0)
        fail("tcsetattr");

    const int flags = fcntl(m_master, F_GETFL);
    // A non-blocking master lets the poll loop read and write without stalling.
    if (flags < 0 || fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0)
        fail("fcntl");
}

PseudoTerminal::~PseudoTerminal() { hangUp(); }

void PseudoTerminal::hangUp()
{
    if (m_master >= 0)
        close(m_master);
    if (m_heldDevice >= 0)
        close(m_heldDevice);
    m_master = m_heldDevice = -1;
}

} // namespace emulator
