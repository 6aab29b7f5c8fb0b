/*
 * Tests how CertificationService builds its request addresses from the configured base URL.
 * CodificaReporte turns a run log into the resp value: spaces become '_', carriage returns become
 * '*', and line feeds are dropped. lookupUrl and reportUrl then percent-encode each query value on
 * its own. A NoHttp client takes the place of the transfer, so every check works on strings alone.
 * A malformed base address fails only when an address, a request or the host name is asked for.
 */
#include "core/error.h"
#include "service/certificationservice.h"
#include "service/httpclient.h"
#include "standin.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

namespace {

struct EscapeCase {
    const char *name;
    QByteArray text;
    QByteArray escaped;
};

// Names the case in the test name and in failure messages.
void PrintTo(const EscapeCase &c, std::ostream *out) { *out << c.name; }

class CodificaReporte : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(CodificaReporte, EscapesSpacesAndLineBreaksOnly)
{
    // "\r\n" therefore becomes one "*", as in the RunLog case; '_' and '*' already in the text
    // pass through, so after escaping a space and an underscore look the same.
    EXPECT_EQ(service::CodificaReporte(GetParam().text), GetParam().escaped);
}

const EscapeCase kEscapeCases[] = {
    {"Empty", "", ""},
    {"RunLog", "OK Razon Social\r\nOK Enc 1\r\n", "OK_Razon_Social*OK_Enc_1*"},
    {"LoneLineFeedVanishes", "a\nb", "ab"},
    {"LoneCarriageReturn", "a\rb", "a*b"},
    {"UnderscoreAndStarKept", "a_b*c", "a_b*c"},
    {"SpaceAndUnderscoreLookAlike", "x y", "x_y"},
    {"OtherBytesUnchanged", "Direcci\xF3n &=?#%+", "Direcci\xF3n_&=?#%+"},
    {"ViolationReport", "Seriales VBL0000001 - VBL0000009 NO IGUALES.", "Seriales_VBL0000001_-_VBL0000009_NO_IGUALES."},
};

INSTANTIATE_TEST_SUITE_P(Cases, CodificaReporte, ::testing::ValuesIn(kEscapeCases));

// Never asked: the address tests need no transfer.
class NoHttp : public service::HttpClient {
public:
    // Any request throws, so a test that reached for the network fails instead of sending.
    QByteArray get(const QByteArray &) override { throw std::logic_error("no request expected"); }
};

class ServiceAddresses : public ::testing::Test {
protected:
    QTemporaryDir dir;
    NoHttp http;
};

TEST_F(ServiceAddresses, EncodeEachQueryValueOnItsOwn)
{
    const core::Settings settings = servicetest::settingsWithBaseUrl(dir, "http://certifica.example.com:8080");
    const service::CertificationService service(http, settings);

    EXPECT_EQ(service.lookupUrl("VBL0000001"), "http://certifica.example.com:8080/app/certifica.php?codigo=VBL0000001");
    // Every byte other than letters, digits and "~._-" is percent-encoded, the raw 0xF3 as %F3
    // too, so '&', '=' or '#' inside a serial cannot split the query.
    EXPECT_EQ(service.lookupUrl("A#B C&D=\xF3\\+/*~._-"),
              "http://certifica.example.com:8080/app/certifica.php?codigo=A%23B%20C%26D%3D%F3%5C%2B%2F%2A~._-");
    // The report is escaped first and encoded after, so its '*' markers arrive as %2A.
    EXPECT_EQ(service.reportUrl("REG0000101", "OK Razon Social\r\nOK Enc 1\r\n"),
              "http://certifica.example.com:8080/app/enajena.php?codigo=REG0000101&resp=OK_Razon_Social%2AOK_Enc_1%2A");
    EXPECT_EQ(service.reportUrl("R&1", "Direcci\xF3n"),
              "http://certifica.example.com:8080/app/enajena.php?codigo=R%261&resp=Direcci%F3n");
    EXPECT_TRUE(service.reportUrl("REG0000101", "").endsWith("&resp="));
    EXPECT_EQ(service.hostName(), QStringLiteral("certifica.example.com"));
}

TEST_F(ServiceAddresses, BaseAddressWithoutPortOrWithSlash)
{
    const core::Settings settings = servicetest::settingsWithBaseUrl(dir, "https://Certifica.Example.com/");
    const service::CertificationService service(http, settings);

    // The trailing slash does not double before /app, and the host is lower-cased both in the
    // address and in hostName.
    EXPECT_EQ(service.lookupUrl("X"), "https://certifica.example.com/app/certifica.php?codigo=X");
    EXPECT_EQ(service.hostName(), QStringLiteral("certifica.example.com"));
}

TEST_F(ServiceAddresses, MalformedBaseAddressIsReportedAtUse)
{
    const core::Settings settings = servicetest::settingsWithBaseUrl(dir, "ftp://certifica.example.com");
    // Building the service with a bad address does not throw; each use below does.
    service::CertificationService service(http, settings);

    EXPECT_THROW(service.hostName(), core::Error);
    try {
        service.ConsultaRegistro("VBL0000001");
        FAIL() << "a lookup with a malformed base address must fail";
    } catch (const core::Error &error) {
        EXPECT_TRUE(error.text().contains(QStringLiteral("base_url"))) << error.text().toStdString();
    }
    EXPECT_THROW(service.EnviaReporte("REG0000101", "OK"), core::Error);
}

} // namespace
