#pragma once

#include <QByteArray>
#include <QDate>

namespace printer {

class CommandChannel;

// The four commands the last page sends on its own (Z report, rate change, reset
// burst, text line). The window's buttons and the fiscalization run both call these.
class PrinterActions {
public:
    explicit PrinterActions(CommandChannel &channel) : m_channel(channel) {}

    void zReport();                                   // btrepzClick
    void changeRates(const QByteArray &rate1, const QByteArray &rate2, const QByteArray &rate3,
                     const QDate &today);             // cambiatasaClick
    void reset();                                     // resetClick: the burst, then 6.912 s
    void textLine(const QByteArray &text);            // LineaNFClick's command

private:
    CommandChannel &m_channel;
};

} // namespace printer
