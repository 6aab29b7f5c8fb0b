#pragma once

#include "core/settings.h"
#include "printer/serialport.h"

#include <QSerialPort>

namespace printer {

// SerialPort on Qt SerialPort. COMn is mapped to a device by the settings.
//
// A device that goes away while open (adapter unplugged, pseudo-terminal hung up)
// makes Qt report a read error on every event-loop turn until the port is closed, so
// such an error closes the port at once and marks it lost; writes then fail with a
// message naming the device, until the program closes or reopens the port.
class QtSerialPort : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(const core::Settings &settings, QObject *parent = nullptr);
    ~QtSerialPort() override;

    void setPortNumber(int portNumber) override;
    int portNumber() const override { return m_portNumber; }

    void open() override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen(); }

    void write(const QByteArray &bytes) override;
    void writeByte(char byte) override;

    QByteArray readAvailable() override;

private:
    QString portName() const; // "COMn"
    QString describe() const; // "COMn (device)"
    void configure();
    void holdLineInactive();
    void onError(QSerialPort::SerialPortError error);
    [[noreturn]] void failToOpen(const QString &device, QSerialPort::SerialPortError error);

    core::Settings m_settings;
    QSerialPort m_port;
    int m_portNumber = core::Settings::kFirstPort;
    QString m_device; // as opened: symbolic links resolved
    bool m_lost = false;
};

} // namespace printer
