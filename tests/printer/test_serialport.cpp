// The Qt serial port on pseudo-terminals: opening, refusals and their texts.

#include "emulatorprocess.h"

#include "core/error.h"
#include "printer/qtserialport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the text of the core::Error that open() throws, or (opened) when the port opens.
QString openError(printer::SerialPort &port)
{
    try {
        port.open();
    } catch (const core::Error &error) {
        return error.text();
    }
    return QStringLiteral("(opened)");
}

} // namespace

TEST(QtSerialPort, OpensAPseudoTerminalAndRefusesWhatItCannotOpen)
{
    QTemporaryDir dir;
    EmulatorProcess emulator;
    const QString link = dir.filePath(QStringLiteral("printer-link"));
    ASSERT_TRUE(QFile::link(emulator.devicePath(), link));
    // COM2 is the emulator's terminal and COM3 a symbolic link to it. COM1 is left to a device
    // that does not exist in the folder.
    const core::Settings settings = portMapSettings(dir, {{2, emulator.devicePath()}, {3, link}});

    printer::QtSerialPort first(settings);
    printer::QtSerialPort second(settings);

    const QString missing = openError(first);
    EXPECT_TRUE(missing.contains(QLatin1String("COM1"))) << missing.toStdString();
    EXPECT_TRUE(missing.contains(dir.filePath(QStringLiteral("absent-tty1")))) << missing.toStdString();
    EXPECT_TRUE(missing.contains(QLatin1String("does not exist"))) << missing.toStdString();
    EXPECT_FALSE(first.isOpen());

    // A terminal has no modem lines to hold inactive; it opens all the same.
    first.setPortNumber(2);
    EXPECT_EQ(openError(first), QStringLiteral("(opened)"));
    EXPECT_TRUE(first.isOpen());
    // Opening an open port is refused, and so is changing its number while it is open.
    EXPECT_THROW(first.open(), core::Error);
    EXPECT_THROW(first.setPortNumber(3), core::Error);

    // The same device under another name is still the same device.
    second.setPortNumber(3);
    // The second port object is refused while the first holds the device, even though it reaches
    // the device through the link.
    const QString busy = openError(second);
    EXPECT_TRUE(busy.contains(QLatin1String("in use"))) << busy.toStdString();
    EXPECT_TRUE(busy.contains(QLatin1String("COM3"))) << busy.toStdString();

    first.close();
    first.close(); // closing a closed port does nothing
    // Once the first port closes, the device is free for the second.
    EXPECT_EQ(openError(second), QStringLiteral("(opened)"));
}

TEST(QtSerialPort, WritingOnAClosedPortSendsNothingAndRaisesNothing)
{
    QTemporaryDir dir;
    EmulatorProcess emulator;
    printer::QtSerialPort port(portMapSettings(dir, {{1, emulator.devicePath()}}));
    // The port was never opened, so both write calls must return quietly and the emulator reads
    // nothing.
    EXPECT_NO_THROW(port.write("\x02" "D\x80\x03" "00C9"));
    EXPECT_NO_THROW(port.writeByte(0x07));
    EXPECT_TRUE(emulator.received().isEmpty());
}

TEST(QtSerialPort, PortNumbersOutsideOneToTwentyAreRefused)
{
    QTemporaryDir dir;
    printer::QtSerialPort port(portMapSettings(dir, {}));
    // Valid numbers run from 1 to 20: both neighbours are refused, and 20 is kept.
    EXPECT_THROW(port.setPortNumber(0), core::Error);
    EXPECT_THROW(port.setPortNumber(21), core::Error);
    EXPECT_NO_THROW(port.setPortNumber(20));
    EXPECT_EQ(port.portNumber(), 20);
}
