#pragma once

#include "run/runview.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <functional>

namespace printer { class CommandChannel; class PrinterActions; }
namespace service { class CertificationService; }

namespace run {

// What the record lookup left for the run.
struct RunContext {
    QByteArray serialConsultado;  // the serial the record was fetched for
    QByteArray codigoRegistro;
    QByteArray respuestaServidor; // empty: first fiscalization; "UPGRADE...": update
    QByteArray tipoContribuyente;
};

// The fiscalization run started by "&Fiscalizar": the gates, then the write
// sequence, the results report and the verdict, in one call. A failure raised by
// the port or the service (core::Error) ends the run where it occurs and passes to
// the caller, which shows it; the buttons the run hid stay hidden.
class FiscalizationRun {
public:
    using Now = std::function<QDateTime()>;

    FiscalizationRun(RunView &view, printer::CommandChannel &channel, service::CertificationService &service,
                     RunContext context, Now now = &QDateTime::currentDateTime);

    void run();

    // The run log's text: every line followed by CR LF, as the results report carries it.
    QByteArray logText() const;

private:
    bool passGates();
    void readPrinterSerial();
    void writeSequence();
    bool writeOpening();
    void writeLines();
    void writeClosingSteps();
    void reportResults();

    void addLog(const QByteArray &line);
    // Sends a command and applies the full reply test.
    bool sendAndTest(const QByteArray &commandText);
    bool replyPassesFullTest() const;

    RunView &m_view;
    printer::CommandChannel &m_channel;
    service::CertificationService &m_service;
    RunContext m_context;
    Now m_now;
    QList<QByteArray> m_log;
};

} // namespace run
