// The command channel against the printer emulator on a pseudo-terminal, at a shrunken
// clock: 30 s + 4 s per unanswered command become a few hundred milliseconds.

#include "emulatorprocess.h"
#include "fakeserialport.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/wait.h"
#include "printer/commandchannel.h"
#include "printer/commands.h"
#include "printer/qtserialport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <time.h>

using namespace std::chrono_literals;

namespace {

// Nominal durations in real milliseconds at the current scale.
qint64 realMs(core::Duration nominal)
{
    // Truncates to whole milliseconds; at scale 0.01, 4000 ms nominal becomes 40 real ms.
    return std::chrono::duration_cast<std::chrono::milliseconds>(core::Clock::toReal(nominal)).count();
}

// CPU time used by this process in microseconds: seconds times a million plus nanoseconds divided
// by a thousand.
qint64 processCpuMicroseconds()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1'000'000 + used.tv_nsec / 1'000;
}

// One emulator on COM1, the port opened on it, and the channel.
class ChannelOnEmulator : public ::testing::Test {
protected:
    void start(const QStringList &emulatorArguments)
    {
        // Channel and port go first because each refers to the one made before it. A test that
        // calls start() again in a loop thus closes the old port before its emulator is replaced.
        channel.reset();
        port.reset();
        emulator = std::make_unique<EmulatorProcess>(emulatorArguments);
        port = std::make_unique<printer::QtSerialPort>(portMapSettings(dir, {{1, emulator->devicePath()}}));
        channel = std::make_unique<printer::CommandChannel>(*port);
        port->setPortNumber(1);
        port->open();
    }

    // Sends a command and returns how long the call took, in real milliseconds.
    qint64 timedCommand(const QByteArray &commandText)
    {
        QElapsedTimer timer;
        timer.start();
        channel->EnviaComando(commandText);
        return timer.elapsed();
    }

    // Every byte the emulator transmitted, across all its TX events, in order.
    QByteArray answers() const { return emulator->eventBytes("TX").join(); }

    QTemporaryDir dir;
    std::unique_ptr<EmulatorProcess> emulator;
    std::unique_ptr<printer::QtSerialPort> port;
    std::unique_ptr<printer::CommandChannel> channel;
};

} // namespace

TEST_F(ChannelOnEmulator, SendsTheFrameAndCollectsTheReply)
{
    core::ScopedClockScale scale(0.01);
    start({QStringLiteral("--serial"), QStringLiteral("ABC1234567")});
    QSignalSpy changes(channel.get(), &printer::CommandChannel::replyChanged);

    // The status request is the first command, so its frame carries the first sequence number and
    // is the only FRAME event logged.
    const qint64 elapsed = timedCommand(printer::commands::statusRequest());

    EXPECT_EQ(emulator->eventBytes("FRAME"), QList<QByteArray>{QByteArray::fromHex("02 44 80 03 30 30 43 39")});
    EXPECT_TRUE(channel->respuestaCompleta());
    EXPECT_EQ(channel->reply(), answers());
    EXPECT_TRUE(channel->reply().contains("\x1C" "ABC1234567\x1C"));
    EXPECT_GE(elapsed, realMs(4000ms)); // the trailing wait never ends early
    // replyChanged fires at least twice: once when the command clears the buffer and again as the
    // reply arrives.
    ASSERT_GE(changes.size(), 2);
    EXPECT_EQ(changes.first().first().toByteArray(), QByteArray()); // cleared first
    EXPECT_EQ(changes.last().first().toByteArray(), channel->reply());
}

