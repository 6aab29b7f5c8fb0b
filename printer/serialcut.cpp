/*
 * Applies the same cut three times to a copy of the reply, then takes the serial as the first 10
 * bytes of the result.
 */
#include "printer/serialcut.h"

#include "printer/frame.h"

namespace printer {

namespace {

constexpr qsizetype kCutLength = 200;
constexpr int kCuts = 3;

QByteArray cutOnce(const QByteArray &buffer)
{
    const qsizetype separator = buffer.indexOf(kFieldSeparator);
    // A separator in the last byte leaves an empty buffer, and every later cut keeps it empty.
    return buffer.mid(separator + 1, kCutLength); // no separator: -1 + 1 = its own start
}

} // namespace

QByteArray cutToSerialField(const QByteArray &statusReply)
{
    QByteArray buffer = statusReply;
    for (int i = 0; i < kCuts; ++i)
        buffer = cutOnce(buffer);
    return buffer;
}

QByteArray serialNumberOf(const QByteArray &cutReply) { return cutReply.left(kSerialLength); }

} // namespace printer
