#include "service/curltransfer.h"

#include "core/logging.h"

#include <QLocale>
#include <QUrl>

#include <curl/curl.h>

#include <chrono>
#include <memory>

namespace service {

namespace {

// The header lines after Host, in the order the service has always received them.
// libcurl writes Host itself; User-Agent goes here rather than in CURLOPT_USERAGENT
// because libcurl would place that option's header before Accept.
constexpr const char *kRequestHeaders[] = {
    "Accept: text/html, */*",
    "Accept-Charset: ISO-8859-1,utf-8;q=0.7,*;q=0.3",
    "Accept-Language: es-419,es;q=0.8,en-US;q=0.6,en;q=0.4",
    "User-Agent: Vorbel",
    "Connection: close",
};

// A chain of redirects ends at its 50th request, whose reply is then the answer.
constexpr long kMaxRedirects = 49;

struct CurlDeleter {
    const CurlLibrary *curl;
    void operator()(CURL *handle) const { curl->easyCleanup(handle); }
};
struct SlistDeleter {
    const CurlLibrary *curl;
    void operator()(curl_slist *list) const { curl->slistFreeAll(list); }
};

// What the callbacks gather from the replies of one transfer.
struct Reply {
    qsizetype maxBody = 0;
    QByteArray statusLine; // of the latest reply, without its line end
    int status = 0;
    QByteArray body;
    bool oversized = false;
    bool connected = false; // the current request of a chain has its connection


    bool successful() const { return status >= 200 && status <= 299; }
};

size_t onHeaderLine(char *data, size_t size, size_t count, void *userdata)
{
    auto *reply = static_cast<Reply *>(userdata);
    const size_t bytes = size * count;
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(bytes)).trimmed();
    if (line.startsWith("HTTP/")) {
        reply->statusLine = line;
        reply->status = line.split(' ').value(1).toInt();
        reply->body.clear();
    }
    return bytes;
}

size_t onBodyData(char *data, size_t size, size_t count, void *userdata)
{
    auto *reply = static_cast<Reply *>(userdata);
    const size_t bytes = size * count;
    if (!reply->successful())
        return bytes; // an error page is not kept: its status line is the message
    if (bytes > static_cast<size_t>(reply->maxBody - reply->body.size())) {
        reply->oversized = true;
        return 0; // makes libcurl abort, so an endless body costs no more than the limit
    }
    reply->body.append(data, static_cast<qsizetype>(bytes));
    return bytes;
}

int onSocketCreated(void *userdata, curl_socket_t, curlsocktype purpose)
{
    if (purpose == CURLSOCKTYPE_IPCXN)
        static_cast<Reply *>(userdata)->connected = false;
    return CURL_SOCKOPT_OK;
}

int onConnected(void *userdata, char *, char *, int, int)
{
    static_cast<Reply *>(userdata)->connected = true;
    return CURL_PREREQFUNC_OK;
}

int onDebugInfo(CURL *, curl_infotype type, char *data, size_t size, void *)
{
    if (type == CURLINFO_HEADER_OUT || type == CURLINFO_HEADER_IN)
        qCDebug(lcWire).noquote() << (type == CURLINFO_HEADER_OUT ? "HTTP >" : "HTTP <")
                                  << QByteArray(data, static_cast<qsizetype>(size)).toHex(' ');
    return 0;
}

QString seconds(std::chrono::milliseconds duration)
{
    return QString::number(static_cast<double>(duration.count()) / 1000.0);
}

QString statusText(const Reply &reply)
{
    const qsizetype space = reply.statusLine.indexOf(' ');
    if (space < 0)
        return QString::number(reply.status);
    return QString::fromLatin1(reply.statusLine.mid(space + 1));
}

QString networkText(const CurlLibrary &curl, CURLcode code, const char *errorBuffer)
{
    // The code's text, then libcurl's own detail unless that already says it.
    const QString general = QString::fromUtf8(curl.easyStrerror(code));
    const QString detail = QString::fromUtf8(errorBuffer).trimmed();
    if (detail.isEmpty())
        return general;
    return detail.contains(general) ? detail : general + QStringLiteral(": ") + detail;
}

QString failureText(const CurlLibrary &curl, CURLcode code, const char *errorBuffer, const Reply &reply,
                    const QByteArray &url, const HttpLimits &limits, std::chrono::steady_clock::duration elapsed)
{
    const QString host = QUrl::fromEncoded(url).host();
    switch (code) {
    case CURLE_TOO_MANY_REDIRECTS:
        // The last reply of the chain is the answer, and a redirect is no 2xx.
        return statusText(reply);
    case CURLE_WRITE_ERROR:
        if (reply.oversized)
            return QStringLiteral("The answer of the certification service at %1 is larger than %2 and was refused.")
                .arg(host, QLocale::c().formattedDataSize(limits.maxBody, 0, QLocale::DataSizeIecFormat));
        break;
    case CURLE_OPERATION_TIMEDOUT:
        // Still connecting, and before the whole-transfer limit could strike: the
        // connect limit.
        if (!reply.connected && elapsed < limits.total)
            return QStringLiteral("No connection to the certification service at %1 within %2 s (%3).")
                .arg(host, seconds(limits.connect), networkText(curl, code, errorBuffer));
        return QStringLiteral("The certification service at %1 did not complete its answer within %2 s (%3).")
            .arg(host, seconds(limits.total), networkText(curl, code, errorBuffer));
    default:
        break;
    }
    return networkText(curl, code, errorBuffer);
}

} // namespace

