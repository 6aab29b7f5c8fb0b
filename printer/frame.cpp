/*
 * Frames a command and appends the byte sum of the whole frame as hexadecimal text.
 */
#include "printer/frame.h"

namespace printer {

QByteArray checksumText(const QByteArray &bytes)
{
    quint64 sum = 0;
    for (const char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    // Example: a sum of 0x1A3 gives "01A3". Sums above 0xFFFF give five or more digits, never cut.
    return QByteArray::number(sum, 16).toUpper().rightJustified(4, '0');
}

QByteArray frameCommand(char sequence, const QByteArray &commandText)
{
    QByteArray frame;
    frame.reserve(commandText.size() + 8);
    frame.append(kStartOfFrame).append(sequence).append(commandText).append(kEndOfFrame);
    return frame + checksumText(frame);
}

} // namespace printer
