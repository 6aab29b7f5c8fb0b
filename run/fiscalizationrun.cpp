/*
 * Carries out one fiscalization through a RunView, a command channel and the certification
 * service. run() disables Start, then passGates() checks the version, any earlier server answer,
 * the authorisation, the labels and the re-read serial. Only when every gate passes does
 * writeSequence() convert the fields, send the opening, the address, header and footer lines and
 * the closing steps, and report the log to the service. Each outcome goes to m_log and the view,
 * and the final verdict rests only on whether the log text contains "FALLA".
 */
#include "run/fiscalizationrun.h"

#include "core/formatsettings.h"
#include "core/logging.h"
#include "core/wait.h"
#include "printer/codepage.h"
#include "printer/commandchannel.h"
#include "printer/commands.h"
#include "printer/printeractions.h"
#include "printer/replyrules.h"
#include "printer/serialcut.h"
#include "service/certificationservice.h"

#include <array>

using namespace std::chrono_literals;

namespace run {

namespace {

// Expected values of the ver and act fields; a ver other than kOwnVersion is refused before any
// command is sent.
const QByteArray kOwnVersion = "2";
const QByteArray kAuthorised = "1";
const QByteArray kUpdateMarker = "UPGRADE";
// A re-read serial equal to this ends the run with a communication message and an end request
// instead of the mismatch report.
const QByteArray kCommunicationProblemSerial = "EOB000000A";
const QByteArray kNoValue(1, printer::commands::kNoValue);

// kStatusReplyWait bounds the wait for the status reply; the others are fixed pauses taken
// whatever the printer answers.
constexpr core::Duration kStatusReplyWait = 6048ms;
constexpr core::Duration kAfterFiscalData = 6912ms;
constexpr core::Duration kAfterOpening = 17280ms;
constexpr core::Duration kBeforeHeaderLine1 = 6912ms;
constexpr core::Duration kAfterReset = 8640ms;
constexpr core::Duration kAfterClosingZ = 8640ms;

// The fields converted to the printer's code page before anything is sent, in order.
constexpr std::array kConvertedFields = {Field::razon, Field::rif, Field::nit, Field::dir1, Field::dir2,
                                         Field::dir3, Field::sdir1, Field::sdir2, Field::sdir3, Field::enc1,
                                         Field::enc2, Field::pie1, Field::pie2};

// One address, header or footer line: the field sent, the status shown, the builder called with
// the line number and the field's text, and the texts written to the log.
struct LineStep {
    Field field;
    const char *status;
    QByteArray (*command)(int, const QByteArray &);
    int line;
    const char *label;
    const char *retryFailure;
};

// Sent in this order by writeLines; every retryFailure text contains "FALLA", so a line that fails
// twice makes the verdict the problem message.
const std::array<LineStep, 10> kLineSteps = {{
    {Field::dir1, "Procesando Direccion 1", printer::commands::fiscalAddressLine, 1, "Direcci\xF3n 1", "FALLA R. Direcci\xF3n 1"},
    {Field::dir2, "Procesando Direccion 2", printer::commands::fiscalAddressLine, 2, "Direcci\xF3n 2", "FALLA RE Direcci\xF3n 2"},
    {Field::dir3, "Procesando Direccion 3", printer::commands::fiscalAddressLine, 3, "Direcci\xF3n 3", "FALLA RE Direcci\xF3n 3"},
    {Field::sdir1, "Procesando SDireccion 1", printer::commands::branchAddressLine, 1, "SDirecci\xF3n 1", "FALLA R. SDirecci\xF3n 1"},
    {Field::sdir2, "Procesando SDireccion 2", printer::commands::branchAddressLine, 2, "SDirecci\xF3n 2", "FALLA RE SDirecci\xF3n 2"},
    {Field::sdir3, "Procesando SDireccion 3", printer::commands::branchAddressLine, 3, "SDirecci\xF3n 3", "FALLA RE SDirecci\xF3n 3"},
    {Field::enc1, "Procesando Encabezado 1", printer::commands::headerLine, 1, "Enc 1", "FALLA RE Enc 1"},
    {Field::enc2, "Procesando Encabezado 2", printer::commands::headerLine, 2, "Enc 2", "FALLA RE Enc 2"},
    {Field::pie1, "Procesando Pie de Pagina 1", printer::commands::footerLine, 1, "Pie 1", "FALLA RE Pie 1"},
    {Field::pie2, "Procesando Pie de Pagina 2", printer::commands::footerLine, 2, "Pie 2", "FALLA RE Pie 2"},
}};

// Exactly the first 7 bytes must match: "UPGRADE2" counts as an update, "UPGRAD" does not.
bool isUpdate(const QByteArray &respuestaServidor) { return respuestaServidor.left(7) == kUpdateMarker; }

// Empty, or nothing but control bytes and spaces.
bool isBlank(const QByteArray &text)
{
    // Bytes are compared unsigned, so 0xF3 counts as printable rather than as a negative value.
    for (char c : text)
        if (static_cast<unsigned char>(c) > 0x20)
            return false;
    return true;
}

} // namespace

FiscalizationRun::FiscalizationRun(RunView &view, printer::CommandChannel &channel,
                                   service::CertificationService &service, RunContext context, Now now)
    : m_view(view), m_channel(channel), m_service(service), m_context(std::move(context)), m_now(std::move(now))
{
}

void FiscalizationRun::run()
{
    // Start would leave the page or re-enter the scan while a command waits.
    m_view.setButtonEnabled(WizardButton::Start, false);
    // Its destructor re-enables Start on every exit from run(), including a thrown core::Error; no
    // other button is restored here.
    struct StartUnlock {
        RunView &view;
        ~StartUnlock() { view.setButtonEnabled(WizardButton::Start, true); }
    } unlock{m_view};

    if (passGates())
        writeSequence();
}

bool FiscalizationRun::passGates()
{
    // Checked first, so an outdated version shows the service host name and stops with no command
    // sent.
    if (m_view.field(Field::ver) != kOwnVersion) {
        m_view.showMessage(QStringLiteral("Versi\u00f3n vencida. Descarguela nuevamente del portal fiscal opcion Archivos. ")
                           + m_service.hostName());
        return false;
    }
    // An empty answer means a first fiscalization, one starting with the marker an update; any
    // other answer means it was already done.
    if (!m_context.respuestaServidor.isEmpty() && !isUpdate(m_context.respuestaServidor)) {
        m_view.showMessage(QStringLiteral("Impresora no puede ser fiscalizada. Proceso ya efectuado anteriormente. "
                                          "Comuniquese con su distribuidor."));
        return false;
    }

    m_view.setStatus("Iniciando Proceso");
    // From here on a refusing gate returns without showing Back, Finish or Cancel again.
    m_view.setButtonFlag(WizardButton::Back, false);
    m_view.setButtonFlag(WizardButton::Finish, false);
    m_view.setButtonFlag(WizardButton::Cancel, false);

    // The gates below judge the serial label just set from the printer, not the one the record was
    // looked up with.
    readPrinterSerial();
    m_log.clear();
    m_view.clearLog();

    if (m_view.field(Field::act) != kAuthorised) {
        m_view.showMessage(QStringLiteral("Fiscalizacion no autorizada. Verifique con su Distribuidor"));
        return false;
    }
    if (m_view.label12().isEmpty() || m_view.label13().isEmpty()) {
        m_view.showMessage(QStringLiteral("Datos incompletos, repita la operacion nuevamente. "));
        return false;
    }
    const QByteArray serial = m_view.serialLabel();
    // An empty reply cuts to an empty label, so a printer that never answered stops here.
    if (serial.size() < printer::kSerialLength) {
        m_view.showMessage(QStringLiteral("Problemas de comunicacion con impresor. Revise conexion y repita la operaci\u00f3n"));
        return false;
    }
    if (serial == kCommunicationProblemSerial) {
        m_view.showMessage(QStringLiteral("PROBLEMAS DE COMUNICACION CON EQUIPO. FAVOR REINTENTE"));
        m_view.requestEnd();
        return false;
    }
    // The mismatch is reported under the record's registration code, with the current date and
    // time appended, before the run ends.
    if (serial != m_context.serialConsultado) {
        const QByteArray report = "VIOLACION DE SEGURIDAD. Seriales " + m_context.serialConsultado + " - " + serial
            + " NO IGUALES." + core::dateTimeText(m_now()).toLatin1();
        qCWarning(lcRun) << "printer changed: looked up" << m_context.serialConsultado << "found" << serial;
        m_service.EnviaReporte(m_context.codigoRegistro, report);
        m_view.showMessage(QStringLiteral("IMPRESORA CAMBIADA. COMUNIQUESE CON SU DISTRIBUIDOR"));
        m_view.requestEnd();
        return false;
    }
    return true;
}

void FiscalizationRun::readPrinterSerial()
{
    // A failure here leaves whatever the buffer holds; the gates below judge it.
    try {
        // Any std::exception from sending or waiting is logged and swallowed; the cut below still
        // runs.
        m_channel.EnviaComando(printer::commands::statusRequest());
        m_channel.waitForReplyEnd(kStatusReplyWait);
    } catch (const std::exception &e) {
        qCInfo(lcRun) << "status probe failed:" << e.what();
    }
    // The cut goes back into the channel's reply, so serialNumberOf reads the cut buffer.
    m_channel.setReply(printer::cutToSerialField(m_channel.reply()));
    m_view.setSerialLabel(printer::serialNumberOf(m_channel.reply()));
}

void FiscalizationRun::writeSequence()
{
    // Filled before conversion, so the placeholder is converted with the other fields.
    if (m_view.field(Field::nit).isEmpty())
        m_view.setField(Field::nit, kNoValue);
    for (Field field : kConvertedFields)
        m_view.setField(field, printer::ConvierteTexto(m_view.field(field)));

    // A refused opening returns with no lines, closing steps or report sent.
    if (!writeOpening())
        return;
    // On the update path this is a second kAfterOpening pause after the one in writeOpening.
    core::sleepFor(kAfterOpening);
    writeLines();
    writeClosingSteps();
    reportResults();
}

bool FiscalizationRun::writeOpening()
{
    printer::PrinterActions actions(m_channel);
    // An update sends no fiscal data and writes no log entry for the opening; it prints a Z report
    // and pauses.
    if (isUpdate(m_context.respuestaServidor)) {
        m_view.setStatus("Actualizando DATOS. Emitiendo Z");
        actions.zReport();
        core::sleepFor(kAfterOpening);
        return true;
    }

    m_view.setStatus("Fiscalizando Razon Social");
    // Checked after conversion: any nit shorter than 10 bytes is sent as the placeholder.
    if (m_view.field(Field::nit).size() < 10)
        m_view.setField(Field::nit, kNoValue);
    m_channel.EnviaComando(printer::commands::fiscalData(m_view.field(Field::razon), m_view.field(Field::rif),
                                                         m_view.field(Field::nit)));
    // No reply wait here; after the fixed pause the buffer is judged only for "ERROR".
    core::sleepFor(kAfterFiscalData);
    if (!printer::passesErrorOnlyTest(m_channel.reply())) {
        m_view.showMessage(QStringLiteral("NO SE PUDO FISCALIZAR EL EQUIPO. COMUNIQUESE CON SU DISTRIBUIDOR O "
                                          "INTENTE NUEVAMENTE"));
        return false;
    }
    addLog("OK Razon Social");
    return true;
}

void FiscalizationRun::writeLines()
{
    for (const LineStep &step : kLineSteps) {
        m_view.setStatus(step.status);
        if (step.field == Field::enc1)
            core::sleepFor(kBeforeHeaderLine1);
        if (isBlank(m_view.field(step.field)))
            m_view.setField(step.field, kNoValue);
        // A field reading exactly "N" is skipped with no command and no log entry.
        if (m_view.field(step.field) == "N")
            continue;

        const QByteArray label(step.label);
        if (sendAndTest(step.command(step.line, m_view.field(step.field)))) {
            addLog("OK " + label);
            continue;
        }
        // Logged before the single retry, so a retry that succeeds still leaves a "FALLA" line:
        // Enc 1 failing then passing logs "FALLA Enc 1" and "OK RE Enc 1", and the verdict is the
        // problem message.
        addLog("FALLA " + label);
        if (sendAndTest(step.command(step.line, m_view.field(step.field))))
            addLog("OK RE " + label);
        else
            addLog(step.retryFailure);
    }
}

void FiscalizationRun::writeClosingSteps()
{
    printer::PrinterActions actions(m_channel);

    m_view.setStatus("Actualizando Tasas");
    // Each closing step is judged on the reply buffer left after its action, and a failure only
    // logs FALLA; the later steps still run.
    actions.changeRates(m_view.field(Field::iva1), m_view.field(Field::iva2), m_view.field(Field::iva3),
                        m_now().date());
    addLog(replyPassesFullTest() ? "OK Cambio de Tasa" : "FALLA Cambio de Tasa");

    m_view.setStatus("Actualizando Tasas");
    actions.reset();
    core::sleepFor(kAfterReset);
    addLog(replyPassesFullTest() ? "OK Reseteo" : "FALLA Reseteo");

    m_view.setStatus("Configurando Tipo de Contribuyente");
    addLog(sendAndTest(printer::commands::taxpayerType(m_context.tipoContribuyente)) ? "OK Tipo Contribuyente"
                                                                                      : "FALLA Tipo Contribuyente");

    m_view.setStatus("Generando Reporte Z");
    actions.zReport();
    core::sleepFor(kAfterClosingZ);
    addLog(replyPassesFullTest() ? "OK Reporte Z" : "FALLA reporte Z");
}

void FiscalizationRun::reportResults()
{
    m_view.setStatus("Reportando Resultados");
    // The report carries the log as it stands, so the answer line added next is not part of it.
    const QByteArray answer = m_service.EnviaReporte(m_context.codigoRegistro, logText());
    addLog("Respuesta Servidor: " + answer);
    // Checked after the answer line is added, so an answer containing "FALLA" also gives the
    // problem message.
    if (logText().contains("FALLA"))
        m_view.showMessage(QStringLiteral("Proceso de certificacion con problemas. Favor comuniquese con su distribuidor"));
    else
        m_view.showMessage(QStringLiteral("Impresor Certificado Satisfactoriamente"));
    // Only Cancel is shown again after a normal end; Back and Finish stay hidden.
    m_view.setButtonFlag(WizardButton::Cancel, true);
}

QByteArray FiscalizationRun::logText() const
{
    QByteArray text;
    // An empty log gives an empty text; lines "A" and "B" give "A\r\nB\r\n".
    for (const QByteArray &line : m_log)
        text += line + "\r\n";
    return text;
}

void FiscalizationRun::addLog(const QByteArray &line)
{
    // The view receives the line after m_log does, and a journaling view copies it to the journal.
    qCInfo(lcRun) << "log:" << line;
    m_log.append(line);
    m_view.appendLog(line);
}

bool FiscalizationRun::sendAndTest(const QByteArray &commandText)
{
    // A reply of 9 bytes without "ERROR" still fails the full test.
    m_channel.EnviaComando(commandText);
    return replyPassesFullTest();
}

bool FiscalizationRun::replyPassesFullTest() const { return printer::passesFullTest(m_channel.reply()); }

} // namespace run
