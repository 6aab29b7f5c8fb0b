#include "core/error.h"
#include "service/curlhttpclient.h"
#include "standin.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <vector>

using namespace std::chrono_literals;
using servicetest::Standin;

namespace {

QByteArray lookupUrl(const Standin &standin, const QByteArray &serial)
{
    return standin.baseUrl() + "/app/certifica.php?codigo=" + serial;
}

// The failure text of a GET that must fail.
QString failureOf(service::CurlHttpClient &client, const QByteArray &url)
{
    // If a body arrives where an error was expected, this records a non-fatal failure and then
    // returns an empty text, so the caller's own comparison fails as well.
    try {
        const QByteArray body = client.get(url);
        ADD_FAILURE() << "expected a failure, got a body of " << body.size() << " bytes";
    } catch (const core::Error &error) {
        return error.text();
    }
    return {};
}

TEST(CurlHttpClient, SendsTheServiceRequestLineAndHeadersInOrder)
{
    Standin standin;
    service::CurlHttpClient client;

    EXPECT_TRUE(client.get(lookupUrl(standin, "VBL0000001")).startsWith("Contribuyente|"));

    const auto requests = standin.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].requestLine, "GET /app/certifica.php?codigo=VBL0000001 HTTP/1.0");
    const QList<QByteArray> expectedHeaders = {
        "Host: 127.0.0.1:" + QByteArray::number(standin.port()),
        "Accept: text/html, */*",
        "Accept-Charset: ISO-8859-1,utf-8;q=0.7,*;q=0.3",
        "Accept-Language: es-419,es;q=0.8,en-US;q=0.6,en;q=0.4",
        "User-Agent: Vorbel",
        "Connection: close",
    };
    EXPECT_EQ(requests[0].headerLines, expectedHeaders);
}

TEST(CurlHttpClient, ReturnsTheBodyByteForByte)
{
    Standin standin({QStringLiteral("--report-body"), QStringLiteral("Registro recibido: OK")});
    service::CurlHttpClient client;

    EXPECT_EQ(client.get(standin.baseUrl() + "/app/enajena.php?codigo=R&resp=x"), "Registro recibido: OK");
    // An unregistered serial is an ordinary answer: its text comes back as the body, not as an
    // error.
    EXPECT_EQ(client.get(lookupUrl(standin, "NOSUCHONE")), "Serial no registrado");
}

struct FailureCase {
    const char *name;
    QStringList standinOptions;
    service::HttpLimits limits;
    const char *expected; // the whole text, or a part of it when `partial`
    // When true the check is containment instead of equality, for texts that also carry libcurl's
    // own wording.
    bool partial = false;
};

// Names the case in the test name and in failure messages.
void PrintTo(const FailureCase &c, std::ostream *out) { *out << c.name; }

class CurlHttpClientFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CurlHttpClientFailure, GivesAClearError)
{
    const FailureCase &c = GetParam();
    Standin standin(c.standinOptions);
    service::CurlHttpClient client(c.limits);

    const QString text = failureOf(client, lookupUrl(standin, "VBL0000001"));
    if (c.partial)
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.expected))) << text.toStdString();
    else
        EXPECT_EQ(text, QString::fromLatin1(c.expected));
}

// Both limits are 300 ms, which the error texts write as "0.3 s".
constexpr service::HttpLimits kShortLimits{.connect = 300ms, .total = 300ms};

// Each row runs GivesAClearError once. A bad HTTP status becomes the whole error text, while limit
// and transfer errors are matched by part. The redirect loop ends on the status of the last reply
// it follows. The oversized body with default limits shows that the default body limit is 1 MiB.
const FailureCase kFailureCases[] = {
    {"NotFound", {"--status", "404"}, {}, "404 Not Found"},
    {"ServerError", {"--status", "500"}, {}, "500 Internal Server Error"},
    {"RedirectLoopEndsAtTheFiftiethReply", {"--redirect-loop"}, {}, "302 Found"},
    {"SlowAnswer", {"--delay", "3000"}, kShortLimits,
     "did not complete its answer within 0.3 s (Timeout was reached", true},
    {"StallAfterHeaders", {"--stall-after-headers"}, kShortLimits, "did not complete its answer within 0.3 s", true},
    {"OversizedBody", {"--huge-body", "2"}, {}, "is larger than 1 MiB and was refused", true},
    {"AnswerCutShort", {"--cut-short"}, {}, "Transferred a partial file", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, CurlHttpClientFailure, ::testing::ValuesIn(kFailureCases));

TEST(CurlHttpClient, RefusedConnectionGivesTheNetworkText)
{
    Standin standin;
    const QByteArray url = lookupUrl(standin, "VBL0000001");
    standin.stop();
    service::CurlHttpClient client;

    const QString text = failureOf(client, url);
    // libcurl's own sentence, said once.
    EXPECT_EQ(text.count(QStringLiteral("Couldn't connect to server")), 1) << text.toStdString();
    // The text also names the port that refused.
    EXPECT_TRUE(text.contains(QString::number(standin.port()))) << text.toStdString();
}

// A loopback port whose connections never complete: it listens but never accepts,
// and its accept queue is filled at once, so the kernel drops further SYNs.
class UnansweredPort {
public:
    // Binding to port 0 lets the kernel pick a free loopback port, which getsockname then reads
    // back. A backlog of 0 plus three nonblocking connects fills the accept queue, so a later
    // client's connect gets no reply until its own limit runs out.
    UnansweredPort()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length);
        ::listen(m_listener, 0);
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        for (int &filler : m_fillers) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), length);
        }
    }
    ~UnansweredPort()
    {
        for (int filler : m_fillers)
            ::close(filler);
        ::close(m_listener);
    }
    UnansweredPort(const UnansweredPort &) = delete;
    UnansweredPort &operator=(const UnansweredPort &) = delete;

    int port() const { return m_port; }

