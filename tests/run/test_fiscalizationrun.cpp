/*
 * Runs FiscalizationRun end to end on the fake rig. Each test checks the command texts written to
 * the printer, the frame sequence bytes, the reset burst, the view's log, messages and buttons,
 * and the report sent to the service. The fixture's printer answers the status command with a
 * reply that carries printerSerial, or with cutShortReply when that is set. It refuses any command
 * for which refuse returns true and accepts the rest. attempts counts the tries per command prefix
 * so that refuse can react differently to a retry. The parameterised gate cases cover the early
 * exits, each with its message, its buttons and its command count.
 */
#include "fakes.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/settings.h"
#include "printer/commandchannel.h"
#include "run/fiscalizationrun.h"
#include "service/certificationservice.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

using run::Field;
using run::WizardButton;

namespace {

// Used both as the looked-up serial and as the serial the printer reports. The two match unless a
// test changes printerSerial.
const QByteArray kSerial = "VBL0000001";

// Every taxpayer field filled, with the accents and ñ the printer stores elsewhere.
QMap<Field, QByteArray> filledFields()
{
    // nit is left empty. The first test expects the run to send it, and show it, as the byte 0x7F.
    return {
        {Field::razon, "Compa\xF1\xED" "a \xD1" "and\xFA C.A."}, {Field::rif, "RIF: J-12345678-9"},
        {Field::nit, ""},
        {Field::dir1, "Av. Principal de Ca\xF1" "o Amarillo"}, {Field::dir2, "Edif. Le\xF3n, Piso 2"},
        {Field::dir3, "Caracas"}, {Field::sdir1, "Sucursal Centro"}, {Field::sdir2, "Local 4"},
        {Field::sdir3, "Valencia"}, {Field::enc1, "Bienvenidos"}, {Field::enc2, "Gracias"},
        {Field::pie1, "Vuelva pronto"}, {Field::pie2, "www.ejemplo.com"},
        {Field::ver, "2"}, {Field::act, "1"},
        {Field::iva1, "1200"}, {Field::iva2, "0800"}, {Field::iva3, "2200"},
    };
}

class FiscalizationRunTest : public ::testing::Test, protected FakeRig {
protected:
    FiscalizationRunTest()
    {
        view.fields = filledFields();
        view.serial = kSerial;
        // An empty server answer with the "Formal" type takes the first-fiscalization path. The
        // tests change respuestaServidor and tipoContribuyente to reach the other paths.
        context = {kSerial, "C0D1G0", "", "Formal"};
        port.answer = [this](const QByteArray &text) -> QByteArray {
            // The key is the first three bytes, such as "q", separator, "1". A retry of the same
            // line therefore counts as attempt 2, while a different line of the same group keeps
            // its own count.
            const int attempt = ++attempts[text.left(3)];
            if (text == "\x80")
                return cutShortReply.isEmpty() ? statusReply(printerSerial) : cutShortReply;
            // A refusal is a framed reply whose text is not the accepted one. The run decides from
            // it whether to retry or to log a failure.
            if (refuse && refuse(text, attempt))
                return "\x02" "ERROR 01\x03" "0000";
            return kAcceptedReply;
        };
        // This reply is delivered after each full 19-byte reset burst.
        port.answerToReset = [] { return QByteArray("\x02R\x03"); };
    }

    void runIt()
    {
        // The clock is fixed so that report text containing the time can be compared exactly.
        run::FiscalizationRun fiscalization(view, channel, service, context,
                                            [] { return QDateTime(QDate(2026, 12, 17), QTime(10, 11, 12)); });
        fiscalization.run();
    }

    QByteArray reportResp() const
    {
        // Reads the last request. It assumes resp is the final parameter: everything after
        // "&resp=" (6 bytes) is percent-decoded as its value.
        const QUrl url(QString::fromLatin1(http.urls.last()));
        const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
        const qsizetype at = query.indexOf("&resp=");
        return QByteArray::fromPercentEncoding(query.mid(at + 6));
    }

    run::RunContext context;
    QByteArray printerSerial = kSerial;
    QByteArray cutShortReply; // a status reply that ends early, when set
    QMap<QByteArray, int> attempts;
    std::function<bool(const QByteArray &text, int attempt)> refuse;
};

} // namespace

