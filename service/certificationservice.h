#pragma once

#include "service/records.h"

#include <QByteArray>
#include <QString>

namespace core { class Settings; }

namespace service {

class HttpClient;

// Escapes a report text: space -> "_", CR -> "*", LF dropped, all else unchanged.
QByteArray CodificaReporte(const QByteArray &text);

// The certification service: record lookup and reports, over the base address of
// the settings (read at each use, so a malformed setting is reported there).
class CertificationService {
public:
    CertificationService(HttpClient &http, const core::Settings &settings);

    // GET <base>/app/certifica.php?codigo=<serial>; throws on failure.
    TaxpayerRecord ConsultaRegistro(const QByteArray &serial);
    // GET <base>/app/enajena.php?codigo=<codigo>&resp=<escaped text>; returns the body.
    QByteArray EnviaReporte(const QByteArray &codigoRegistro, const QByteArray &reportText);

    // The host part of the base address (ends the version message).
    QString hostName() const;

    // The request URLs, each query value percent-encoded on its own.
    QByteArray lookupUrl(const QByteArray &serial) const;
    QByteArray reportUrl(const QByteArray &codigoRegistro, const QByteArray &reportText) const;

private:
    HttpClient &m_http;
    const core::Settings &m_settings;
};

} // namespace service
