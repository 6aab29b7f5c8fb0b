/*
 * Implements the serial port interface in memory. Each write or writeByte call becomes its own
 * entry in writes. deliver() queues bytes and emits dataArrived, so the listener's readAvailable()
 * takes the whole pending buffer at once and leaves it empty.
 */
#pragma once

#include "printer/serialport.h"

#include <QList>

#include <utility>

// A serial port in memory: records every write call and hands the channel whatever
// the test delivers.
class FakeSerialPort : public printer::SerialPort {
public:
    void setPortNumber(int portNumber) override { m_portNumber = portNumber; }
    int portNumber() const override { return m_portNumber; }
    void open() override { m_open = true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void write(const QByteArray &bytes) override { writes.append(bytes); }
    void writeByte(char byte) override { writes.append(QByteArray(1, byte)); }
    QByteArray readAvailable() override { return std::exchange(m_pending, {}); }

    void deliver(const QByteArray &bytes)
    {
        m_pending += bytes;
        emit dataArrived();
    }

    QList<QByteArray> writes;

private:
    int m_portNumber = 1;
    bool m_open = false;
    QByteArray m_pending;
};