TEST_F(FiscalizationRunTest, FirstFiscalizationWritesEverythingInOrderAndCertifies)
{
    runIt();

    const QList<QByteArray> expected = {
        "\x80",
        "\x90\x1C" "Compa\xA4\xA1" "a \xA5" "and\xA3 C.A.\x1C" "RIF: J-12345678-9\x1C\x7F",
        "q\x1C" "1\x1C" "Av. Principal de Ca\xA4" "o Amarillo",
        "q\x1C" "2\x1C" "Edif. Le\xA2n, Piso 2",
        "q\x1C" "3\x1C" "Caracas",
        "]\x1C" "1\x1C" "Sucursal Centro",
        "]\x1C" "2\x1C" "Local 4",
        "]\x1C" "3\x1C" "Valencia",
        "]\x1C" "4\x1C" "Bienvenidos",
        "]\x1C" "5\x1C" "Gracias",
        "^\x1C" "1\x1C" "Vuelva pronto",
        "^\x1C" "2\x1C" "www.ejemplo.com",
    };
    const QList<QByteArray> sent = port.commandTexts();
    // The 12 pinned texts are followed by the rate change, the taxpayer type and the closing Z
    // report, 15 commands in all.
    ASSERT_EQ(sent.size(), expected.size() + 3);
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sent[i], expected[i]) << "command " << i;
    // Only the rate values are pinned; the rest of this command is not checked here.
    EXPECT_TRUE(sent[12].startsWith("r\x1C" "1200\x1C" "0800\x1C" "2200\x1C"));
    EXPECT_EQ(sent[13], QByteArray("\x81\x1C" "F"));
    EXPECT_EQ(sent[14], QByteArray("9\x1CZ\x1CT"));

    // The sequence byte counts up from 0x44 and jumps to 0x35 after 0x46.
    const QByteArray sequence = "\x44\x45\x46\x35\x36\x37\x38\x39\x3A\x3B\x3C\x3D\x3E\x3F\x40";
    // Byte 1 of each frame, right after the frame start, is the sequence byte.
    for (qsizetype i = 0; i < sent.size(); ++i)
        EXPECT_EQ(port.frames[i].at(1), sequence.at(i)) << "frame " << i;

    QByteArray burst;
    // 0x07 through 0x19 inclusive makes 19 single bytes, sent unframed.
    for (char b = 0x07; b <= 0x19; ++b)
        burst.append(b);
    EXPECT_EQ(port.resetBytes, burst);

    const QList<QByteArray> log = {
        "OK Razon Social", "OK Direcci\xF3n 1", "OK Direcci\xF3n 2", "OK Direcci\xF3n 3",
        "OK SDirecci\xF3n 1", "OK SDirecci\xF3n 2", "OK SDirecci\xF3n 3", "OK Enc 1", "OK Enc 2",
        "OK Pie 1", "OK Pie 2", "OK Cambio de Tasa", "OK Reseteo", "OK Tipo Contribuyente", "OK Reporte Z",
        "Respuesta Servidor: OK",
    };
    EXPECT_EQ(view.log, log);

    // The rig's settings come from a file that does not exist, so the default base address is
    // used.
    ASSERT_EQ(http.urls.size(), 1);
    EXPECT_TRUE(http.urls[0].startsWith("http://127.0.0.1:18080/app/enajena.php?codigo=C0D1G0&resp="));
    // Each log line is followed by '*' and has its spaces turned into '_'. The "Respuesta
    // Servidor" line is missing because it is logged only after the report returns.
    EXPECT_EQ(reportResp(), QByteArray("OK_Razon_Social*OK_Direcci\xF3n_1*OK_Direcci\xF3n_2*OK_Direcci\xF3n_3*"
                                       "OK_SDirecci\xF3n_1*OK_SDirecci\xF3n_2*OK_SDirecci\xF3n_3*OK_Enc_1*OK_Enc_2*"
                                       "OK_Pie_1*OK_Pie_2*OK_Cambio_de_Tasa*OK_Reseteo*OK_Tipo_Contribuyente*"
                                       "OK_Reporte_Z*"));

    EXPECT_EQ(view.messages, QStringList{QStringLiteral("Impresor Certificado Satisfactoriamente")});
    // After a success only Cancel stays shown. Start was disabled while the run worked and is
    // enabled again at the end.
    EXPECT_TRUE(view.flags[WizardButton::Cancel]);
    EXPECT_FALSE(view.flags[WizardButton::Back]);
    EXPECT_FALSE(view.flags[WizardButton::Finish]);
    EXPECT_TRUE(view.startDisabledDuringRun);
    EXPECT_TRUE(view.startEnabled);
    EXPECT_FALSE(view.endRequested);
    EXPECT_EQ(view.statuses.last(), QByteArray("Reportando Resultados"));
    // The fields now show the printer's bytes.
    EXPECT_EQ(view.fields[Field::razon], QByteArray("Compa\xA4\xA1" "a \xA5" "and\xA3 C.A."));
    EXPECT_EQ(view.fields[Field::nit], QByteArray("\x7F"));
}

