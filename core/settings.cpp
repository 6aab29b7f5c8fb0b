/*
 * Reads the INI file into a value object and derives from it a checked service address and each
 * port's device name. The file's path is kept so that a later error can name it, and the address
 * is checked only when serviceBaseUrl is called, not on load.
 */
#include "core/settings.h"

#include "core/error.h"

#include <QSettings>
#include <QStandardPaths>

namespace core {

QString Settings::standardFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/kestrano/kestrano.ini");
}

Settings Settings::load() { return loadFrom(standardFilePath()); }

Settings Settings::loadFrom(const QString &path)
{
    Settings settings;
    settings.m_path = path;
    QSettings ini(path, QSettings::IniFormat);
    settings.m_baseUrl = ini.value(QStringLiteral("service/base_url"), settings.m_baseUrl).toString().trimmed();
    for (int n = kFirstPort; n <= kLastPort; ++n)
        settings.m_ports[n - 1] = ini.value(QStringLiteral("ports/COM%1").arg(n)).toString().trimmed();
    settings.m_loggingRules = ini.value(QStringLiteral("logging/rules")).toString();
    return settings;
}

QUrl Settings::serviceBaseUrl() const
{
    const QUrl url(m_baseUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    QString problem;
    if (!url.isValid())
        problem = url.errorString();
    else if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        problem = QStringLiteral("the address must begin with http:// or https://");
    else if (url.host().isEmpty())
        problem = QStringLiteral("the address names no host");
    else if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()
             || (!url.path().isEmpty() && url.path() != QLatin1String("/")))
        problem = QStringLiteral("only a scheme, a host and an optional port are allowed");
    // The message quotes the raw setting and the file's path so the operator can correct it.
    if (!problem.isEmpty())
        throw Error(QStringLiteral("The setting [service] base_url in %1 is not usable (\"%2\"): %3. "
                                   "Example: http://certifica.example.com:8080")
                        .arg(m_path, m_baseUrl, problem));
    // The result is rebuilt from scheme, host and port alone, so a trailing slash is dropped and
    // the scheme lower-cased; an absent port stays -1, meaning unspecified.
    QUrl base;
    base.setScheme(scheme);
    base.setHost(url.host());
    base.setPort(url.port());
    return base;
}

QString Settings::portDevice(int portNumber) const
{
    // Out-of-range numbers give an empty string rather than throwing.
    if (portNumber < kFirstPort || portNumber > kLastPort)
        return {};
    const QString &configured = m_ports[portNumber - 1];
    return configured.isEmpty() ? defaultPortDevice(portNumber) : configured;
}

QString Settings::defaultPortDevice(int portNumber)
{
#ifdef Q_OS_WIN
    // Windows names the port directly, so COM5 stays COM5.
    return QStringLiteral("COM%1").arg(portNumber);
#else
    // USB adapters first: a silent built-in port costs 40 s of the scan, a missing
    // USB device costs nothing. COM1-COM8: ttyUSB0-7; COM9-COM12: ttyACM0-3;
    // COM13-COM20: the built-in ports ttyS0-7.
    if (portNumber <= 8)
        return QStringLiteral("/dev/ttyUSB%1").arg(portNumber - 1);
    if (portNumber <= 12)
        return QStringLiteral("/dev/ttyACM%1").arg(portNumber - 9);
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 13);
#endif
}

} // namespace core
