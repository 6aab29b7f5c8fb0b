#pragma once

#include "service/httpclient.h"
#include "service/httplimits.h"

#include <functional>
#include <utility>

namespace service {

// HttpClient on libcurl. The transfer runs on a worker thread while the calling
// thread waits in an event loop that keeps user input out, so the window keeps
// painting but takes no clicks until the answer or the failure is in.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits = HttpLimits{});

    // Called with true as a request starts and with false when it has ended, for
    // instance to show a busy cursor meanwhile.
    void setBusyHook(std::function<void(bool busy)> hook) { m_busyHook = std::move(hook); }

    QByteArray get(const QByteArray &url) override;

private:
    HttpLimits m_limits;
    std::function<void(bool busy)> m_busyHook;
};

} // namespace service
