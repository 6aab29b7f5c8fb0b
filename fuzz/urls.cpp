// libFuzzer target: the service's request addresses for any serial, registration
// code and report text, over a few base addresses read from settings files. The
// query values must carry only unreserved characters and %XX escapes, and decoding
// them must give back the serial, the code and the escaped report text exactly.
#include "core/settings.h"
#include "fuzz/invariant.h"
#include "service/certificationservice.h"
#include "service/httpclient.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using fuzz::require;

constexpr std::size_t kLongestQueryValue = 64;

// Building an address must not reach the network.
class NoHttp : public service::HttpClient {
public:
    QByteArray get(const QByteArray &) override
    {
        require(false, "building an address sends no request");
        return {};
    }
};

struct Base {
    core::Settings settings;
    QByteArray expected; // the address the settings must give, as sent
};

// An empty base_url stands for a missing settings file, which gives the default.
std::vector<Base> readBases()
{
    const struct {
        const char *baseUrl;
        const char *expected;
    } cases[] = {
        {"", core::Settings::kDefaultBaseUrl},
        {"http://certifica.example.com", "http://certifica.example.com"},
        {"HTTPS://Certifica.Example.COM:8443/", "https://certifica.example.com:8443"},
        {"http://[::1]:8080", "http://[::1]:8080"},
    };
    QTemporaryDir folder;
    require(folder.isValid(), "a temporary folder for the settings files");
    std::vector<Base> bases;
    for (const auto &c : cases) {
        const QString path = folder.filePath(QStringLiteral("kestrano%1.ini").arg(bases.size()));
        if (*c.baseUrl != '\0') {
            QFile file(path);
            require(file.open(QIODevice::WriteOnly), "a settings file can be written");
            file.write(QByteArray("[service]\nbase_url=") + c.baseUrl + "\n");
        }
        bases.push_back({core::Settings::loadFrom(path), c.expected});
        require(bases.back().settings.serviceBaseUrl().toEncoded() == bases.back().expected,
                "the settings give the expected base address");
    }
    return bases;
}

const std::vector<Base> &bases()
{
    static const std::vector<Base> all = readBases();
    return all;
}

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

bool isUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Checks that a query value is well formed and decodes it.
QByteArray decodedQueryValue(const QByteArray &value)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == '%') {
            require(i + 2 < value.size(), "a % is followed by two characters");
            require(isUpperHexDigit(value.at(i + 1)) && isUpperHexDigit(value.at(i + 2)),
                    "a % is followed by two upper-case hexadecimal digits");
            i += 2;
        } else {
            require(isUnreserved(value.at(i)), "a query value holds only unreserved characters and %XX");
        }
    }
    return QByteArray::fromPercentEncoding(value);
}

// Space to "_", CR to "*", LF dropped, as worded, by string operations.
QByteArray modelEscaping(const std::string &text)
{
    std::string escaped = text;
    escaped.erase(std::remove(escaped.begin(), escaped.end(), '\n'), escaped.end());
    std::replace(escaped.begin(), escaped.end(), ' ', '_');
    std::replace(escaped.begin(), escaped.end(), '\r', '*');
    return QByteArray(escaped.data(), static_cast<qsizetype>(escaped.size()));
}

QByteArray bytesOf(const std::string &text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const Base &base = bases()[input.ConsumeIntegralInRange<std::size_t>(0, bases().size() - 1)];
    const std::string serial = input.ConsumeRandomLengthString(kLongestQueryValue);
    const std::string codigo = input.ConsumeRandomLengthString(kLongestQueryValue);
    const std::string text = input.ConsumeRemainingBytesAsString();

    NoHttp http;
    const service::CertificationService service(http, base.settings);

    const QByteArray lookupStart = base.expected + "/app/certifica.php?codigo=";
    const QByteArray lookup = service.lookupUrl(bytesOf(serial));
    require(lookup.startsWith(lookupStart), "the lookup address is the base address and the lookup path");
    require(decodedQueryValue(lookup.mid(lookupStart.size())) == bytesOf(serial), "codigo decodes to the serial");

    const QByteArray escaped = service::CodificaReporte(bytesOf(text));
    require(escaped == modelEscaping(text), "the report escaping changes space, CR and LF only");

    const QByteArray reportStart = base.expected + "/app/enajena.php?codigo=";
    const QByteArray report = service.reportUrl(bytesOf(codigo), bytesOf(text));
    require(report.startsWith(reportStart), "the report address is the base address and the report path");
    const QByteArray query = report.mid(reportStart.size());
    // A raw "&" can only be the separator, since the values' own are escaped.
    const QByteArray respKey = "&resp=";
    const qsizetype respAt = query.indexOf(respKey);
    require(respAt >= 0, "the report address carries resp");
    require(decodedQueryValue(query.left(respAt)) == bytesOf(codigo), "codigo decodes to the registration code");
    require(decodedQueryValue(query.mid(respAt + respKey.size())) == escaped, "resp decodes to the escaped report text");
    return 0;
}
