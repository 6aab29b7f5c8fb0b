// The port scan over COM1..COM20 with emulators on some ports and nothing on the rest.

#include "emulatorprocess.h"

#include "core/clock.h"
#include "printer/commandchannel.h"
#include "printer/portscan.h"
#include "printer/qtserialport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Records what the scan shows, in order.
class RecordingScanView : public printer::ScanView {
public:
    // Each call is appended to its list, so tests can compare the whole sequence the scan showed.
    void setPortLabel(const QString &text) override { portLabels.append(text); }
    void setSerialLabel(const QByteArray &serial) override { serialLabels.append(serial); }
    void setNextFlag(bool shown) override { nextFlags.append(shown); }
    void setPrinterFound(bool found) override { printerFound.append(found); }
    void beep() override { ++beeps; }
    void showMessage(const QString &text) override { messages.append(text); }
    void requestEnd() override { endRequested = true; }

    QStringList portLabels;
    QList<QByteArray> serialLabels;
    QList<bool> nextFlags;
    QList<bool> printerFound;
    int beeps = 0;
    QStringList messages;
    bool endRequested = false;
};

// Labels the scan shows while probing COM numbers from to to inclusive; probed(1, 3) gives three
// labels.
QStringList probed(int from, int to)
{
    QStringList labels;
    for (int n = from; n <= to; ++n)
        labels.append(QStringLiteral("Evaluando COM%1").arg(n));
    return labels;
}

// Member order keeps the clock scale, the folder and the view alive until channel and port are
// destroyed.
class Scan : public ::testing::Test {
protected:
    // Runs one scan with the given devices on their COM numbers.
    void scan(const QMap<int, QString> &devices)
    {
        // Ports left out of devices name absent devices, so the scan can find only the emulators
        // given. The channel built here is the one the test inspects after run().
        port = std::make_unique<printer::QtSerialPort>(portMapSettings(dir, devices));
        channel = std::make_unique<printer::CommandChannel>(*port);
        printer::PortScan(*channel, view).run();
    }

    core::ScopedClockScale scale{0.01};
    QTemporaryDir dir;
    RecordingScanView view;
    std::unique_ptr<printer::QtSerialPort> port;
    std::unique_ptr<printer::CommandChannel> channel;
};

} // namespace

TEST_F(Scan, FindsThePrinterOnCom3AfterTwoMissingPorts)
{
    EmulatorProcess printerOn3({QStringLiteral("--serial"), QStringLiteral("VBL0000003")});
    scan({{3, printerOn3.devicePath()}});

    // The port label is cleared first, then shows each port probed up to the hit, then the bare
    // name of the port where the printer answered.
    EXPECT_EQ(view.portLabels, QStringList{QString()} + probed(1, 3) + QStringList{QStringLiteral("COM3")});
    EXPECT_EQ(view.serialLabels, (QList<QByteArray>{QByteArray(), "VBL0000003"}));
    EXPECT_EQ(view.nextFlags, (QList<bool>{false, true}));
    EXPECT_EQ(view.printerFound, (QList<bool>{false, true}));
    EXPECT_EQ(view.beeps, 1);
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_FALSE(view.endRequested);
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(port->portNumber(), 3);
    EXPECT_TRUE(channel->reply().startsWith("VBL0000003\x1C")); // the buffer from the fourth field on
}

TEST_F(Scan, ASilentDeviceIsSkippedAfterItsWaits)
{
    EmulatorProcess silentOn1({QStringLiteral("--silent")});
    EmulatorProcess printerOn2({QStringLiteral("--serial"), QStringLiteral("VBL0000002")});
    scan({{1, silentOn1.devicePath()}, {2, printerOn2.devicePath()}});

    // The silent port still gets its one status frame; the scan waits out the reply and moves on
    // to COM2 without resending.
    EXPECT_EQ(silentOn1.eventBytes("FRAME").size(), 1);
    EXPECT_EQ(view.portLabels.last(), QStringLiteral("COM2"));
    EXPECT_EQ(view.serialLabels.last(), "VBL0000002");
    EXPECT_EQ(view.beeps, 1);
}

TEST_F(Scan, TheLowerOfTwoPrintersWins)
{
    EmulatorProcess printerOn2({QStringLiteral("--serial"), QStringLiteral("VBL0000002")});
    EmulatorProcess printerOn5({QStringLiteral("--serial"), QStringLiteral("VBL0000005")});
    scan({{2, printerOn2.devicePath()}, {5, printerOn5.devicePath()}});

    EXPECT_EQ(view.portLabels.last(), QStringLiteral("COM2"));
    EXPECT_EQ(view.serialLabels.last(), "VBL0000002");
    // The scan stops at the first printer, so COM5's emulator never read a byte.
    EXPECT_TRUE(printerOn5.received().isEmpty());
}

TEST_F(Scan, NoPrinterAnywhereTellsTheOperatorThenAsksToEnd)
{
    scan({});
    // All twenty ports are probed before the operator is told. The flags stay at their initial
    // false, and there is no beep.
    EXPECT_EQ(view.portLabels, QStringList{QString()} + probed(1, 20));
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("IMPRESORA NO ENCONTRADA")});
    EXPECT_TRUE(view.endRequested);
    EXPECT_EQ(view.nextFlags, QList<bool>{false});
    EXPECT_EQ(view.printerFound, QList<bool>{false});
    EXPECT_EQ(view.beeps, 0);
}

TEST_F(Scan, AReplyWithTwoSeparatorsGivesTheStartOfItsThirdField)
{
    EmulatorProcess printerOn1({QStringLiteral("--short-status"), QStringLiteral("--serial"), QStringLiteral("SHORT")});
    scan({{1, printerOn1.devicePath()}});
    // The third field is the five bytes "SHORT", then the 0x03 and the checksum.
    const QByteArray serial = view.serialLabels.last();
    // Five bytes of SHORT, the 0x03 and four checksum bytes make exactly the ten that the serial
    // label takes.
    EXPECT_EQ(serial.left(6), "SHORT\x03");
    EXPECT_EQ(serial.size(), 10);
}

TEST_F(Scan, ScanningAgainStartsFromCom1AndClosesThePortFirst)
{
    EmulatorProcess printerOn1({QStringLiteral("--serial"), QStringLiteral("VBL0000001")});
    scan({{1, printerOn1.devicePath()}});
    ASSERT_TRUE(port->isOpen());
    // A fresh recorder, so only the second run's calls are compared.
    view = RecordingScanView();
    printer::PortScan(*channel, view).run(); // the same port object, reopened on COM1
    EXPECT_EQ(view.portLabels, (QStringList{QString(), QStringLiteral("Evaluando COM1"), QStringLiteral("COM1")}));
    EXPECT_EQ(view.serialLabels.last(), "VBL0000001");
    // One frame per run: the second scan probed COM1 again on the same emulator.
    EXPECT_EQ(printerOn1.eventBytes("FRAME").size(), 2);
}
