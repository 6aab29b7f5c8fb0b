#pragma once

#include "run/fakes.h"
#include "emulatorprocess.h"
#include "standin.h"

#include "core/settings.h"
#include "printer/commandchannel.h"
#include "printer/qtserialport.h"
#include "run/fiscalizationrun.h"
#include "run/journal.h"
#include "service/certificationservice.h"
#include "service/curlhttpclient.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The road of one fiscalization against the printer emulator and the service
// stand-in: the real serial port, command channel, HTTP client and certification
// service, a fake window filled from the looked-up record as the data page fills it,
// and the run journal in a temporary folder.
class RunRig {
public:
    RunRig(const QStringList &emulatorOptions, const QStringList &standinOptions,
           service::HttpLimits limits = service::HttpLimits{});

    // COMn -> device for the given ports, every other port absent; makes the port and
    // the channel on them.
    void mapPorts(const QMap<int, QString> &devices);
    // The emulator on COM1, opened, as a scan that found it there leaves the port.
    void openEmulatorOnCom1();
    // Points the service at another base address.
    void useBaseUrl(const QByteArray &baseUrl);

    // The record lookup for `serial` and the data page's layout of its answer.
    void lookUp(const QByteArray &serial);
    // "&Fiscalizar": the journaled run; a failure passes to the caller.
    void run();

    // The path the emulator's terminal is linked at (names the emulator process).
    QString emulatorLink() const { return m_dir.filePath(QStringLiteral("printer-link")); }
    // The journal's entries, time stamps left out: "log: OK Reporte Z", "run ended".
    QList<QByteArray> journalEntries() const;
    // The stand-in's requests to the given address ("/app/enajena.php").
    int requestsTo(const QByteArray &path) const;

    EmulatorProcess &emulator() { return m_emulator; }
    servicetest::Standin &standin() { return m_standin; }
    FakeRunView &view() { return m_view; }
    const service::TaxpayerRecord &record() const { return m_record; }
    printer::QtSerialPort &port() { return *m_port; }
    printer::CommandChannel &channel() { return *m_channel; }

private:
    QTemporaryDir m_dir;
    EmulatorProcess m_emulator;
    servicetest::Standin m_standin;
    EventLog m_events;
    FakeRunView m_view{m_events};
    core::Settings m_portSettings;
    core::Settings m_serviceSettings;
    std::unique_ptr<printer::QtSerialPort> m_port;
    std::unique_ptr<printer::CommandChannel> m_channel;
    service::CurlHttpClient m_http;
    service::CertificationService m_service{m_http, m_serviceSettings};
    run::Journal m_journal{m_dir.filePath(QStringLiteral("journal.log"))};
    service::TaxpayerRecord m_record;
    run::RunContext m_context;
};