TEST_F(FiscalizationRunTest, UpdateSkipsNFieldsAndSendsBlankLinesAsNoValue)
{
    // "UPGRADE" takes the update path, which starts with a Z report and skips the fiscal-data
    // step.
    context.respuestaServidor = "UPGRADE";
    context.tipoContribuyente = "No Sujeto (exento)";
    // Only an exact "N" skips a line. Blanks go out as 0x7F, while "N " and "n" are sent
    // unchanged.
    view.fields[Field::dir2] = "   ";
    view.fields[Field::sdir2] = "N";
    view.fields[Field::enc2] = "N ";
    view.fields[Field::pie1] = "n";

    runIt();

    const QList<QByteArray> sent = port.commandTexts();
    EXPECT_EQ(sent[1], QByteArray("9\x1CZ\x1CT")); // the opening Z report
    EXPECT_TRUE(sent.contains(QByteArray("q\x1C" "2\x1C\x7F")));
    EXPECT_TRUE(sent.contains(QByteArray("]\x1C" "5\x1C" "N ")));
    EXPECT_TRUE(sent.contains(QByteArray("^\x1C" "1\x1C" "n")));
    for (const QByteArray &text : sent)
        EXPECT_FALSE(text.startsWith("]\x1C" "2\x1C")) << "sdir2 \"N\" must not be sent";
    // The taxpayer type goes as N here, against F for "Formal" in the first test.
    EXPECT_TRUE(sent.contains(QByteArray("\x81\x1C" "N")));
    EXPECT_EQ(view.fields[Field::dir2], QByteArray("\x7F"));
    EXPECT_FALSE(view.log.contains("OK Razon Social"));
    EXPECT_FALSE(view.log.contains("OK SDirecci\xF3n 2"));
    EXPECT_EQ(view.log.first(), QByteArray("OK Direcci\xF3n 1"));
    EXPECT_EQ(view.messages.last(), QStringLiteral("Impresor Certificado Satisfactoriamente"));
}

TEST_F(FiscalizationRunTest, AllLinesSkippedOnUpdateLeavesFourClosingLines)
{
    context.respuestaServidor = "UPGRADE 2";
    for (Field f : {Field::dir1, Field::dir2, Field::dir3, Field::sdir1, Field::sdir2, Field::sdir3, Field::enc1,
                    Field::enc2, Field::pie1, Field::pie2})
        view.fields[f] = "N";
    runIt();
    EXPECT_EQ(view.log, (QList<QByteArray>{"OK Cambio de Tasa", "OK Reseteo", "OK Tipo Contribuyente", "OK Reporte Z",
                                           "Respuesta Servidor: OK"}));
    // With every line field skipped, only the status query and the four closing steps reach the
    // printer.
    EXPECT_EQ(port.commandTexts().size(), 5); // status, opening Z, rates, type, closing Z
}

TEST_F(FiscalizationRunTest, RefusedLinesAreRetriedOnceAndGiveTheProblemsMessage)
{
    // Direccion 1 is refused once, so it fails and then succeeds on retry. SDireccion 1 and Enc 1
    // are refused on every attempt; their second failure is logged as "FALLA R." and "FALLA RE."
    // respectively.
    refuse = [](const QByteArray &text, int attempt) {
        if (text.startsWith("q\x1C" "1"))
            return attempt == 1;            // refused once, then accepted
        return text.startsWith("]\x1C" "1") // refused twice: the "FALLA R. " line
               || text.startsWith("]\x1C" "4");
    };
    runIt();
    const QList<QByteArray> &log = view.log;
    // Entry 0 is "OK Razon Social", so the failure and the retry of the first address sit at
    // entries 1 and 2.
    EXPECT_EQ(log.mid(1, 2), (QList<QByteArray>{"FALLA Direcci\xF3n 1", "OK RE Direcci\xF3n 1"}));
    EXPECT_TRUE(log.contains("FALLA SDirecci\xF3n 1"));
    EXPECT_TRUE(log.contains("FALLA R. SDirecci\xF3n 1"));
    EXPECT_TRUE(log.contains("FALLA Enc 1"));
    EXPECT_TRUE(log.contains("FALLA RE Enc 1"));
    EXPECT_EQ(view.messages.last(),
              QStringLiteral("Proceso de certificacion con problemas. Favor comuniquese con su distribuidor"));
    EXPECT_TRUE(view.flags[WizardButton::Cancel]);
}

