// libFuzzer target: the reply rules and the serial cut over any reply, and the
// command channel's receive handler over any split of the same bytes into receive
// events, against a fake port (no event loop: its signal reaches the handler
// directly). Each result is compared with a model written from the rules' wording.
#include "fuzz/invariant.h"
#include "printer/commandchannel.h"
#include "printer/replyrules.h"
#include "printer/serialcut.h"
#include "tests/printer/support/fakeserialport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string_view>

namespace {

using fuzz::require;

constexpr std::size_t kCutLength = 200;
constexpr std::size_t kShortestAcceptedReply = 10;
constexpr std::size_t kLongestReceiveEvent = 300; // some events span a whole cut
constexpr char kEndOfFrame = 0x03;

// The serial cut as worded: three times, keep at most 200 bytes after the first
// 0x1C, or the first 200 bytes when there is none.
std::string_view modelCut(std::string_view reply)
{
    for (int cut = 0; cut < 3; ++cut) {
        const std::size_t separator = reply.find('\x1C');
        reply = reply.substr(separator == std::string_view::npos ? 0 : separator + 1).substr(0, kCutLength);
    }
    return reply;
}

void checkRules(const QByteArray &reply)
{
    const std::string_view bytes(reply.constData(), static_cast<std::size_t>(reply.size()));
    const bool noError = bytes.find("ERROR") == std::string_view::npos;
    require(printer::passesErrorOnlyTest(reply) == noError, "the error-only test refuses exactly the replies with ERROR");
    require(printer::passesFullTest(reply) == (noError && bytes.size() >= kShortestAcceptedReply),
            "the full test also refuses replies of 9 bytes or fewer");

    const QByteArray cut = printer::cutToSerialField(reply);
    require(std::string_view(cut.constData(), static_cast<std::size_t>(cut.size())) == modelCut(bytes),
            "the serial cut keeps what three cuts at 0x1C leave");
    require(cut.size() <= static_cast<qsizetype>(kCutLength), "a cut buffer holds at most 200 bytes");
    require(printer::serialNumberOf(cut) == cut.left(printer::kSerialLength), "the serial is the cut's first 10 bytes");
}

// Feeds the input as receive events of random sizes, now and then replacing the
// buffer by its serial cut as the scan does, and follows the buffer and the flag.
// Inputs stay far below the channel's 1 MiB reply limit, which is not modelled.
void checkChannel(FuzzedDataProvider &input)
{
    FakeSerialPort port;
    printer::CommandChannel channel(port);
    int changesSeen = 0;
    QObject::connect(&channel, &printer::CommandChannel::replyChanged, [&](const QByteArray &reply) {
        require(reply == channel.reply(), "the window is shown the whole reply buffer");
        ++changesSeen;
    });

    QByteArray expected;
    bool expectedComplete = false;
    int expectedChanges = 0;
    while (input.remaining_bytes() > 0) {
        if (input.ConsumeIntegralInRange(0, 15) == 0) {
            expected = printer::cutToSerialField(expected);
            channel.setReply(expected);
            ++expectedChanges;
        } else {
            const auto length = input.ConsumeIntegralInRange<std::size_t>(0, kLongestReceiveEvent);
            const std::string bytes = input.ConsumeBytesAsString(length);
            const QByteArray received(bytes.data(), static_cast<qsizetype>(bytes.size()));
            // The real port drops 0x00 as it reads.
            const QByteArray kept = QByteArray(received).replace('\0', QByteArray());
            port.deliver(kept);
            if (!kept.isEmpty()) {
                expected += kept;
                expectedComplete = expectedComplete || expected.contains(kEndOfFrame);
                ++expectedChanges;
            }
        }
        require(channel.reply() == expected, "every received byte but 0x00 is appended in order");
        require(channel.respuestaCompleta() == expectedComplete,
                "respuestaCompleta turns true once the buffer holds 0x03 after a receive, and stays so");
        require(changesSeen == expectedChanges, "each change of the buffer is announced once");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkRules(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    FuzzedDataProvider input(data, size);
    checkChannel(input);
    return 0;
}
