// The fiscalization run end to end: the printer emulator on a pseudo-terminal, the
// service stand-in on loopback, the real serial port and HTTP client, a fake window.
#include "../run/fakes.h"
#include "emulatorprocess.h"
#include "standin.h"

#include "core/clock.h"
#include "core/error.h"
#include "printer/commandchannel.h"
#include "printer/qtserialport.h"
#include "run/fiscalizationrun.h"
#include "service/certificationservice.h"
#include "service/curlhttpclient.h"

#include <gtest/gtest.h>

#include <memory>

using run::Field;
using run::WizardButton;

namespace {

// The frame checksum computed here on its own: the plain sum as upper-case hex.
QByteArray expectedFrame(char sequence, const QByteArray &text)
{
    // The sum covers STX, the sequence byte, the text and ETX, and is padded to four hex digits:
    // STX, 'D', 0x80, ETX add up to 201, which gives "00C9".
    QByteArray frame = QByteArray("\x02") + sequence + text + "\x03";
    unsigned sum = 0;
    for (char c : frame)
        sum += static_cast<unsigned char>(c);
    return frame + QByteArray::number(sum, 16).toUpper().rightJustified(4, '0');
}

QByteArray resetBurst()
{
    QByteArray burst;
    // Builds 19 consecutive bytes, 0x07 up to and including 0x19.
    for (char b = 0x07; b <= 0x19; ++b)
        burst.append(b);
    return burst;
}

class RunEndToEnd : public ::testing::Test {
protected:
    RunEndToEnd() : scale(0.01), view(events) {}

    // Starts both peers, looks the serial up and lays the page out as the data page does.
    void start(const QStringList &emulatorOptions, const QByteArray &serial = "VBL0000001",
               const QStringList &standinOptions = {})
    {
        emulator = std::make_unique<EmulatorProcess>(emulatorOptions);
        standin = std::make_unique<servicetest::Standin>(standinOptions);
        // Port number 1 is mapped, in settings kept under a temporary directory, to the emulator's
        // pseudo-terminal path.
        portSettings = portMapSettings(portDir, {{1, emulator->devicePath()}});
        port = std::make_unique<printer::QtSerialPort>(portSettings);
        port->setPortNumber(1);
        port->open();
        // The port must be open before the channel is built on it, and the emulator must already
        // exist to supply its path.
        channel = std::make_unique<printer::CommandChannel>(*port);
        service = std::make_unique<service::CertificationService>(http, standin->settings());

        const service::TaxpayerRecord record = service->ConsultaRegistro(serial);
        view.fields = {{Field::razon, record.razon}, {Field::rif, "RIF: J-12345678-9"}, {Field::nit, ""},
                       {Field::dir1, record.dir1}, {Field::dir2, record.dir2}, {Field::dir3, record.dir3},
                       {Field::sdir1, record.sdir1}, {Field::sdir2, record.sdir2}, {Field::sdir3, record.sdir3},
                       {Field::enc1, record.enc1}, {Field::enc2, record.enc2}, {Field::pie1, record.pie1},
                       {Field::pie2, record.pie2}, {Field::ver, record.ver}, {Field::act, record.act},
                       {Field::iva1, "1200"}, {Field::iva2, "0800"}, {Field::iva3, "2200"}};
        // Uses the same UPGRADE-prefix rule as dataPageEntry in the data-page tests.
        view.label12Text = record.respuestaServidor.startsWith("UPGRADE") ? "UPGRADE" : "Inicial";
        view.label13Text = record.codigoRegistro;
        view.serial = serial;
        context = {serial, record.codigoRegistro, record.respuestaServidor, record.tipoContribuyente};
    }

    void runIt()
    {
        // Each call builds a new run over the fixture's shared view, channel, service and context.
        run::FiscalizationRun fiscalization(view, *channel, *service, context);
        fiscalization.run();
    }

