// The commands the last page sends on its own, judged by the emulator, which checks
// frames and the rate change's guard code with its own implementation.

#include "emulatorprocess.h"
#include "fakeserialport.h"

#include "core/clock.h"
#include "printer/commandchannel.h"
#include "printer/commands.h"
#include "printer/printeractions.h"
#include "printer/qtserialport.h"
#include "printer/replyrules.h"
#include "printer/serialcut.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Builds the whole stack on one emulator per test. Members are destroyed in reverse order, so
// actions, channel and port go before the emulator, and the temporary folder and the clock scale
// outlive them all.
class ActionsOnEmulator : public ::testing::Test {
protected:
    // Order matters here. The port needs the emulator's device path for COM1 in its settings, and
    // the channel and the actions hold references to the objects made before them. The port number
    // is set before open().
    void start(const QStringList &emulatorArguments)
    {
        emulator = std::make_unique<EmulatorProcess>(emulatorArguments);
        port = std::make_unique<printer::QtSerialPort>(portMapSettings(dir, {{1, emulator->devicePath()}}));
        channel = std::make_unique<printer::CommandChannel>(*port);
        actions = std::make_unique<printer::PrinterActions>(*channel);
        port->setPortNumber(1);
        port->open();
    }

    core::ScopedClockScale scale{0.01};
    QTemporaryDir dir;
    std::unique_ptr<EmulatorProcess> emulator;
    std::unique_ptr<printer::QtSerialPort> port;
    std::unique_ptr<printer::CommandChannel> channel;
    std::unique_ptr<printer::PrinterActions> actions;
};

} // namespace

TEST_F(ActionsOnEmulator, ZReportAndTextLineGoOutFramed)
{
    start({});
    // The status request is sent only to use up the first sequence number, so that the Z report's
    // frame can be compared with the one worked by hand in the rule tests.
    channel->EnviaComando(printer::commands::statusRequest()); // sequence 0x44
    actions->zReport();                                        // sequence 0x45
    EXPECT_TRUE(printer::passesFullTest(channel->reply()));
    actions->textLine("Hola");
    const QList<QByteArray> frames = emulator->eventBytes("FRAME");
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[1], QByteArray::fromHex("02 45 39 1C 5A 1C 54 03 30 31 36 39"));
    EXPECT_TRUE(frames[2].startsWith(QByteArray("\x02\x46I\x1CHola\x03")));
    EXPECT_TRUE(emulator->eventBytes("BADFRAME").isEmpty());
}

TEST_F(ActionsOnEmulator, RateChangeIsTakenOnlyWithTheGuardCodeOfItsDate)
{
    // The emulator checks guard codes against the date digits 3105. A June date yields other
    // digits and so another code, and a hand-made 0000 code fails too. Those refusals do not stop
    // the correct code from being taken afterwards.
    start({QStringLiteral("--date"), QStringLiteral("3105")});
    actions->changeRates("1200", "0800", "2200", QDate(2031, 5, 17));
    EXPECT_TRUE(printer::passesFullTest(channel->reply())) << channel->reply().toHex(' ').constData();
    actions->changeRates("1200", "0800", "2200", QDate(2031, 6, 1));
    EXPECT_FALSE(printer::passesFullTest(channel->reply()));
    channel->EnviaComando("r\x1C" "1200\x1C" "0800\x1C" "2200\x1C" "0000");
    EXPECT_FALSE(printer::passesFullTest(channel->reply()));
    actions->changeRates("1200", "0800", "2200", QDate(2031, 5, 17));
    EXPECT_TRUE(printer::passesFullTest(channel->reply()));
}

TEST_F(ActionsOnEmulator, ResetBurstLeavesTheBufferAndCollectsTheAnswer)
{
    start({});
    // The rate change leaves a complete reply in the buffer, so the test can check that reset
    // keeps it and appends the burst's answer after it.
    actions->changeRates("1200", "0800", "2200", QDate::currentDate());
    const QByteArray rateReply = channel->reply();
    ASSERT_TRUE(printer::passesFullTest(rateReply));

    QElapsedTimer timer;
    timer.start();
    actions->reset();
    // reset() blocks for at least 6912 ms nominal. toReal turns that into real time at the
    // fixture's scale of 0.01, about 69 real ms.
    EXPECT_GE(timer.nsecsElapsed(), core::Clock::toReal(6912ms).count());

    const QByteArray burst = printer::commands::resetBurst();
    EXPECT_EQ(emulator->eventBytes("RESET"), QList<QByteArray>{burst});
    EXPECT_TRUE(emulator->received().endsWith(burst)); // nothing else went out after the frame
    EXPECT_TRUE(channel->reply().startsWith(rateReply));
    EXPECT_GT(channel->reply().size(), rateReply.size());
    EXPECT_TRUE(printer::passesFullTest(channel->reply()));
}

TEST_F(ActionsOnEmulator, ChosenAttemptsAreRefused)
{
    start({QStringLiteral("--error-on"), QStringLiteral("q1,\\x90"), QStringLiteral("--error-attempts"),
           QStringLiteral("1")});
    struct Step {
        QByteArray command;
        bool accepted;
    };
    const Step steps[] = {
        {printer::commands::fiscalAddressLine(2, "Calle"), true},
        {printer::commands::fiscalAddressLine(1, "Calle"), false},
        {printer::commands::fiscalAddressLine(1, "Calle"), true}, // the retry passes
        {printer::commands::fiscalData("ACME", "RIF", "\x7F"), false},
        {printer::commands::fiscalData("ACME", "RIF", "\x7F"), true},
    };
    for (const Step &step : steps) {
        channel->EnviaComando(step.command);
        EXPECT_EQ(printer::passesFullTest(channel->reply()), step.accepted) << step.command.toHex(' ').constData();
    }
}

TEST(PrinterActions, ResetBurstIsNineteenSingleByteWritesWithoutTouchingTheChannel)
{
    // Runs without an emulator, with the fake port recording each write. The delivered reply ends
    // in 0x03, which makes the buffer complete before the burst.
    core::ScopedClockScale scale(0.001);
    FakeSerialPort port;
    printer::CommandChannel channel(port);
    printer::PrinterActions actions(channel);
    port.deliver("previous reply\x03");
    port.writes.clear();

    actions.reset();

    ASSERT_EQ(port.writes.size(), 19);
    // Nineteen writeByte calls, with the bytes rising by one from 0x07 to 0x19.
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(port.writes[i], QByteArray(1, char(0x07 + i)));
    EXPECT_EQ(channel.reply(), "previous reply\x03");
    EXPECT_TRUE(channel.respuestaCompleta());
    channel.EnviaComando(printer::commands::statusRequest());
    EXPECT_EQ(port.writes.last().at(1), 0x44); // the burst took no sequence number
}

TEST_F(ActionsOnEmulator, TheStatusReplyCarriesTheSerialChosenForEachRequest)
{
    // From the second request on, the emulator reports the changed serial. The first reply
    // therefore carries the first serial and the next two carry the second.
    start({QStringLiteral("--serial"), QStringLiteral("VBL0000001"), QStringLiteral("--serial-change"),
           QStringLiteral("2:EOB000000A")});
    QList<QByteArray> serials;
    for (int i = 0; i < 3; ++i) {
        channel->EnviaComando(printer::commands::statusRequest());
        serials.append(printer::serialNumberOf(printer::cutToSerialField(channel->reply())));
    }
    EXPECT_EQ(serials, (QList<QByteArray>{"VBL0000001", "EOB000000A", "EOB000000A"}));
}
