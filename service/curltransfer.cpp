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
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter {
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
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

QString networkText(CURLcode code, const char *errorBuffer)
{
    // The code's text, then libcurl's own detail unless that already says it.
    const QString general = QString::fromUtf8(curl_easy_strerror(code));
    const QString detail = QString::fromUtf8(errorBuffer).trimmed();
    if (detail.isEmpty())
        return general;
    return detail.contains(general) ? detail : general + QStringLiteral(": ") + detail;
}

QString failureText(CURLcode code, const char *errorBuffer, const Reply &reply, const QByteArray &url,
                    const HttpLimits &limits, std::chrono::steady_clock::duration elapsed)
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
                .arg(host, seconds(limits.connect), networkText(code, errorBuffer));
        return QStringLiteral("The certification service at %1 did not complete its answer within %2 s (%3).")
            .arg(host, seconds(limits.total), networkText(code, errorBuffer));
    default:
        break;
    }
    return networkText(code, errorBuffer);
}

} // namespace

TransferOutcome runCurlGet(const QByteArray &url, const HttpLimits &limits)
{
    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle)
        return {{}, QStringLiteral("The HTTP library could not start a request.")};
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    for (const char *line : kRequestHeaders)
        headers.reset(curl_slist_append(headers.release(), line));

    Reply reply;
    reply.maxBody = limits.maxBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL *curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // runs off the main thread
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeaderLine);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reply);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBodyData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, onSocketCreated);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, &reply);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, &reply);
    if (lcWire().isDebugEnabled()) {
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, onDebugInfo);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    }

    const auto started = std::chrono::steady_clock::now();
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        return {{}, failureText(code, errorBuffer, reply, url, limits, std::chrono::steady_clock::now() - started)};
    }
    if (!reply.successful())
        return {{}, statusText(reply)};
    return {reply.body, {}};
}

} // namespace service
