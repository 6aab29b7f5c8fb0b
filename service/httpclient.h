#pragma once

#include <QByteArray>

namespace service {

// One HTTP GET. Returns the body of a 2xx answer; throws core::Error with the status
// code and reason phrase for any other final status, and with the network's own
// text for a connection failure or a time limit.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual QByteArray get(const QByteArray &url) = 0;
};

} // namespace service
