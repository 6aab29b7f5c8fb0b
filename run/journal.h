#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <functional>

namespace run {

// An append-only record of every run on disk, so what was written into a printer's
// fiscal memory survives a failed report or a closed window. Each entry is flushed
// as it is written and nothing is ever rewritten. A journal that cannot be written
// is reported once and never stops a run.
class Journal {
public:
    using Now = std::function<QDateTime()>;

    // $XDG_DATA_HOME/kestrano/journal.log (~/.local/share/kestrano/journal.log).
    static QString standardFilePath();

    explicit Journal(QString path = standardFilePath(), Now now = &QDateTime::currentDateTime);

    // One line: time stamp, what, and the single-byte text as it stands.
    void write(const QByteArray &what, const QByteArray &text = {});

    QString path() const { return m_path; }
    // The reason the journal could not be written, once; empty when all is well or
    // when it was already taken.
    QString takeFailure();

private:
    bool ensureOpen();
    void fail(const QString &reason);

    QString m_path;
    Now m_now;
    QFile m_file;
    QString m_failure;
    bool m_failed = false;
    bool m_failureTaken = false;
};

} // namespace run
