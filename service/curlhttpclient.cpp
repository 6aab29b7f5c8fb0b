#include "service/curlhttpclient.h"

#include "core/error.h"
#include "core/logging.h"
#include "core/wait.h"
#include "service/curltransfer.h"

#include <QThread>

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace service {

namespace {

// Tells the busy hook when a request starts and ends, failures included.
class BusyScope {
public:
    explicit BusyScope(const std::function<void(bool)> &hook) : m_hook(hook)
    {
        if (m_hook)
            m_hook(true);
    }
    ~BusyScope()
    {
        if (m_hook)
            m_hook(false);
    }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    const std::function<void(bool)> &m_hook;
};

} // namespace

CurlHttpClient::CurlHttpClient(HttpLimits limits) : m_limits(limits)
{
    // libcurl's global set-up must happen once before any worker thread uses it.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QByteArray CurlHttpClient::get(const QByteArray &url)
{
    const BusyScope busy(m_busyHook);

    TransferOutcome outcome;
    std::atomic<bool> finished = false;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        outcome = runCurlGet(url, m_limits);
        finished = true;
    }));
    worker->start();
    // libcurl's own limits end the transfer; a wait whose deadline passes first
    // simply waits again. The thread's finished signal arrives queued, after the flag.
    const core::Duration slice = m_limits.connect + m_limits.total;
    while (!finished) {
        core::Wait(slice).wakeOn(worker.get(), &QThread::finished).excludeUserInput().until([&] {
            return finished.load();
        });
    }
    worker->wait();

    if (outcome.failed()) {
        qCInfo(lcService) << "GET failed:" << outcome.error;
        throw core::Error(outcome.error);
    }
    qCDebug(lcService) << "GET answered with" << outcome.body.size() << "bytes";
    return outcome.body;
}

} // namespace service