TEST_F(FiscalizationRunTest, FallaInTheServiceAnswerGivesTheProblemsMessage)
{
    // A server answer starting with FALLA turns an otherwise clean run into the problems message.
    http.body = "FALLA registro";
    runIt();
    EXPECT_EQ(view.log.last(), QByteArray("Respuesta Servidor: FALLA registro"));
    EXPECT_EQ(view.messages.last(),
              QStringLiteral("Proceso de certificacion con problemas. Favor comuniquese con su distribuidor"));
}

TEST_F(FiscalizationRunTest, RefusedFiscalDataStopsWithAnEmptyLogAndNoReport)
{
    // Refusing the fiscal-data command (0x90) stops the run after two commands. No reset burst,
    // log line or report follows, and Cancel ends up hidden.
    refuse = [](const QByteArray &text, int) { return text.startsWith("\x90"); };
    runIt();
    EXPECT_EQ(view.messages, QStringList{QStringLiteral(
                                 "NO SE PUDO FISCALIZAR EL EQUIPO. COMUNIQUESE CON SU DISTRIBUIDOR O INTENTE NUEVAMENTE")});
    EXPECT_TRUE(view.log.isEmpty());
    EXPECT_TRUE(http.urls.isEmpty());
    EXPECT_EQ(port.commandTexts().size(), 2);
    EXPECT_TRUE(port.resetBytes.isEmpty());
    EXPECT_FALSE(view.flags[WizardButton::Cancel]);
    EXPECT_FALSE(view.endRequested);
}

TEST_F(FiscalizationRunTest, PortLostMidRunEndsTheRunWithTheErrorAndNoReport)
{
    // The status query, the fiscal data and three address lines succeed. The sixth write throws,
    // which leaves four log entries.
    port.failWritesFromCommand = 6; // during the fourth line step
    // The port error leaves run() unhandled. No report is sent, Cancel and Back end up hidden, and
    // Start is enabled again.
    EXPECT_THROW(runIt(), core::Error);
    EXPECT_EQ(view.log.size(), 4);
    EXPECT_TRUE(http.urls.isEmpty());
    EXPECT_FALSE(view.flags[WizardButton::Cancel]);
    EXPECT_FALSE(view.flags[WizardButton::Back]);
    EXPECT_TRUE(view.startEnabled);
}

TEST_F(FiscalizationRunTest, UnreachableServiceAtTheReportEndsWithoutAVerdict)
{
    http.fail = true;
    // The lookup by the service fails only at the report, after the Z report was logged, so no
    // verdict message is shown.
    EXPECT_THROW(runIt(), core::Error);
    EXPECT_EQ(view.log.last(), QByteArray("OK Reporte Z"));
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_FALSE(view.flags[WizardButton::Cancel]);
}

namespace {

// setup adjusts the view, the context or the status reply before the run. buttonsHidden means
// Back, Finish and Cancel all end up hidden. commandsSent is the number of printer commands
// written before the gate stops the run.
struct GateCase {
    const char *name;
    std::function<void(FakeRunView &, run::RunContext &, QByteArray &statusReplyOverride)> setup;
    QString message;
    bool buttonsHidden;
    bool endsApplication;
    int commandsSent;
};

// Names the case instead of dumping its bytes in test listings.
void PrintTo(const GateCase &c, std::ostream *os) { *os << c.name; }

} // namespace

class GateTest : public FiscalizationRunTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, ExitsWithItsMessage)
{
    const GateCase &c = GetParam();
    // setup must run before runIt so that the fixture's answer lambda sees any cutShortReply it
    // sets.
    c.setup(view, context, cutShortReply);
    runIt();
    EXPECT_EQ(view.messages, QStringList{c.message});
    EXPECT_EQ(view.flags[WizardButton::Back], !c.buttonsHidden);
    EXPECT_EQ(view.flags[WizardButton::Finish], !c.buttonsHidden);
    EXPECT_EQ(view.flags[WizardButton::Cancel], !c.buttonsHidden);
    EXPECT_EQ(view.endRequested, c.endsApplication);
    EXPECT_EQ(port.commandTexts().size(), c.commandsSent);
    // No gate writes a log line, and each gate leaves Start enabled.
    EXPECT_TRUE(view.log.isEmpty());
    EXPECT_TRUE(view.startEnabled);
}

