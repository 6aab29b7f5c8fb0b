#pragma once

#include <QByteArray>

namespace printer {

inline constexpr qsizetype kSerialLength = 10;

// The serial cut of a status reply: three times, the buffer is replaced by at most
// 200 bytes following its first 0x1C (by its own first 200 bytes when it holds
// none). A well-formed reply is left beginning with its fourth field, the serial's.
// The port scan and the run's re-identification both put the result back into the
// reply buffer.
QByteArray cutToSerialField(const QByteArray &statusReply);

// The printer's serial: the first 10 bytes of a cut buffer.
QByteArray serialNumberOf(const QByteArray &cutReply);

} // namespace printer
