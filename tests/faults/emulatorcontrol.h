#pragma once

#include <QString>

#include <sys/types.h>

// Signals to a running printer emulator, found by the --link path it was started
// with: pulling its plug (it dies and the terminal hangs up) or silencing it (the
// terminal stays, nothing answers). A silenced emulator is woken again on destruction
// so its own owner can end it as usual.
class EmulatorControl {
public:
    // Throws std::runtime_error when no process was started with this link path.
    explicit EmulatorControl(const QString &linkPath);
    ~EmulatorControl();
    EmulatorControl(const EmulatorControl &) = delete;
    EmulatorControl &operator=(const EmulatorControl &) = delete;

    void unplug();
    void silence();

private:
    pid_t m_pid;
    bool m_stopped = false;
};