    QList<QByteArray> commandTexts() const
    {
        QList<QByteArray> texts;
        // Drops STX and the sequence byte and everything from ETX on, so "\x02D\x80\x03" plus its
        // checksum yields "\x80".
        for (const QByteArray &frame : emulator->eventBytes("FRAME"))
            texts.append(frame.mid(2, frame.indexOf('\x03') - 2));
        return texts;
    }

    QList<servicetest::LoggedRequest> reports() const
    {
        QList<servicetest::LoggedRequest> found;
        // Only GET requests to enajena.php count as result reports; the lookup request is ignored.
        for (const auto &request : standin->requests())
            if (request.requestLine.startsWith("GET /app/enajena.php"))
                found.append(request);
        return found;
    }

    static QByteArray queryValue(const servicetest::LoggedRequest &request, const QByteArray &name)
    {
        // Returns the first value for the name, or an empty array if it is absent.
        for (const auto &[key, value] : request.query)
            if (key == name)
                return value;
        return {};
    }

    core::ScopedClockScale scale;
    EventLog events;
    FakeRunView view;
    QTemporaryDir portDir;
    core::Settings portSettings;
    std::unique_ptr<EmulatorProcess> emulator;
    std::unique_ptr<servicetest::Standin> standin;
    std::unique_ptr<printer::QtSerialPort> port;
    std::unique_ptr<printer::CommandChannel> channel;
    service::CurlHttpClient http;
    std::unique_ptr<service::CertificationService> service;
    run::RunContext context;
};

} // namespace

TEST_F(RunEndToEnd, FirstFiscalizationPutsTheExactFramesOnTheLineAndIsCertified)
{
    start({});
    runIt();

    const QList<QByteArray> texts = {
        "\x80",
        "\x90\x1C" "Panader\xA1" "a y Caf\x82 La \xA5" "apa, C.A.\x1C" "RIF: J-12345678-9\x1C\x7F",
        "q\x1C" "1\x1C" "Av. Bol\xA1" "var, Edif. \xA5" "and\xA3, Piso 1",
        "q\x1C" "2\x1C" "Urb. El Para\xA1" "so, Local 3",
        "q\x1C" "3\x1C" "Caracas, Distrito Capital",
        "]\x1C" "1\x1C" "Calle Miranda con Esquina Pe\xA4\xA2n",
        "]\x1C" "2\x1C" "Sector La Candelaria",
        "]\x1C" "3\x1C" "Valencia, Carabobo",
        "]\x1C" "4\x1C" "Gracias por su compra",
        "]\x1C" "5\x1C" "Pan fresco todos los d\xA1" "as",
        "^\x1C" "1\x1C" "Conserve su factura",
        "^\x1C" "2\x1C" "Vuelva pronto, se\xA4or",
    };
    const QList<QByteArray> frames = emulator->eventBytes("FRAME");
    // Besides the twelve listed commands there are three more: the r command at index 12, then two
    // at 13 and 14.
    ASSERT_EQ(frames.size(), texts.size() + 3);
    ASSERT_EQ(commandTexts().size(), frames.size());
    // Frame i carries sequence[i] as its sequence byte.
    const QByteArray sequence = "\x44\x45\x46\x35\x36\x37\x38\x39\x3A\x3B\x3C\x3D\x3E\x3F\x40";
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(frames[i], expectedFrame(sequence[i], texts[i])) << "frame " << i;
    // The r command starts with the three iva values set in start, each followed by a separator.
    EXPECT_TRUE(commandTexts()[12].startsWith("r\x1C" "1200\x1C" "0800\x1C" "2200\x1C"));
    EXPECT_EQ(frames[13], expectedFrame(sequence[13], "\x81\x1C" "F"));
    EXPECT_EQ(frames[14], expectedFrame(sequence[14], "9\x1CZ\x1CT"));
    EXPECT_EQ(emulator->eventBytes("RESET"), QList<QByteArray>{resetBurst()});
    // Nothing but frames and the burst reached the line.
    QByteArray everything;
    // The line carries frames 0 to 12, then the reset burst, then frames 13 and 14, so the burst
    // falls between the r command and the one after it.
    for (const QByteArray &frame : frames.mid(0, 13))
        everything += frame;
    everything += resetBurst() + frames[13] + frames[14];
    EXPECT_EQ(emulator->received(), everything);

    EXPECT_EQ(view.log.size(), 16);
    EXPECT_FALSE(view.log.join().contains("FALLA"));
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(queryValue(sent[0], "codigo"), QByteArray("REG0000101"));
    // resp joins the log entries, spaces turned into underscores and each ending in '*'; "OK Razon
    // Social" becomes "OK_Razon_Social*".
    EXPECT_TRUE(queryValue(sent[0], "resp").startsWith("OK_Razon_Social*OK_Direcci\xF3n_1*OK_Direcci\xF3n_2*"));
    EXPECT_TRUE(queryValue(sent[0], "resp").endsWith("OK_Tipo_Contribuyente*OK_Reporte_Z*"));
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("Impresor Certificado Satisfactoriamente")});
    // After a certified run, Cancel is enabled and Back is not.
    EXPECT_TRUE(view.flags[WizardButton::Cancel]);
    EXPECT_FALSE(view.flags[WizardButton::Back]);
}

