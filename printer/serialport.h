#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace printer {

// The serial line as the command channel sees it. The Qt SerialPort implementation
// drives real devices and pseudo-terminals; tests may supply a fake.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    // Port numbers are 1..20 (COM1..COM20). Throws core::Error while the port is open.
    virtual void setPortNumber(int portNumber) = 0;
    virtual int portNumber() const = 0;

    // Opens the device of the current port number at 9600 8N1, no flow control,
    // DTR and RTS off, exclusive. Throws core::Error when the device is missing,
    // busy, forbidden or cannot be configured, or when the port is already open.
    virtual void open() = 0;
    // Closes the port; does nothing when it is closed.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Queue bytes for sending and return at once. A port closed by the program sends
    // nothing and raises nothing; a port lost while open (device unplugged, far end
    // hung up) throws core::Error naming the device.
    virtual void write(const QByteArray &bytes) = 0;
    virtual void writeByte(char byte) = 0;

    // All bytes waiting, with received 0x00 bytes already dropped.
    virtual QByteArray readAvailable() = 0;

signals:
    // Bytes have arrived; emitted on the user-interface thread, in order.
    void dataArrived();
};

} // namespace printer