private:
    int m_listener = -1;
    // These stay -1 until the constructor opens them; the destructor closes them together with the
    // listener.
    int m_fillers[3] = {-1, -1, -1};
    int m_port = 0;
};

TEST(CurlHttpClient, ConnectLimitGivesItsOwnText)
{
    const UnansweredPort unanswered;
    // The 300 ms connect limit is far below the 5 s total, so the connect phase runs out first and
    // its own text is chosen.
    service::CurlHttpClient client({.connect = 300ms, .total = 5000ms});

    const QString text =
        failureOf(client, "http://127.0.0.1:" + QByteArray::number(unanswered.port()) + "/app/certifica.php?codigo=X");
    EXPECT_TRUE(text.startsWith(QStringLiteral("No connection to the certification service at 127.0.0.1 within 0.3 s (")))
        << text.toStdString();
    // libcurl's reason appears in the parentheses once, not repeated.
    EXPECT_EQ(text.count(QStringLiteral("Timeout was reached")), 1) << text.toStdString();
}

TEST(CurlHttpClient, FollowsAChainOfFiftyRequestsAndNoMore)
{
    {
        // 49 redirects plus the first request make 50 requests, the most the client follows, and
        // every hop sends the same header lines.
        Standin standin({QStringLiteral("--redirects"), QStringLiteral("49")});
        service::CurlHttpClient client;
        EXPECT_TRUE(client.get(lookupUrl(standin, "VBL0000001")).startsWith("Contribuyente|"));
        const auto requests = standin.requests();
        ASSERT_EQ(requests.size(), 50);
        EXPECT_EQ(requests.last().requestLine, "GET /hop/49/app/certifica.php?codigo=VBL0000001 HTTP/1.0");
        EXPECT_EQ(requests.last().headerLines, requests.first().headerLines);
    }
    {
        // With one redirect more, the client stops after its 50th request and reports that reply's
        // "302 Found" instead of asking a 51st time.
        Standin standin({QStringLiteral("--redirects"), QStringLiteral("50")});
        service::CurlHttpClient client;
        EXPECT_EQ(failureOf(client, lookupUrl(standin, "VBL0000001")), QStringLiteral("302 Found"));
        EXPECT_EQ(standin.requests().size(), 50);
    }
}

TEST(CurlHttpClient, BodyLimitIsInclusive)
{
    Standin standin({QStringLiteral("--report-body"), QStringLiteral("12345")});
    const QByteArray url = standin.baseUrl() + "/app/enajena.php?codigo=R&resp=x";

    // The body "12345" is 5 bytes: a limit of 5 accepts it, and a limit of 4 refuses it with the
    // limit named in bytes.
    service::CurlHttpClient exact({.maxBody = 5});
    EXPECT_EQ(exact.get(url), "12345");
    service::CurlHttpClient smaller({.maxBody = 4});
    EXPECT_EQ(failureOf(smaller, url),
              QStringLiteral("The answer of the certification service at 127.0.0.1 is larger than 4 bytes and was refused."));
}

TEST(CurlHttpClient, WindowKeepsRunningAndIsMarkedBusyMeanwhile)
{
    Standin standin({QStringLiteral("--delay"), QStringLiteral("300")});
    service::CurlHttpClient client;
    std::vector<bool> busyCalls;
    client.setBusyHook([&](bool busy) { busyCalls.push_back(busy); });

    // A timer of the calling thread fires while the slow request is under way.
    bool timerFiredWhileBusy = false;
    QTimer::singleShot(50, [&] { timerFiredWhileBusy = busyCalls == std::vector<bool>{true}; });
    EXPECT_EQ(client.get(standin.baseUrl() + "/app/enajena.php?codigo=R&resp=x"), "OK");
    EXPECT_TRUE(timerFiredWhileBusy);
    // The hook is called twice per get, on entering and on leaving.
    EXPECT_EQ(busyCalls, (std::vector<bool>{true, false}));

    // A failure ends the busy state as well.
    busyCalls.clear();
    standin.stop();
    failureOf(client, lookupUrl(standin, "VBL0000001"));
    EXPECT_EQ(busyCalls, (std::vector<bool>{true, false}));
}

} // namespace
