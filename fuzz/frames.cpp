// libFuzzer target: the command frame for any sequence byte and command text. The
// frame is checked piece by piece and its checksum parsed back, so a wrong sum, a
// lower-case digit or a missing zero pad shows as a broken rule.
#include "fuzz/invariant.h"
#include "printer/frame.h"

#include <cstdint>

namespace {

constexpr qsizetype kShortestChecksum = 4;

bool isUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    using fuzz::require;
    const char sequence = static_cast<char>(data[0]);
    const QByteArray text(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const QByteArray frame = printer::frameCommand(sequence, text);

    const qsizetype n = text.size();
    require(frame.size() >= n + 3 + kShortestChecksum, "the frame holds 0x02, the sequence, the text, 0x03 and 4 digits");
    require(frame.at(0) == 0x02, "the frame starts with 0x02");
    require(frame.at(1) == sequence, "the second byte is the sequence byte");
    require(frame.mid(2, n) == text, "the command text follows unchanged");
    require(frame.at(2 + n) == 0x03, "0x03 follows the text");

    std::uint64_t sum = 0;
    for (qsizetype i = 0; i < n + 3; ++i)
        sum += static_cast<unsigned char>(frame.at(i));

    const QByteArray checksum = frame.mid(n + 3);
    for (const char c : checksum)
        require(isUpperHexDigit(c), "the checksum is upper-case hexadecimal digits only");
    require(checksum.size() == kShortestChecksum || checksum.at(0) != '0',
            "the checksum is zero-padded to four digits and no further");
    bool parsed = false;
    require(checksum.toULongLong(&parsed, 16) == sum && parsed, "the checksum parses back to the plain byte sum");
    require(printer::checksumText(frame.left(n + 3)) == checksum, "the trailer is the checksum of the frame so far");
    return 0;
}
