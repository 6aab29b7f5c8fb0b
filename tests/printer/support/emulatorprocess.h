#pragma once

#include "core/settings.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The printer emulator run as a child process on its own pseudo-terminal, with its
// event log in a temporary folder.
class EmulatorProcess {
public:
    struct Event {
        qint64 microseconds; // CLOCK_MONOTONIC
        QByteArray kind;     // RX, FRAME, BADFRAME, RESET, TX, HANGUP
        QByteArray bytes;
    };

    // Starts the emulator and waits for its device path; throws std::runtime_error
    // when it cannot be started.
    explicit EmulatorProcess(const QStringList &arguments = {});
    ~EmulatorProcess();
    EmulatorProcess(const EmulatorProcess &) = delete;
    EmulatorProcess &operator=(const EmulatorProcess &) = delete;

    const QString &devicePath() const { return m_devicePath; }
    QList<Event> events() const;
    QList<QByteArray> eventBytes(const QByteArray &kind) const;
    // Every byte the emulator read from the line, in order.
    QByteArray received() const;
    // True once the emulator has ended (possibly long before this call).
    bool waitForExit(int ms)
    {
        return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(ms);
    }
    bool running() const { return m_process.state() != QProcess::NotRunning; }

    static QString executable();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_devicePath;
};

// Settings whose COMn map names the given devices; every other port names a device
// that does not exist, so no real port of the machine takes part.
core::Settings portMapSettings(const QTemporaryDir &dir, const QMap<int, QString> &devices);

// CLOCK_MONOTONIC in microseconds, comparable with the emulator's log.
qint64 monotonicMicroseconds();