TEST_F(RunEndToEnd, UpdateSkipsNFieldsAndSendsABlankLineAsNoValue)
{
    start({QStringLiteral("--serial"), QStringLiteral("VBL0000002")}, "VBL0000002");
    // A field of spaces only is sent as the byte 0x7F alone after the separator, as sent[3] shows.
    view.fields[Field::dir2] = "    ";
    runIt();

    const QList<QByteArray> sent = commandTexts();
    ASSERT_EQ(sent.size(), 10);
    EXPECT_EQ(sent[1], QByteArray("9\x1CZ\x1CT"));
    EXPECT_EQ(sent[2], QByteArray("q\x1C" "1\x1C" "Calle Sucre Nro. 12"));
    EXPECT_EQ(sent[3], QByteArray("q\x1C" "2\x1C\x7F"));
    EXPECT_EQ(sent[4], QByteArray("q\x1C" "3\x1C" "San Crist\xA2" "bal, T\xA0" "chira"));
    EXPECT_EQ(sent[5], QByteArray("]\x1C" "4\x1C" "Herramientas y m\xA0s"));
    EXPECT_EQ(sent[6], QByteArray("^\x1C" "1\x1C" "Gracias por preferirnos"));
    EXPECT_TRUE(sent[7].startsWith("r\x1C"));
    // In this run no name line is sent, so the log starts at Dirección 1.
    EXPECT_FALSE(view.log.contains("OK Razon Social"));
    EXPECT_EQ(view.log.first(), QByteArray("OK Direcci\xF3n 1"));
    EXPECT_EQ(view.messages.last(), QStringLiteral("Impresor Certificado Satisfactoriamente"));
}

TEST_F(RunEndToEnd, LineRefusedOnceIsRetriedAndGivesTheProblemsMessage)
{
    // The emulator refuses the first q1 command once, so the run must resend it.
    start({QStringLiteral("--error-on"), QStringLiteral("q1"), QStringLiteral("--error-attempts"), QStringLiteral("1")});
    runIt();
    EXPECT_EQ(view.log.mid(1, 3), (QList<QByteArray>{"FALLA Direcci\xF3n 1", "OK RE Direcci\xF3n 1", "OK Direcci\xF3n 2"}));
    ASSERT_GE(commandTexts().size(), 4);
    // The resend is byte-for-byte the same command text.
    EXPECT_EQ(commandTexts()[2], commandTexts()[3]);
    // A line that failed once still gives the problems message, even though its retry succeeded.
    EXPECT_EQ(view.messages.last(),
              QStringLiteral("Proceso de certificacion con problemas. Favor comuniquese con su distribuidor"));
}