TEST_F(ChannelOnEmulator, UnfinishedRepliesHoldTheCallerForThirtyFourSeconds)
{
    struct Case {
        const char *fault;
        bool bytesArrive;
    };
    // Each case starts a fresh emulator under its own scale. --silent sends nothing and --no-etx
    // sends bytes without the end byte. Either way the call waits the full 30 s plus 4 s nominal,
    // 340 real ms here.
    for (const Case &c : {Case{"--silent", false}, Case{"--no-etx", true}}) {
        core::ScopedClockScale scale(0.01);
        start({QString::fromLatin1(c.fault)});
        const qint64 elapsed = timedCommand(printer::commands::statusRequest());
        EXPECT_FALSE(channel->respuestaCompleta()) << c.fault;
        EXPECT_EQ(!channel->reply().isEmpty(), c.bytesArrive) << c.fault;
        EXPECT_GE(elapsed, realMs(34'000ms)) << c.fault;
    }
}

TEST_F(ChannelOnEmulator, ALateReplyEndsTheFirstWaitWhenItsEndArrives)
{
    core::ScopedClockScale scale(0.02);
    // At scale 0.02 the 10 s nominal delay is 200 real ms, and that real value is passed to the
    // emulator. The call must take at least that plus the 80 ms trailing wait, but less than the
    // 680 ms of an unanswered command.
    const qint64 delayMs = realMs(10'000ms);
    start({QStringLiteral("--delay"), QString::number(delayMs)});
    const qint64 elapsed = timedCommand(printer::commands::statusRequest());
    EXPECT_TRUE(channel->respuestaCompleta());
    EXPECT_GE(elapsed, delayMs + realMs(4000ms));
    EXPECT_LT(elapsed, realMs(34'000ms));
}

TEST_F(ChannelOnEmulator, RepliesInPiecesAndWithNulBytesArriveWhole)
{
    for (const QStringList &fault : {QStringList{QStringLiteral("--byte-at-a-time")},
                                     QStringList{QStringLiteral("--nul-flood"), QStringLiteral("3")}}) {
        core::ScopedClockScale scale(0.01);
        start(fault);
        timedCommand(printer::commands::zReport());
        QByteArray sent = answers();
        // NUL bytes appear in the emulator's output only under --nul-flood. The reply must equal
        // that output with them removed, and delivery one byte at a time must still give one whole
        // reply.
        EXPECT_EQ(sent.count('\0') > 0, fault.contains(QStringLiteral("--nul-flood")));
        sent.removeIf([](char byte) { return byte == '\0'; });
        EXPECT_TRUE(channel->respuestaCompleta()) << fault.join(' ').toStdString();
        EXPECT_EQ(channel->reply(), sent) << fault.join(' ').toStdString();
        EXPECT_FALSE(channel->reply().contains('\0'));
    }
}

TEST_F(ChannelOnEmulator, BytesAfterTheCallAreAppendedUntilTheNextCommand)
{
    core::ScopedClockScale scale(0.01);
    // --tail-after makes the emulator send TAIL after its reply, once the call has already
    // returned with a complete buffer.
    start({QStringLiteral("--tail-after"), QStringLiteral("150")});
    timedCommand(printer::commands::statusRequest());
    const QByteArray reply = channel->reply();
    ASSERT_TRUE(channel->respuestaCompleta());

    // Waits up to 100 s nominal, re-checking each time replyGrew is emitted, until the late bytes
    // arrive.
    core::Wait(100'000ms).wakeOn(channel.get(), &printer::CommandChannel::replyGrew).until([&] {
        return channel->reply().endsWith("TAIL");
    });
    EXPECT_EQ(channel->reply(), reply + "TAIL");

    // The next command clears the buffer, so its reply starts at its own 0x02 with no trace of the
    // tail.
    timedCommand(printer::commands::zReport());
    EXPECT_TRUE(channel->reply().startsWith('\x02'));
    EXPECT_FALSE(channel->reply().contains("TAIL"));
}

TEST_F(ChannelOnEmulator, APrinterHangingUpMidCommandClosesThePortWithoutSpinning)
{
    core::ScopedClockScale scale(0.01);
    // The emulator answers one command, then hangs up on the second.
    start({QStringLiteral("--hangup-after"), QStringLiteral("1")});
    timedCommand(printer::commands::statusRequest());
    ASSERT_TRUE(channel->respuestaCompleta());

    timedCommand(printer::commands::zReport()); // the emulator hangs up on this one
    EXPECT_TRUE(emulator->waitForExit(5000));
    EXPECT_FALSE(channel->respuestaCompleta());
    EXPECT_FALSE(port->isOpen());

    // A port left open on a hung-up terminal makes Qt report errors without pause.
    const qint64 cpuBefore = processCpuMicroseconds();
    QElapsedTimer wall;
    wall.start();
    core::sleepFor(30'000ms);
    EXPECT_LT(processCpuMicroseconds() - cpuBefore, wall.nsecsElapsed() / 1000 / 2);

    try {
        channel->EnviaComando(printer::commands::statusRequest());
        ADD_FAILURE() << "a write on a lost port must fail";
    } catch (const core::Error &error) {
        // The error names both the COM number and the device path it maps to.
        EXPECT_TRUE(error.text().contains(QLatin1String("COM1"))) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(emulator->devicePath())) << error.text().toStdString();
    }
    port->close(); // closed by the program: silent again
    EXPECT_NO_THROW(port->write("x"));
}

TEST(CommandChannel, WaitForReplyEndEndsAtTheEndByteOrTheDeadline)
{
    core::ScopedClockScale scale(0.01);
    FakeSerialPort port;
    printer::CommandChannel channel(port);
    // Nothing has arrived, so the wait runs to its deadline, about 60 real ms at this scale, and
    // reports false.
    EXPECT_FALSE(channel.waitForReplyEnd(6048ms));

    // The reply comes in two pieces, 10 and 20 real ms later. The wait ends when the piece holding
    // 0x03 arrives, and the checksum bytes delivered with it are kept.
    QTimer::singleShot(10, &port, [&] { port.deliver("\x02S\x1C"); });
    QTimer::singleShot(20, &port, [&] { port.deliver("serial\x03" "01AB"); });
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(channel.waitForReplyEnd(100'000ms));
    EXPECT_LT(timer.elapsed(), realMs(100'000ms));
    EXPECT_EQ(channel.reply(), "\x02S\x1C" "serial\x03" "01AB");
    EXPECT_TRUE(channel.waitForReplyEnd(100'000ms)); // already complete: at once
}

TEST(CommandChannel, AReplyThatNeverEndsIsKeptToOneMebibyte)
{
    FakeSerialPort port;
    printer::CommandChannel channel(port);
    // Two 600 KiB pieces total 1200 KiB. The buffer keeps the first 1024 KiB and drops the rest,
    // the end byte included.
    const QByteArray chunk(600 * 1024, 'x');
    port.deliver(chunk);
    port.deliver(chunk);
    port.deliver("\x03");
    EXPECT_EQ(channel.reply().size(), 1024 * 1024);
    EXPECT_FALSE(channel.respuestaCompleta()); // the end byte was dropped with the excess
}

TEST(CommandChannel, AReplacedBufferKeepsTheFlagAndGrowsFromItsNewContent)
{
    FakeSerialPort port;
    printer::CommandChannel channel(port);
    port.deliver("a\x1C" "b\x1C" "c\x1C" "SERIAL0001\x03" "0000");
    ASSERT_TRUE(channel.respuestaCompleta());
    // setReply swaps the content but not the completion flag, and later bytes are appended to the
    // swapped content.
    channel.setReply("SERIAL0001");
    EXPECT_TRUE(channel.respuestaCompleta());
    port.deliver("+");
    EXPECT_EQ(channel.reply(), "SERIAL0001+");
}
