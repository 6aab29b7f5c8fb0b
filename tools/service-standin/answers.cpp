#include "answers.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// The lookup answer for a serial the records do not know: a 2xx without records.
constexpr const char *kUnknownSerial = "Serial no registrado";
constexpr size_t kMiB = 1024 * 1024;

// "/app/certifica.php" or "/app/enajena.php", optionally behind "/hop/N" while a
// redirect chain is under way.
const char *const kAddressPattern = R"((?:/hop/(\d+))?(/app/(certifica|enajena)\.php))";

enum class Endpoint { Lookup, Report };

std::string toUtf8(const std::string &cp1252)
{
    // The records hold Windows-1252 bytes; the conversion throws when this Qt lacks that codec.
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        throw std::runtime_error("this Qt has no Windows-1252 decoder");
    const QString text = decoder.decode(QByteArrayView(cp1252.data(), static_cast<qsizetype>(cp1252.size())));
    return text.toUtf8().toStdString();
}

// Holds references to the options and records, so both must outlive the server that calls it.
class Answers {
public:
    Answers(const StandinOptions &options, const std::map<std::string, std::string> &records)
        : m_options(options), m_records(records)
    {
    }

    void serve(const httplib::Request &request, httplib::Response &response) const
    {
        // matches[3] is the name captured by the address pattern; anything other than certifica is
        // treated as a report.
        const Endpoint endpoint = request.matches[3] == "certifica" ? Endpoint::Lookup : Endpoint::Report;
        // With a scope other than All, faults apply to lookups when the scope is Lookup and to
        // reports otherwise.
        const bool faulty = m_options.faultsOn == StandinOptions::FaultScope::All
            || (m_options.faultsOn == StandinOptions::FaultScope::Lookup) == (endpoint == Endpoint::Lookup);
        if (faulty && redirect(request, response))
            return;
        if (faulty && m_options.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_options.delayMs));
        if (faulty && m_options.status != 0) {
            response.status = m_options.status;
            response.set_content("<html><body>Error " + std::to_string(m_options.status) + "</body></html>",
                                 "text/html");
            return;
        }
        std::string body = endpoint == Endpoint::Lookup ? lookupAnswer(request) : m_options.reportBody;
        std::string contentType = "text/html; charset=windows-1252";
        if (faulty && m_options.utf8 && endpoint == Endpoint::Lookup) {
            body = toUtf8(body);
            contentType = "text/html; charset=utf-8";
        }
        if (faulty)
            sendFaultyBody(response, body, contentType);
        else
            response.set_content(body, contentType);
    }

private:
    // Answers with a redirect when the options ask for one at this point of the chain.
    bool redirect(const httplib::Request &request, httplib::Response &response) const
    {
        // A loop redirects to the very same target, so the client never reaches an answer.
        if (m_options.redirectLoop) {
            response.set_redirect(request.target, 302);
            return true;
        }
        const int hop = request.matches[1].matched ? std::stoi(request.matches[1].str()) : 0;
        // With redirects 2 the chain runs /app/… to /hop/1/app/… to /hop/2/app/…, and that last
        // address is served.
        if (hop >= m_options.redirects)
            return false;
        // The target without a "/hop/N" prefix: the address and its raw query.
        const std::string target = request.target.substr(request.target.find("/app/"));
        response.set_redirect("/hop/" + std::to_string(hop + 1) + target, 302);
        return true;
    }

    std::string lookupAnswer(const httplib::Request &request) const
    {
        const auto found = m_records.find(request.get_param_value("codigo"));
        return found == m_records.end() ? kUnknownSerial : found->second;
    }

    void sendFaultyBody(httplib::Response &response, const std::string &body, const std::string &contentType) const
    {
        // The body faults exclude each other in this order. A huge body replaces the real one with
        // text/plain filler of that many MiB, written at most 64 KiB per call, so 2 MiB takes at
        // least 32 calls.
        if (m_options.hugeBodyMiB > 0) {
            response.set_content_provider(
                m_options.hugeBodyMiB * kMiB, "text/plain", [](size_t, size_t length, httplib::DataSink &sink) {
                    static const std::string chunk(64 * 1024, 'x');
                    return sink.write(chunk.data(), std::min(length, chunk.size()));
                });
        } else if (m_options.cutShort) {
            // Promises more than it sends; failing the provider closes the connection.
            response.set_content_provider(body.size() + 64, contentType,
                                          [body](size_t, size_t, httplib::DataSink &sink) {
                                              sink.write(body.data(), body.size());
                                              return false;
                                          });
        } else if (m_options.stallAfterHeaders) {
            response.set_content_provider(body.size(), contentType, [](size_t, size_t, httplib::DataSink &) {
                // The headers go out, then the thread handling this request sleeps for an hour
                // before failing the provider.
                std::this_thread::sleep_for(std::chrono::hours(1));
                return false;
            });
        } else {
            response.set_content(body, contentType);
        }
    }

    const StandinOptions &m_options;
    const std::map<std::string, std::string> &m_records;
};

} // namespace

void installAnswers(httplib::Server &server, const StandinOptions &options,
                    const std::map<std::string, std::string> &records)
{
    // The copy of Answers inside the lambda still refers to the caller's options and records.
    server.Get(kAddressPattern, [answers = Answers(options, records)](const httplib::Request &request,
                                                                       httplib::Response &response) {
        answers.serve(request, response);
    });
}
