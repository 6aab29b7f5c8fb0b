#include "runrig.h"

#include "app/datalayout.h"
#include "run/journaledrun.h"

#include <QFile>

using run::Field;

RunRig::RunRig(const QStringList &emulatorOptions, const QStringList &standinOptions, service::HttpLimits limits)
    : m_emulator(QStringList{QStringLiteral("--link"), emulatorLink()} + emulatorOptions),
      m_standin(standinOptions),
      m_serviceSettings(m_standin.settings()),
      m_http(limits)
{
}

void RunRig::mapPorts(const QMap<int, QString> &devices)
{
    // The channel is built on *m_port, so it is released before the port and rebuilt after the new
    // one, never outliving the port it was made from.
    m_channel.reset();
    m_port.reset();
    m_portSettings = portMapSettings(m_dir, devices);
    m_port = std::make_unique<printer::QtSerialPort>(m_portSettings);
    m_channel = std::make_unique<printer::CommandChannel>(*m_port);
}

void RunRig::openEmulatorOnCom1()
{
    mapPorts({{1, m_emulator.devicePath()}});
    m_port->setPortNumber(1);
    m_port->open();
}

void RunRig::useBaseUrl(const QByteArray &baseUrl)
{
    m_serviceSettings = servicetest::settingsWithBaseUrl(m_dir, baseUrl);
}

void RunRig::lookUp(const QByteArray &serial)
{
    m_record = m_service.ConsultaRegistro(serial);
    const app::DataPageEntry page = app::dataPageEntry(m_record);
    const service::TaxpayerRecord &r = m_record;
    // The three iva fields get fixed rate texts rather than values from the record.
    m_view.fields = {{Field::razon, page.lines.razon}, {Field::rif, page.lines.rif}, {Field::nit, page.lines.nit},
                   {Field::dir1, r.dir1}, {Field::dir2, r.dir2}, {Field::dir3, r.dir3},
                   {Field::sdir1, r.sdir1}, {Field::sdir2, r.sdir2}, {Field::sdir3, r.sdir3},
                   {Field::enc1, r.enc1}, {Field::enc2, r.enc2}, {Field::pie1, r.pie1}, {Field::pie2, r.pie2},
                   {Field::ver, r.ver}, {Field::act, r.act},
                   {Field::iva1, "1200"}, {Field::iva2, "0800"}, {Field::iva3, "2200"}};
    m_view.label12Text = page.label12;
    m_view.label13Text = page.label13;
    m_view.serial = serial;
    m_context = {serial, r.codigoRegistro, r.respuestaServidor, r.tipoContribuyente};
}

void RunRig::run()
{
    const int n = m_port->portNumber();
    run::runJournaled(m_view, m_journal, *m_channel, m_service, m_context,
                      QStringLiteral("COM%1 (%2)").arg(n).arg(m_portSettings.portDevice(n)));
}

QList<QByteArray> RunRig::journalEntries() const
{
    QFile file(m_journal.path());
    QList<QByteArray> entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // Journal lines are "stamp text". mid after the first space drops the stamp; a line with no
    // space gives indexOf -1, so mid(0) keeps it whole.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.isEmpty())
            entries.append(line.mid(line.indexOf(' ') + 1));
    return entries;
}

int RunRig::requestsTo(const QByteArray &path) const
{
    int count = 0;
    // This is a prefix match on "GET " + path, so only GET requests count, and a query such as
    // "/app/enajena.php?a=1" counts too.
    for (const servicetest::LoggedRequest &request : m_standin.requests())
        if (request.requestLine.startsWith("GET " + path))
            ++count;
    return count;
}
