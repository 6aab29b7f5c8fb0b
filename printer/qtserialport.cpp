#include "printer/qtserialport.h"

#include "core/error.h"
#include "core/logging.h"

#include <QFileInfo>

namespace printer {

namespace {
constexpr qint32 kBaudRate = QSerialPort::Baud9600;
}

QtSerialPort::QtSerialPort(const core::Settings &settings, QObject *parent) : SerialPort(parent), m_settings(settings)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::dataArrived);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
}

QtSerialPort::~QtSerialPort() { close(); }

QString QtSerialPort::portName() const { return QStringLiteral("COM%1").arg(m_portNumber); }

QString QtSerialPort::describe() const
{
    const QString device = m_device.isEmpty() ? m_settings.portDevice(m_portNumber) : m_device;
    return device == portName() ? device : QStringLiteral("%1 (%2)").arg(portName(), device);
}

void QtSerialPort::setPortNumber(int portNumber)
{
    if (isOpen())
        throw core::Error(QStringLiteral("The port number cannot change while %1 is open.").arg(describe()));
    if (portNumber < core::Settings::kFirstPort || portNumber > core::Settings::kLastPort)
        throw core::Error(QStringLiteral("There is no serial port COM%1; the ports are COM%2 to COM%3.")
                              .arg(portNumber)
                              .arg(core::Settings::kFirstPort)
                              .arg(core::Settings::kLastPort));
    m_portNumber = portNumber;
    m_device.clear();
}

void QtSerialPort::open()
{
    if (isOpen())
        throw core::Error(QStringLiteral("%1 is already open.").arg(describe()));

    // Qt's lock file is named after the path text, so two links to one device would
    // not exclude each other: open the device under its real name.
    const QString configured = m_settings.portDevice(m_portNumber);
    const QString canonical = QFileInfo(configured).canonicalFilePath();
    m_device = canonical.isEmpty() ? configured : canonical;
    m_lost = false;

    configure();
    if (!m_port.open(QIODevice::ReadWrite))
        failToOpen(m_device, m_port.error());
    holdLineInactive();
    qCInfo(lcPrinter) << "opened" << describe();
}

void QtSerialPort::configure()
{
    // Applied by Qt when the port opens; a device that refuses them fails to open.
    m_port.setPortName(m_device);
    m_port.setBaudRate(kBaudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
}

void QtSerialPort::holdLineInactive()
{
    // A pseudo-terminal has no modem lines and refuses this with an unsupported-
    // operation error; the line works all the same, so the refusal is only logged.
    m_port.setDataTerminalReady(false);
    m_port.setRequestToSend(false);
    m_port.clearError();
}

void QtSerialPort::failToOpen(const QString &device, QSerialPort::SerialPortError error)
{
    QString reason;
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        reason = QStringLiteral("the device does not exist");
        break;
    case QSerialPort::PermissionError:
#ifdef Q_OS_WIN
        reason = QStringLiteral("it is in use by another program");
#else
        // Qt reports a device held by another program (its lock file) the same way
        // as a forbidden one; only the device's own permissions tell them apart.
        if (QFileInfo(device).isReadable() && QFileInfo(device).isWritable())
            reason = QStringLiteral("it is in use by another program");
        else
            reason = QStringLiteral("permission denied (is the user in the dialout group?)");
#endif
        break;
    default:
        // A directory or an ordinary file in the port map is no serial device; Qt
        // only says that an ioctl failed.
        reason = QFileInfo(device).isDir() || QFileInfo(device).isFile() ? QStringLiteral("it is not a serial device")
                                                                           : m_port.errorString();
        break;
    }
    const QString text = QStringLiteral("%1 cannot be opened: %2.").arg(describe(), reason);
    qCInfo(lcPrinter).noquote() << text;
    m_port.clearError();
    throw core::Error(text);
}

void QtSerialPort::close()
{
    m_lost = false;
    if (!m_port.isOpen())
        return;
    m_port.close();
    qCInfo(lcPrinter) << "closed" << describe();
}

void QtSerialPort::write(const QByteArray &bytes)
{
    if (m_lost)
        throw core::Error(QStringLiteral("The connection to the printer on %1 was lost: the device was "
                                         "unplugged, switched off or closed by the other end.")
                              .arg(describe()));
    if (!m_port.isOpen())
        return;
    qCDebug(lcWire).noquote() << portName() << "out" << bytes.toHex(' ');
    m_port.write(bytes);
}

void QtSerialPort::writeByte(char byte) { write(QByteArray(1, byte)); }

QByteArray QtSerialPort::readAvailable()
{
    QByteArray bytes = m_port.readAll();
    if (bytes.isEmpty())
        return bytes;
    qCDebug(lcWire).noquote() << portName() << "in" << bytes.toHex(' ');
    bytes.removeIf([](char byte) { return byte == '\0'; });
    return bytes;
}

void QtSerialPort::onError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::NoError:
        return;
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
        // The far end is gone and Qt would report it again on every event-loop turn
        // for as long as the port stays open.
        if (!m_port.isOpen())
            return;
        qCWarning(lcPrinter).noquote() << describe() << "lost, Qt reported" << error << m_port.errorString();
        m_port.close();
        m_lost = true;
        return;
    default:
        qCDebug(lcPrinter).noquote() << describe() << "reported" << m_port.errorString() << "(ignored)";
        return;
    }
}

} // namespace printer
