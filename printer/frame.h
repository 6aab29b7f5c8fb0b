#pragma once

#include <QByteArray>

namespace printer {

// Bytes with a fixed role on the line.
inline constexpr char kStartOfFrame = 0x02;
inline constexpr char kEndOfFrame = 0x03;
inline constexpr char kFieldSeparator = 0x1C;

// The frame's trailer: the plain (unreduced) sum of every byte, as at least four
// upper-case hexadecimal digits.
QByteArray checksumText(const QByteArray &bytes);

// 0x02, the sequence byte, the command text, 0x03, then the checksum of all of those.
QByteArray frameCommand(char sequence, const QByteArray &commandText);

} // namespace printer
