#pragma once

#include "core/settings.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>

namespace servicetest {

// A request as the stand-in logged it.
struct LoggedRequest {
    QByteArray requestLine;
    QList<QByteArray> headerLines; // in arrival order, without line ends
    QList<std::pair<QByteArray, QByteArray>> query; // decoded by the server
};

// Settings whose service base address is `baseUrl`, kept in `dir`.
core::Settings settingsWithBaseUrl(const QTemporaryDir &dir, const QByteArray &baseUrl);

// The service stand-in as a child process, with the sample records and a request log.
class Standin {
public:
    explicit Standin(const QStringList &faultOptions = {});
    ~Standin();
    Standin(const Standin &) = delete;
    Standin &operator=(const Standin &) = delete;

    int port() const { return m_port; }
    QByteArray baseUrl() const;
    const core::Settings &settings() const { return m_settings; }
    QList<LoggedRequest> requests() const;
    // Ends the process, so its port refuses connections.
    void stop();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    core::Settings m_settings;
};

} // namespace servicetest