// "2.0" is not accepted as "2", and lowercase "upgrade" is not taken as the update path; both stop
// before any command is written. The other four cases stop after the status query. An "act" of "1
// " with a trailing space is refused, and so is an empty label13. A status reply cut short fails
// the readability check. The EOB serial, both looked up and reported, also ends the application.
INSTANTIATE_TEST_SUITE_P(
    Gates, GateTest,
    ::testing::Values(
        GateCase{"VersionNotExact", [](FakeRunView &v, run::RunContext &, QByteArray &) { v.fields[Field::ver] = "2.0"; },
                 QStringLiteral("Versi\u00f3n vencida. Descarguela nuevamente del portal fiscal opcion Archivos. 127.0.0.1"),
                 false, false, 0},
        GateCase{"AlreadyFiscalized", [](FakeRunView &, run::RunContext &c, QByteArray &) { c.respuestaServidor = "upgrade"; },
                 QStringLiteral("Impresora no puede ser fiscalizada. Proceso ya efectuado anteriormente. Comuniquese con su distribuidor."),
                 false, false, 0},
        GateCase{"NotAuthorised", [](FakeRunView &v, run::RunContext &, QByteArray &) { v.fields[Field::act] = "1 "; },
                 QStringLiteral("Fiscalizacion no autorizada. Verifique con su Distribuidor"), true, false, 1},
        GateCase{"IncompleteData", [](FakeRunView &v, run::RunContext &, QByteArray &) { v.label13Text.clear(); },
                 QStringLiteral("Datos incompletos, repita la operacion nuevamente. "), true, false, 1},
        GateCase{"SerialCutShort", [](FakeRunView &, run::RunContext &, QByteArray &r) { r = "\x02S\x1C" "0\x1C" "0\x1C" "VBL00\x03"; },
                 QStringLiteral("Problemas de comunicacion con impresor. Revise conexion y repita la operaci\u00f3n"), true,
                 false, 1},
        GateCase{"CommunicationProblemSerial",
                 [](FakeRunView &, run::RunContext &c, QByteArray &r) { c.serialConsultado = "EOB000000A"; r = statusReply("EOB000000A"); },
                 QStringLiteral("PROBLEMAS DE COMUNICACION CON EQUIPO. FAVOR REINTENTE"), true, true, 1}),
    [](const ::testing::TestParamInfo<GateCase> &p) { return std::string(p.param.name); });

TEST_F(FiscalizationRunTest, SilentPrinterFailsTheReadabilityGate)
{
    // With no answer the status query times out. The serial label is cleared and the readability
    // message is shown.
    port.answer = nullptr;
    runIt();
    EXPECT_EQ(view.messages,
              QStringList{QStringLiteral("Problemas de comunicacion con impresor. Revise conexion y repita la operaci\u00f3n")});
    EXPECT_TRUE(view.serial.isEmpty());
    EXPECT_FALSE(view.endRequested);
}

// A differing serial is first reported to the service with both serials and the time, then the
// message is shown and the application asked to end.
TEST_F(FiscalizationRunTest, ChangedPrinterIsReportedBeforeTheMessageAndEndsTheApplication)
{
    printerSerial = "VBL0000009";
    runIt();
    ASSERT_EQ(http.urls.size(), 1);
    EXPECT_EQ(reportResp(), QByteArray("VIOLACION_DE_SEGURIDAD._Seriales_VBL0000001_-_VBL0000009_NO_IGUALES.17/12/26_10:11:12"));
    // Positions in the shared event log prove that the report went out before the message
    // appeared.
    const qsizetype reported = events.events.indexOf(QStringLiteral("http %1").arg(QString::fromLatin1(http.urls[0])));
    const qsizetype shown = events.events.indexOf(QStringLiteral("message IMPRESORA CAMBIADA. COMUNIQUESE CON SU DISTRIBUIDOR"));
    ASSERT_GE(reported, 0);
    EXPECT_GT(shown, reported);
    EXPECT_TRUE(view.endRequested);
    EXPECT_EQ(view.serial, QByteArray("VBL0000009"));
}

TEST_F(FiscalizationRunTest, ChangedPrinterWithTheServiceDownRaisesAndKeepsRunning)
{
    printerSerial = "VBL0000009";
    // When the violation report cannot be sent, the error propagates before any message, and the
    // application is not asked to end.
    http.fail = true;
    EXPECT_THROW(runIt(), core::Error);
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_FALSE(view.endRequested);
    EXPECT_FALSE(view.flags[WizardButton::Cancel]);
}
