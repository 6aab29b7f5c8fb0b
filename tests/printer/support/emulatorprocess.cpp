/*
 * Runs the printer emulator as a child process that logs to events.log in its own folder. It reads
 * the device path the emulator prints as its first stdout line, and parses that log on each query.
 * A helper writes a ports.ini giving every COM port a device, and another reads the monotonic
 * clock in microseconds.
 */
#include "emulatorprocess.h"

#include <QFile>
#include <QSettings>

#include <stdexcept>
#include <time.h>

namespace {
constexpr int kStartTimeoutMs = 10'000;
}

QString EmulatorProcess::executable()
{
    const QString toolsDir = qEnvironmentVariable("KESTRANO_TOOLS_DIR");
    if (toolsDir.isEmpty())
        return QStringLiteral(KESTRANO_PRINTER_EMULATOR); // the one built with this binary
    return toolsDir + QStringLiteral("/printer-emulator/printer-emulator");
}

EmulatorProcess::EmulatorProcess(const QStringList &arguments)
{
    // Forwarding stderr lets the emulator's diagnostics reach the test output, while stdout is
    // kept for the device path line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(executable(),
                    QStringList{QStringLiteral("--log"), m_dir.filePath(QStringLiteral("events.log"))} + arguments);
    if (!m_process.waitForStarted(kStartTimeoutMs))
        throw std::runtime_error("cannot start " + executable().toStdString());
    // One read may deliver only part of a line, so the wait repeats until a whole line is
    // buffered, each wait bounded by 10 s.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(kStartTimeoutMs))
            throw std::runtime_error("the printer emulator did not print its device path");
    }
    m_devicePath = QString::fromLocal8Bit(m_process.readLine().trimmed());
}

EmulatorProcess::~EmulatorProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // SIGTERM first, SIGKILL after 10 s, and the last wait reaps the child.
    m_process.terminate();
    if (!m_process.waitForFinished(kStartTimeoutMs))
        m_process.kill();
    m_process.waitForFinished();
}

QList<EmulatorProcess::Event> EmulatorProcess::events() const
{
    QFile file(m_dir.filePath(QStringLiteral("events.log")));
    QList<Event> events;
    if (!file.open(QIODevice::ReadOnly))
        return events;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Each line is "time kind hex". Any line not splitting into exactly three parts, such as
        // the empty one after the final newline, is skipped. For example, "12 RX 0203" becomes
        // kind RX with bytes 02 03.
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3)
            events.append({parts[0].toLongLong(), parts[1], QByteArray::fromHex(parts[2])});
    }
    return events;
}

QList<QByteArray> EmulatorProcess::eventBytes(const QByteArray &kind) const
{
    QList<QByteArray> bytes;
    for (const Event &event : events())
        if (event.kind == kind)
            bytes.append(event.bytes);
    return bytes;
}

QByteArray EmulatorProcess::received() const { return eventBytes("RX").join(); }

core::Settings portMapSettings(const QTemporaryDir &dir, const QMap<int, QString> &devices)
{
    const QString path = dir.filePath(QStringLiteral("ports.ini"));
    {
        QSettings ini(path, QSettings::IniFormat);
        // Every port from first to last gets a value, and unmapped ones point at absent-ttyN paths
        // that do not exist. The QSettings scope closes before loadFrom so the file is written
        // first.
        for (int n = core::Settings::kFirstPort; n <= core::Settings::kLastPort; ++n)
            ini.setValue(QStringLiteral("ports/COM%1").arg(n),
                         devices.value(n, dir.filePath(QStringLiteral("absent-tty%1").arg(n))));
    }
    return core::Settings::loadFrom(path);
}

qint64 monotonicMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000;
}
