/*
 * Finds a running printer emulator by scanning each process's command line under /proc, then
 * signals it by the pid fixed at construction. unplug sends SIGKILL. silence sends SIGSTOP and
 * records that the process is stopped, so the destructor sends SIGCONT to resume it.
 */
#include "emulatorcontrol.h"

#include <QDir>
#include <QFile>

#include <signal.h>
#include <stdexcept>

namespace {

// The process whose command line holds "--link" followed by `linkPath`.
pid_t processLinkedTo(const QString &linkPath)
{
    // /proc cmdline separates arguments with NUL bytes. Framing both sides with NUL means the path
    // must be the whole argument right after --link, not a prefix of a longer path.
    const QByteArray wanted = QByteArray("--link") + '\0' + QFile::encodeName(linkPath) + '\0';
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const int pid = entry.toInt(&isPid);
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (isPid && commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(wanted))
            return pid;
    }
    throw std::runtime_error("no printer emulator runs with the link " + linkPath.toStdString());
}

} // namespace

EmulatorControl::EmulatorControl(const QString &linkPath) : m_pid(processLinkedTo(linkPath)) {}

EmulatorControl::~EmulatorControl()
{
    if (m_stopped)
        ::kill(m_pid, SIGCONT);
}

void EmulatorControl::unplug() { ::kill(m_pid, SIGKILL); }

void EmulatorControl::silence()
{
    ::kill(m_pid, SIGSTOP);
    m_stopped = true;
}