TransferOutcome runCurlGet(const CurlLibrary &curl, const QByteArray &url, const HttpLimits &limits)
{
    std::unique_ptr<CURL, CurlDeleter> handle(curl.easyInit(), CurlDeleter{&curl});
    if (!handle)
        return {{}, QStringLiteral("The HTTP library could not start a request.")};
    std::unique_ptr<curl_slist, SlistDeleter> headers(nullptr, SlistDeleter{&curl});
    for (const char *line : kRequestHeaders)
        headers.reset(curl.slistAppend(headers.release(), line));

    Reply reply;
    reply.maxBody = limits.maxBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // The loaded entry point lacks the type check of the curl_easy_setopt macro: each
    // value must already have its option's type (long, pointer or callback).
    const auto setopt = [&curl, transfer = handle.get()](CURLoption option, auto value) {
        curl.easySetopt(transfer, option, value);
    };
    setopt(CURLOPT_ERRORBUFFER, errorBuffer);
    setopt(CURLOPT_URL, url.constData());
    setopt(CURLOPT_PROTOCOLS_STR, "http,https");
    setopt(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    setopt(CURLOPT_HTTPGET, 1L);
    setopt(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    setopt(CURLOPT_HTTPHEADER, headers.get());
    setopt(CURLOPT_FOLLOWLOCATION, 1L);
    setopt(CURLOPT_MAXREDIRS, kMaxRedirects);
    setopt(CURLOPT_TCP_NODELAY, 1L);
    setopt(CURLOPT_PROXY, "");
    setopt(CURLOPT_NOSIGNAL, 1L); // runs off the main thread
    setopt(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    setopt(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    setopt(CURLOPT_HEADERFUNCTION, onHeaderLine);
    setopt(CURLOPT_HEADERDATA, &reply);
    setopt(CURLOPT_WRITEFUNCTION, onBodyData);
    setopt(CURLOPT_WRITEDATA, &reply);
    setopt(CURLOPT_SOCKOPTFUNCTION, onSocketCreated);
    setopt(CURLOPT_SOCKOPTDATA, &reply);
    setopt(CURLOPT_PREREQFUNCTION, onConnected);
    setopt(CURLOPT_PREREQDATA, &reply);
    if (lcWire().isDebugEnabled()) {
        setopt(CURLOPT_DEBUGFUNCTION, onDebugInfo);
        setopt(CURLOPT_VERBOSE, 1L);
    }

    const auto started = std::chrono::steady_clock::now();
    const CURLcode code = curl.easyPerform(handle.get());
    if (code != CURLE_OK) {
        const auto elapsed = std::chrono::steady_clock::now() - started;
        return {{}, failureText(curl, code, errorBuffer, reply, url, limits, elapsed)};
    }
    if (!reply.successful())
        return {{}, statusText(reply)};
    return {reply.body, {}};
}

} // namespace service
