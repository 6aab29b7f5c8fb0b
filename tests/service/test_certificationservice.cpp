#include "core/error.h"
#include "service/certificationservice.h"
#include "service/curlhttpclient.h"
#include "standin.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using servicetest::Standin;

namespace {

// Turns a UTF-8 source literal into the Latin-1 bytes the records are compared with.
QByteArray cp(const char *utf8) { return QString::fromUtf8(utf8).toLatin1(); }

// The one decoded query value `name` of a logged request; fails when it is not there once.
QByteArray queryValue(const servicetest::LoggedRequest &request, const QByteArray &name)
{
    QList<QByteArray> values;
    for (const auto &[key, value] : request.query)
        if (key == name)
            values.append(value);
    // EXPECT lets the test go on; a missing value comes back empty through value(0).
    EXPECT_EQ(values.size(), 1) << "query value " << name.constData() << " in " << request.requestLine.constData();
    return values.value(0);
}

class CertificationServiceOnStandin : public ::testing::Test {
protected:
    explicit CertificationServiceOnStandin(const QStringList &standinOptions = {}) : standin(standinOptions) {}

    Standin standin;
    service::CurlHttpClient http;
    service::CertificationService service{http, standin.settings()};
};

TEST_F(CertificationServiceOnStandin, LooksUpTheSampleFirstFiscalization)
{
    const service::TaxpayerRecord record = service.ConsultaRegistro("VBL0000001");

    EXPECT_EQ(record.razon, cp("Panadería y Café La Ñapa, C.A."));
    EXPECT_EQ(record.rif, "J123456789");
    EXPECT_EQ(record.dir1, cp("Av. Bolívar, Edif. Ñandú, Piso 1"));
    EXPECT_EQ(record.pie2, cp("Vuelva pronto, señor"));
    EXPECT_EQ(record.ver, "2");
    EXPECT_EQ(record.act, "1");
    EXPECT_EQ(record.codigoRegistro, "REG0000101");
    EXPECT_EQ(record.respuestaServidor, "");
    EXPECT_EQ(record.tipoContribuyente, "Formal");
    // These sample fields are only required to be filled, not to have any set text.
    for (const QByteArray *field : {&record.dir2, &record.dir3, &record.sdir1, &record.sdir2, &record.sdir3,
                                    &record.enc1, &record.enc2, &record.pie1})
        EXPECT_FALSE(field->isEmpty());
}

TEST_F(CertificationServiceOnStandin, SampleSerialsCoverTheServiceVerdicts)
{
    // The sample serials cover each verdict: an update, an inactive taxpayer, an old version, an
    // already fiscalized printer, a name over 40 bytes containing ñ, and an unknown serial, which
    // gives a default-built record.
    EXPECT_EQ(service.ConsultaRegistro("VBL0000002").respuestaServidor, "UPGRADE");
    EXPECT_EQ(service.ConsultaRegistro("VBL0000003").act, "0");
    EXPECT_EQ(service.ConsultaRegistro("VBL0000004").ver, "1");
    const service::TaxpayerRecord fiscalized = service.ConsultaRegistro("VBL0000005");
    EXPECT_FALSE(fiscalized.respuestaServidor.isEmpty());
    EXPECT_FALSE(fiscalized.respuestaServidor.startsWith("UPGRADE"));
    const service::TaxpayerRecord longName = service.ConsultaRegistro("VBL0000006");
    EXPECT_GT(longName.razon.size(), 40);
    EXPECT_TRUE(longName.razon.contains('\xF1')); // "ñ"
    EXPECT_EQ(service.ConsultaRegistro("VBL0000099"), service::TaxpayerRecord{});
}

TEST_F(CertificationServiceOnStandin, SerialReachesTheServiceExactly)
{
    // Each serial holds a character that has its own meaning in a URL, or a Latin-1 byte, and each
    // must arrive unchanged.
    const QByteArray serials[] = {"VBL0000001", "VBL#000001", "VBL 000001", "VBL&x=1", "VBL\xF3" "0001",
                                  "A+B/C?D%E\\F"};
    for (const QByteArray &serial : serials) {
        service.ConsultaRegistro(serial);
        const servicetest::LoggedRequest request = standin.requests().last();
        EXPECT_EQ(queryValue(request, "codigo"), serial) << request.requestLine.constData();
        // Exactly one query pair proves that '&' and '=' in the serial did not split the query.
        EXPECT_EQ(request.query.size(), 1) << request.requestLine.constData();
    }
}

TEST_F(CertificationServiceOnStandin, ReportCarriesTheEscapedTextAndReturnsTheBody)
{
    const QByteArray log = cp("OK Razon Social\r\nOK Dirección 1\r\nFALLA Pie 2 & más\r\n");

    EXPECT_EQ(service.EnviaReporte("REG 01&x", log), "OK");

    const servicetest::LoggedRequest request = standin.requests().last();
    // The raw line shows the escaping: a space as %20, '&' as %26 and '*' as %2A. In the decoded
    // resp, each CRLF-ended line becomes its text followed by '*', with spaces turned into '_'.
    EXPECT_TRUE(request.requestLine.startsWith("GET /app/enajena.php?codigo=REG%2001%26x&resp=OK_Razon_Social%2A"));
    EXPECT_EQ(queryValue(request, "codigo"), "REG 01&x");
    EXPECT_EQ(queryValue(request, "resp"), cp("OK_Razon_Social*OK_Dirección_1*FALLA_Pie_2_&_más*"));
}

class Utf8Standin : public CertificationServiceOnStandin {
protected:
    Utf8Standin() : CertificationServiceOnStandin({QStringLiteral("--utf8")}) {}
};

TEST_F(Utf8Standin, AnswerStillSplitsButLosesItsAccentedLetters)
{
    const service::TaxpayerRecord record = service.ConsultaRegistro("VBL0000001");
    // Accented letters are dropped, yet the fields still split, so the registration code is still
    // found.
    EXPECT_EQ(record.razon, "Panadera y Caf La apa, C.A.");
    EXPECT_EQ(record.codigoRegistro, "REG0000101");
}

class ReportFaultsOnly : public CertificationServiceOnStandin {
protected:
    // With these options, only report requests get status 500; lookups still succeed.
    ReportFaultsOnly()
        : CertificationServiceOnStandin({QStringLiteral("--status"), QStringLiteral("500"),
                                         QStringLiteral("--faults-on"), QStringLiteral("report")})
    {
    }
};

TEST_F(ReportFaultsOnly, LookupSucceedsAndTheReportFailureComesOutUnchanged)
{
    EXPECT_EQ(service.ConsultaRegistro("VBL0000001").codigoRegistro, "REG0000101");
    try {
        service.EnviaReporte("REG0000101", "OK");
        FAIL() << "the report must fail";
    } catch (const core::Error &error) {
        // The error text is just the HTTP status code and its reason phrase.
        EXPECT_EQ(error.text(), QStringLiteral("500 Internal Server Error"));
    }
}

} // namespace
