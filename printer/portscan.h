#pragma once

#include <QByteArray>
#include <QString>

namespace printer {

class CommandChannel;

// What the port scan shows and asks of the window.
class ScanView {
public:
    virtual ~ScanView() = default;
    virtual void setPortLabel(const QString &text) = 0;      // lbport, repainted at once
    virtual void setSerialLabel(const QByteArray &serial) = 0; // lbserial
    virtual void setNextFlag(bool shown) = 0;
    virtual void setPrinterFound(bool found) = 0;           // impresoraEncontrada
    virtual void beep() = 0;
    virtual void showMessage(const QString &text) = 0;      // modal, returns when closed
    virtual void requestEnd() = 0;
};

// One complete scan of COM1..COM20 (the body of Timer1Timer).
class PortScan {
public:
    PortScan(CommandChannel &channel, ScanView &view) : m_channel(channel), m_view(view) {}
    void run();

private:
    CommandChannel &m_channel;
    ScanView &m_view;
};

} // namespace printer
