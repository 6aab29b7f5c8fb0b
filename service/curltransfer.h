#pragma once

#include "service/curllibrary.h"
#include "service/httplimits.h"

#include <QByteArray>
#include <QString>

namespace service {

// The end of one GET: the body of a 2xx answer, or the text of its failure.
struct TransferOutcome {
    QByteArray body;
    QString error;
    bool failed() const { return !error.isEmpty(); }
};

// Runs one GET with libcurl to its end on the calling thread, with the request line
// and headers the certification service has always received. Safe to run on any
// thread once the library is loaded; reports every failure in the outcome instead of
// throwing.
TransferOutcome runCurlGet(const CurlLibrary &curl, const QByteArray &url, const HttpLimits &limits);

} // namespace service
