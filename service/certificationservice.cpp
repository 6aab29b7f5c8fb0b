#include "service/certificationservice.h"

#include "core/logging.h"
#include "core/settings.h"
#include "service/httpclient.h"

#include <QUrl>

namespace service {

namespace {

// Each query value is percent-encoded on its own, every byte outside the unreserved
// ALPHA DIGIT "-" "." "_" "~". Sent raw, as the service's first client did, a space
// was refused by the HTTP library, a "#" cut the rest of the address off, and an
// "&" or a byte from 0x80 up could rewrite the query; encoded, the service's query
// decoding receives exactly the intended bytes. This also makes the old rule that
// turned backslashes into "/" moot. The report's own escaping (space to "_", CR to
// "*") is applied first and stays, since the service expects it; its "*" goes out as
// %2A, which the service decodes back to "*".
QByteArray queryValue(const QByteArray &value) { return value.toPercentEncoding(); }

} // namespace

CertificationService::CertificationService(HttpClient &http, const core::Settings &settings)
    : m_http(http), m_settings(settings)
{
}

TaxpayerRecord CertificationService::ConsultaRegistro(const QByteArray &serial)
{
    const QByteArray url = lookupUrl(serial);
    qCDebug(lcService) << "record lookup:" << url;
    return parseRecords(m_http.get(url));
}

QByteArray CertificationService::EnviaReporte(const QByteArray &codigoRegistro, const QByteArray &reportText)
{
    const QByteArray url = reportUrl(codigoRegistro, reportText);
    qCDebug(lcService) << "report:" << url;
    const QByteArray body = m_http.get(url);
    qCDebug(lcService) << "report answer:" << body;
    return body;
}

QString CertificationService::hostName() const { return m_settings.serviceBaseUrl().host(); }

QByteArray CertificationService::lookupUrl(const QByteArray &serial) const
{
    return m_settings.serviceBaseUrl().toEncoded() + "/app/certifica.php?codigo=" + queryValue(serial);
}

QByteArray CertificationService::reportUrl(const QByteArray &codigoRegistro, const QByteArray &reportText) const
{
    return m_settings.serviceBaseUrl().toEncoded() + "/app/enajena.php?codigo=" + queryValue(codigoRegistro)
        + "&resp=" + queryValue(CodificaReporte(reportText));
}

} // namespace service
