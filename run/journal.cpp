/*
 * Appends time-stamped entries to one file, opened in append mode on the first write once its
 * folder exists. Any failure to create the folder, open, write fully or flush marks the journal
 * failed for good: the file is closed, a warning logged, and takeFailure returns the message once.
 */
#include "run/journal.h"

#include "core/logging.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace run {

QString Journal::standardFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/kestrano/journal.log");
}

Journal::Journal(QString path, Now now) : m_path(std::move(path)), m_now(std::move(now)), m_file(m_path) {}

void Journal::write(const QByteArray &what, const QByteArray &text)
{
    if (!ensureOpen())
        return;
    QByteArray line = m_now().toString(Qt::ISODate).toLatin1() + ' ' + what;
    if (!text.isEmpty())
        line += ": " + text;
    // One entry per line: a line break inside a text would read as a new entry.
    line.replace('\r', "\\r").replace('\n', "\\n");
    line += '\n';
    // A short write or a failed flush counts as a failure, so each entry has reached the file when
    // write returns, or the journal stops.
    if (m_file.write(line) != line.size() || !m_file.flush())
        fail(m_file.errorString());
}

bool Journal::ensureOpen()
{
    if (m_failed)
        return false;
    if (m_file.isOpen())
        return true;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        fail(QStringLiteral("cannot create the folder"));
    else if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        fail(m_file.errorString());
    return !m_failed;
}

void Journal::fail(const QString &reason)
{
    m_failed = true;
    m_failure = QStringLiteral("The run journal %1 cannot be written (%2); runs go on without it.").arg(m_path, reason);
    qCWarning(lcRun).noquote() << m_failure;
    m_file.close();
}

QString Journal::takeFailure()
{
    if (!m_failed || m_failureTaken)
        return {};
    m_failureTaken = true;
    return m_failure;
}

} // namespace run
