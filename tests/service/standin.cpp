#include "standin.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace servicetest {

namespace {

constexpr int kStartTimeoutMs = 10'000;
const QByteArray kSeparator = "=== end of request ===\n";

// KESTRANO_TOOLS_DIR names the build's tools folder; without it, the folder of the
// build this test belongs to.
QString standinProgram()
{
    // The environment variable overrides the folder fixed at build time.
    const QString tools = qEnvironmentVariable("KESTRANO_TOOLS_DIR", QStringLiteral(KESTRANO_BUILD_TOOLS_DIR));
    return tools + QStringLiteral("/service-standin/service-standin");
}

// Reads "query NAME LENGTH:VALUE\n" lines; values may hold any byte.
QList<std::pair<QByteArray, QByteArray>> parseQueryLines(const QByteArray &text)
{
    QList<std::pair<QByteArray, QByteArray>> query;
    qsizetype at = 0;
    while (at < text.size()) {
        // The name starts after "query " (6 bytes). The length prefix lets a value hold spaces,
        // colons or newlines.
        const qsizetype nameEnd = text.indexOf(' ', at + 6);
        const qsizetype colon = text.indexOf(':', nameEnd);
        // Checked after the searches because a failed search returns -1. Any malformed line
        // throws.
        if (!text.mid(at).startsWith("query ") || nameEnd < 0 || colon < 0)
            throw std::runtime_error("malformed query line in the stand-in's log");
        const qsizetype length = text.mid(nameEnd + 1, colon - nameEnd - 1).toLongLong();
        query.append({text.mid(at + 6, nameEnd - at - 6), text.mid(colon + 1, length)});
        // Example: "query codigo 10:VBL0000001" followed by a newline gives the name codigo and a
        // 10-byte value. The next line starts at colon + 1 + 10 + 1, which skips the newline
        // without checking it.
        at = colon + 1 + length + 1;
    }
    return query;
}

LoggedRequest parseEntry(const QByteArray &entry)
{
    // The HTTP head ends at the blank line; the logged query lines follow it.
    const qsizetype headEnd = entry.indexOf("\r\n\r\n");
    if (headEnd < 0)
        throw std::runtime_error("request head without an empty line in the stand-in's log");
    QList<QByteArray> lines = entry.left(headEnd).split('\n');
    for (QByteArray &line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    LoggedRequest request;
    request.requestLine = lines.takeFirst();
    request.headerLines = lines;
    request.query = parseQueryLines(entry.mid(headEnd + 4));
    return request;
}

} // namespace

core::Settings settingsWithBaseUrl(const QTemporaryDir &dir, const QByteArray &baseUrl)
{
    const QString path = dir.filePath(QStringLiteral("kestrano.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the test settings");
    file.write("[service]\nbase_url=" + baseUrl + "\n");
    file.close();
    return core::Settings::loadFrom(path);
}

Standin::Standin(const QStringList &faultOptions)
{
    QStringList arguments = {QStringLiteral("--records"), QStringLiteral(KESTRANO_SAMPLE_RECORDS),
                             QStringLiteral("--log"), m_dir.filePath(QStringLiteral("requests.log"))};
    m_process.start(standinProgram(), arguments + faultOptions);
    static const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    QByteArray output;
    // Output is gathered across reads because the listening line may arrive in pieces. Each wait
    // lasts up to 10 seconds. A timeout or an exit ends the loop, and the error carries the
    // program's stderr.
    while (m_process.waitForReadyRead(kStartTimeoutMs)) {
        output += m_process.readAllStandardOutput();
        const auto match = listening.match(QString::fromLatin1(output));
        if (match.hasMatch()) {
            m_port = match.captured(1).toInt();
            m_settings = settingsWithBaseUrl(m_dir, baseUrl());
            return;
        }
    }
    throw std::runtime_error("the service stand-in did not start: "
                             + m_process.readAllStandardError().toStdString());
}

Standin::~Standin() { stop(); }

void Standin::stop()
{
    // A stopped process is left alone, so calling stop() twice or then destroying the object is
    // harmless.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Waiting after the kill lets the process end, so its port refuses connections.
    m_process.waitForFinished();
}

QByteArray Standin::baseUrl() const { return "http://127.0.0.1:" + QByteArray::number(m_port); }

QList<LoggedRequest> Standin::requests() const
{
    QFile file(m_dir.filePath(QStringLiteral("requests.log")));
    // Before the first request the log may not exist, which gives an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<LoggedRequest> requests;
    QByteArray log = file.readAll();
    // An entry counts only once its separator is there; trailing text without one is ignored.
    for (qsizetype end = log.indexOf(kSeparator); end >= 0; end = log.indexOf(kSeparator)) {
        requests.append(parseEntry(log.left(end)));
        log.remove(0, end + kSeparator.size());
    }
    return requests;
}

} // namespace servicetest