TEST_F(RunEndToEnd, LineRefusedTwiceIsLoggedWithItsRetryFailureLine)
{
    // With no attempts limit the refusal repeats, so the retry fails too and is logged with the
    // "R." form.
    start({QStringLiteral("--error-on"), QStringLiteral("]1")});
    runIt();
    EXPECT_TRUE(view.log.contains("FALLA SDirecci\xF3n 1"));
    EXPECT_TRUE(view.log.contains("FALLA R. SDirecci\xF3n 1"));
    EXPECT_TRUE(view.log.contains("OK SDirecci\xF3n 2"));
    ASSERT_EQ(reports().size(), 1);
    // The report still goes out and carries the retry failure.
    EXPECT_TRUE(queryValue(reports().last(), "resp").contains("FALLA_R._SDirecci\xF3n_1*"));
}

TEST_F(RunEndToEnd, RefusedFiscalDataSendsNothingAfterIt)
{
    start({QStringLiteral("--error-on"), QStringLiteral("\\x90")});
    runIt();
    EXPECT_EQ(view.messages, QStringList{QStringLiteral(
                                 "NO SE PUDO FISCALIZAR EL EQUIPO. COMUNIQUESE CON SU DISTRIBUIDOR O INTENTE NUEVAMENTE")});
    EXPECT_TRUE(view.log.isEmpty());
    // Only the first command and the refused one reach the line; nothing is logged or reported.
    EXPECT_EQ(commandTexts().size(), 2);
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(RunEndToEnd, ChangedPrinterIsReportedBeforeTheMessageAndEndsTheApplication)
{
    start({QStringLiteral("--serial-change"), QStringLiteral("1:VBL0000009")});
    int reportsWhenShown = -1;
    // Records how many reports exist at the moment the message is shown, proving the report is
    // sent first.
    view.onMessage = [&](const QString &) { reportsWhenShown = int(reports().size()); };
    runIt();
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("IMPRESORA CAMBIADA. COMUNIQUESE CON SU DISTRIBUIDOR")});
    EXPECT_EQ(reportsWhenShown, 1);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_TRUE(queryValue(reports()[0], "resp").startsWith(
        "VIOLACION_DE_SEGURIDAD._Seriales_VBL0000001_-_VBL0000009_NO_IGUALES."));
    EXPECT_TRUE(view.endRequested);
    // Unlike a certified run, Cancel is left disabled and the application is asked to end.
    EXPECT_FALSE(view.flags[WizardButton::Cancel]);
}

TEST_F(RunEndToEnd, CommunicationProblemSerialEndsTheApplication)
{
    // The emulator is made to answer with this serial.
    start({QStringLiteral("--serial"), QStringLiteral("EOB000000A")});
    // Even when the lookup was made for the same text.
    view.serial = context.serialConsultado = "EOB000000A";
    runIt();
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("PROBLEMAS DE COMUNICACION CON EQUIPO. FAVOR REINTENTE")});
    EXPECT_TRUE(view.endRequested);
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(RunEndToEnd, PrinterHangingUpMidLinesEndsTheRunWithAnErrorAndNoReport)
{
    // The emulator hangs up after five frames, in the middle of the address and footer lines.
    start({QStringLiteral("--hangup-after"), QStringLiteral("5")});
    try {
        runIt();
        ADD_FAILURE() << "the run went on after the printer hung up";
    } catch (const core::Error &e) {
        EXPECT_FALSE(e.text().isEmpty());
    }
    // The emulator should exit within 5000 ms once it has hung up.
    EXPECT_TRUE(emulator->waitForExit(5000));
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_FALSE(view.flags[WizardButton::Cancel]);
    // The run closed the port on its way out, and no report was sent.
    EXPECT_FALSE(port->isOpen());
}

TEST_F(RunEndToEnd, ServiceGoneAtTheReportEndsWithTheErrorAndNoVerdict)
{
    start({});
    view.onStatus = [&](const QByteArray &text) {
        if (text == "Reportando Resultados")
            standin->stop();
    };
    EXPECT_THROW(runIt(), core::Error);
    // Every printer step finished before the failure; with no verdict reached, no message was
    // shown and Cancel stays disabled.
    EXPECT_EQ(view.log.last(), QByteArray("OK Reporte Z"));
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_FALSE(view.flags[WizardButton::Cancel]);
}
