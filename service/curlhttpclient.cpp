#include "service/curlhttpclient.h"

#include "core/error.h"
#include "core/logging.h"
#include "core/wait.h"
#include "service/curltransfer.h"

#include <QThread>

#include <atomic>
#include <memory>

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

CurlHttpClient::CurlHttpClient(HttpLimits limits) : m_limits(limits) {}

QByteArray CurlHttpClient::get(const QByteArray &url)
{
    // Loaded here, on the main thread, before a worker thread uses it.
    const CurlLoad &curl = systemCurl();
    if (curl.failed()) {
        qCWarning(lcService) << curl.error;
        throw core::Error(curl.error);
    }
    const BusyScope busy(m_busyHook);

    TransferOutcome outcome;
    std::atomic<bool> finished = false;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        outcome = runCurlGet(curl.library, url, m_limits);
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
