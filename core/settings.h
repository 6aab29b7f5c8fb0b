#pragma once

#include <QString>
#include <QUrl>

namespace core {

// The program's settings, read from an INI file in the per-user configuration folder
// ($XDG_CONFIG_HOME/kestrano/kestrano.ini on Linux). A missing file or key gives the
// default; a malformed value is reported where it is used, never at start-up.
class Settings {
public:
    static constexpr int kFirstPort = 1;
    static constexpr int kLastPort = 20;

    // Reads the settings file at its standard place.
    static Settings load();
    // Reads a given file; for tests and tools.
    static Settings loadFrom(const QString &path);
    static QString standardFilePath();

    // The certification service's base address: scheme, host and optional port.
    // Throws core::Error with a sentence naming the setting when it is malformed.
    QUrl serviceBaseUrl() const;
    QString serviceBaseUrlText() const { return m_baseUrl; }

    // The device of port COMn, n in 1..20: the [ports] setting, or the platform default.
    QString portDevice(int portNumber) const;
    static QString defaultPortDevice(int portNumber);

    // Extra logging rules ([logging] rules), empty when unset.
    QString loggingRules() const { return m_loggingRules; }
    QString filePath() const { return m_path; }

    static constexpr const char *kDefaultBaseUrl = "http://127.0.0.1:18080";

private:
    QString m_path;
    QString m_baseUrl = QString::fromLatin1(kDefaultBaseUrl);
    QString m_ports[kLastPort];
    QString m_loggingRules;
};

} // namespace core
