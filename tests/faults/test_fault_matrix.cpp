// The fault matrix: the road of one fiscalization (port scan, record lookup, run)
// against a printer and a certification service that misbehave in the ways the
// program must survive. Each row states what the operator is left with. Every row
// must also end without a crash or a hang, must not spin while it waits, and must
// leave every run log line, every message and the run's failure in the journal.

#include "emulatorcontrol.h"
#include "processtimes.h"
#include "runrig.h"
#include "watchdog.h"

#include "core/clock.h"
#include "core/error.h"
#include "printer/portscan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

using namespace std::chrono_literals;
using run::WizardButton;

// Failures show texts, not byte dumps; single-byte text keeps its bytes outside
// printable ASCII as \xHH.
void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F)
            *out << c;
        else
            *out << "\\x" << QByteArray(1, c).toHex().toStdString();
    }
    *out << '"';
}
void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

const QString kCertified = QStringLiteral("Impresor Certificado Satisfactoriamente");
const QString kProblems =
    QStringLiteral("Proceso de certificacion con problemas. Favor comuniquese con su distribuidor");
const QByteArray kLookupPath = "/app/certifica.php";
const QByteArray kReportPath = "/app/enajena.php";
const QByteArray kSerial = "VBL0000001";
constexpr std::chrono::milliseconds kOwnWorkAllowance{50};

// Whole rows stay in seconds: a stalled service costs 1.5 s, not a minute.
service::HttpLimits shrunkenLimits() { return {1500ms, 1500ms, 256 * 1024}; }

enum class PeerAction { None, UnplugPrinter, SilencePrinter, StopService };
enum class BadPort { None, Directory, RegularFile };

struct Expected {
    QString lookupError{};         // a part of the lookup's error text; empty: the lookup succeeds
    QString runError{};            // a part of the run's error text; empty: the run ends by itself
    QStringList messages{};        // the run's message boxes, in order
    QList<QByteArray> logTail{};   // the run log ends with these lines; none: the log is empty
    int reports = 0;               // report requests that reached the service
    bool cancelShown = false;
    bool endRequested = false;
    int lookups = 1;               // lookup requests that reached the service
};

struct Row {
    const char *name = "";
    QStringList emulator{};        // printer emulator options
    QStringList standin{};         // service stand-in options
    Expected expected{};
    PeerAction action = PeerAction::None;
    QByteArray atStatus{};         // the action comes as the run shows this status; empty: before the run
    BadPort badPort = BadPort::None; // COM1 is this, the printer is on COM2, and the road begins with the scan
    QByteArray baseUrlSuffix{};    // appended to the stand-in's address in the settings
    QByteArray razon{};            // the business name the lookup must give, when set
};

void PrintTo(const Row &row, std::ostream *out) { *out << row.name; }

Expected certified(const QByteArray &answerLine = "Respuesta Servidor: OK")
{
    return {.messages = {kCertified}, .logTail = {"OK Reporte Z", answerLine}, .reports = 1, .cancelShown = true};
}

// Every printer step went through and the results report failed.
Expected reportFailed(const QString &error, int reportsReached)
{
    return {.runError = error, .logTail = {"OK Tipo Contribuyente", "OK Reporte Z"}, .reports = reportsReached};
}

const Row kRows[] = {
    // The printer hangs up as the sixth command (branch address line 1) arrives: its
    // first attempt goes unanswered, the retry finds the port lost.
    {.name = "PrinterUnpluggedDuringACommand",
     .emulator = {"--hangup-after", "5"},
     .expected = {.runError = "was lost", .logTail = {"OK Direcci\xF3n 3", "FALLA SDirecci\xF3n 1"}}},
    {.name = "PrinterUnpluggedDuringAWait",
     .expected = {.runError = "was lost", .logTail = {"OK SDirecci\xF3n 3"}},
     .action = PeerAction::UnplugPrinter,
     .atStatus = "Procesando Encabezado 1"},
    {.name = "PrinterSilentFromTheFooterLines",
     .expected = {.messages = {kProblems},
                  .logTail = {"OK Enc 2", "FALLA Pie 1", "FALLA RE Pie 1", "FALLA Pie 2", "FALLA RE Pie 2",
                              "FALLA Cambio de Tasa", "FALLA Reseteo", "FALLA Tipo Contribuyente", "FALLA reporte Z",
                              "Respuesta Servidor: OK"},
                  .reports = 1,
                  .cancelShown = true},
     .action = PeerAction::SilencePrinter,
     .atStatus = "Procesando Pie de Pagina 1"},
    // Bytes after a reply's 0x03 do no harm.
    {.name = "GarbageAfterEveryReply", .emulator = {"--tail-after", "5"}, .expected = certified()},
    // Two separators only: the third cut keeps the third field, which holds the serial here.
    {.name = "StatusReplyMissingAField", .emulator = {"--short-status"}, .expected = certified()},
    {.name = "NulFloodBeforeEveryReplyByte", .emulator = {"--nul-flood", "1000"}, .expected = certified()},
    // Every command waits its full 34 s, and the reply rules never look for the 0x03.
    {.name = "RepliesThatNeverEnd", .emulator = {"--no-etx"}, .expected = certified()},
    {.name = "ServiceRefusingFromBeforeTheRun",
     .expected = reportFailed("Couldn't connect to server", 0),
     .action = PeerAction::StopService},
    {.name = "ServiceRefusingTheViolationReport",
     .emulator = {"--serial-change", "1:VBL0000009"},
     .expected = {.runError = "Couldn't connect to server"},
     .action = PeerAction::StopService},
    {.name = "ServiceGoneJustBeforeTheReport",
     .expected = reportFailed("Couldn't connect to server", 0),
     .action = PeerAction::StopService,
     .atStatus = "Reportando Resultados"},
    {.name = "ReportAnswered500",
     .standin = {"--faults-on", "report", "--status", "500"},
     .expected = reportFailed("500 Internal Server Error", 1)},
    // The chain ends at its 50th request, whose redirect is then the answer.
    {.name = "ReportRedirectedInALoop",
     .standin = {"--faults-on", "report", "--redirect-loop"},
     .expected = reportFailed("302", 50)},
    {.name = "ReportStallingAfterItsHeaders",
     .standin = {"--faults-on", "report", "--stall-after-headers"},
     .expected = reportFailed("did not complete its answer", 1)},
    {.name = "ReportClosedMidBody",
     .standin = {"--faults-on", "report", "--cut-short"},
     .expected = reportFailed("partial", 1)},
    {.name = "ReportOf10MiB",
     .standin = {"--faults-on", "report", "--huge-body", "10"},
     .expected = reportFailed("larger than 256 KiB", 1)},
    // "\u00C3\u00B1" in Windows-1252 is C3 B1, the UTF-8 form of the n with tilde: the
    // body arrives in UTF-8 and is kept byte for byte.
    {.name = "ReportAnsweredInUtf8",
     .standin = {"--report-body", "Recibido, se\u00C3\u00B1or"},
     .expected = certified("Respuesta Servidor: Recibido, se\xC3\xB1or")},
    // The UTF-8 form of the record end 0xAC is C2 AC, and the filter drops the C2, so
    // the records still split; the accented letters vanish with both their bytes.
    {.name = "LookupAnsweredInUtf8",
     .standin = {"--faults-on", "lookup", "--utf8"},
     .expected = certified(),
     .razon = "Panadera y Caf La apa, C.A."},
    {.name = "LookupStallingAfterItsHeaders",
     .standin = {"--faults-on", "lookup", "--stall-after-headers"},
     .expected = {.lookupError = "did not complete its answer"}},
    // Without the check, this address would reach the stand-in.
    {.name = "BaseAddressWithAPath",
     .expected = {.lookupError = "[service] base_url", .lookups = 0},
     .baseUrlSuffix = "/app"},
    {.name = "PortThatIsADirectory", .expected = certified(), .badPort = BadPort::Directory},
    {.name = "PortThatIsARegularFile", .expected = certified(), .badPort = BadPort::RegularFile},
};

// What the scan shows.
class ScanRecord : public printer::ScanView {
public:
    void setPortLabel(const QString &text) override { portLabel = text; }
    void setSerialLabel(const QByteArray &text) override { serial = text; }
    void setNextFlag(bool shown) override { nextShown = shown; }
    void setPrinterFound(bool found) override { printerFound = found; }
    void beep() override {}
    void showMessage(const QString &text) override { messages.append(text); }
    void requestEnd() override { endRequested = true; }

    QString portLabel;
    QByteArray serial;
    bool nextShown = false, printerFound = false, endRequested = false;
    QStringList messages;
};

// A device path that exists but is no serial device.
QString makeBadDevice(BadPort kind, const QTemporaryDir &dir)
{
    if (kind == BadPort::Directory) {
        const QString path = dir.filePath(QStringLiteral("ttyDirectory"));
        QDir().mkpath(path);
        return path;
    }
    const QString path = dir.filePath(QStringLiteral("ttyRegularFile"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create " + path.toStdString());
    file.write("not a terminal\n");
    return path;
}

std::function<void()> peerAction(PeerAction action, RunRig &rig, EmulatorControl &printer)
{
    switch (action) {
    case PeerAction::UnplugPrinter:
        return [&printer] { printer.unplug(); };
    case PeerAction::SilencePrinter:
        return [&printer] { printer.silence(); };
    case PeerAction::StopService:
        return [&rig] { rig.standin().stop(); };
    case PeerAction::None:
        break;
    }
    return {};
}

// The journal holds every log line and message the window got, in order, and how the
// run ended.
void expectJournalHoldsTheRun(const RunRig &rig, const FakeRunView &view, const std::optional<QString> &runError)
{
    const auto escaped = [](QByteArray text) { return text.replace('\r', "\\r").replace('\n', "\\n"); };
    const QList<QByteArray> entries = rig.journalEntries();
    QList<QByteArray> logLines, messages, expectedLog, expectedMessages;
    for (const QByteArray &entry : entries) {
        if (entry.startsWith("log: "))
            logLines.append(entry.mid(5));
        else if (entry.startsWith("message: "))
            messages.append(entry.mid(9));
    }
    for (const QByteArray &line : view.log)
        expectedLog.append(escaped(line));
    for (const QString &message : view.messages)
        expectedMessages.append(message.toLatin1());
    EXPECT_EQ(logLines, expectedLog);
    EXPECT_EQ(messages, expectedMessages);
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_TRUE(entries.first().startsWith("run started: "));
    EXPECT_EQ(entries.last(), runError ? "run failed: " + escaped(runError->toUtf8()) : QByteArray("run ended"));
}

// Opened on its own, the port names the device that failed and says why.
void expectOpenRefused(const QString &device, const QTemporaryDir &dir)
{
    printer::QtSerialPort port(portMapSettings(dir, {{1, device}}));
    try {
        port.open();
        ADD_FAILURE() << "opened " << device.toStdString();
    } catch (const core::Error &e) {
        EXPECT_TRUE(e.text().contains(device)) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QLatin1String("cannot be opened: it is not a serial device"))) << e.text().toStdString();
    }
    EXPECT_FALSE(port.isOpen());
}

struct RoadEnd {
    std::optional<QString> lookupError, runError;
};

// The port (a scan past `badDevice` on COM1 when one is given), the lookup and, when
// it succeeds, `beforeRun` and the run.
RoadEnd walkTheRoad(RunRig &rig, const QString &badDevice, const std::function<void()> &beforeRun)
{
    QByteArray serial = kSerial;
    if (!badDevice.isEmpty()) {
        rig.mapPorts({{1, badDevice}, {2, rig.emulator().devicePath()}});
        ScanRecord scan;
        printer::PortScan(rig.channel(), scan).run();
        EXPECT_EQ(scan.portLabel, QStringLiteral("COM2"));
        EXPECT_TRUE(scan.printerFound && scan.nextShown);
        EXPECT_TRUE(scan.messages.isEmpty());
        EXPECT_TRUE(rig.port().isOpen());
        serial = scan.serial;
    } else {
        rig.openEmulatorOnCom1();
    }

    RoadEnd end;
    try {
        rig.lookUp(serial);
    } catch (const core::Error &e) {
        end.lookupError = e.text();
        return end;
    }
    if (beforeRun)
        beforeRun();
    try {
        rig.run();
    } catch (const core::Error &e) {
        end.runError = e.text();
    }
    return end;
}

class FaultMatrix : public ::testing::TestWithParam<Row> {};

} // namespace

TEST_P(FaultMatrix, EndsAsStatedWithoutHangSpinOrLostJournalLine)
{
    const Row &row = GetParam();
    const Expected &expected = row.expected;
    const Watchdog watchdog(30s, std::string("fault row ") + row.name);
    const core::ScopedClockScale scale(0.01);

    RunRig rig(row.emulator, row.standin, shrunkenLimits());
    EmulatorControl printer(rig.emulatorLink());
    FakeRunView &view = rig.view();
    if (!row.baseUrlSuffix.isEmpty())
        rig.useBaseUrl(rig.standin().baseUrl() + row.baseUrlSuffix);
    const std::function<void()> act = peerAction(row.action, rig, printer);
    if (act && !row.atStatus.isEmpty())
        view.onStatus = [&](const QByteArray &text) {
            if (text == row.atStatus)
                act();
        };

    QTemporaryDir badDevices;
    const QString badDevice = row.badPort == BadPort::None ? QString() : makeBadDevice(row.badPort, badDevices);
    if (!badDevice.isEmpty())
        expectOpenRefused(badDevice, badDevices);

    const ProcessTimes times;
    const RoadEnd end = walkTheRoad(rig, badDevice, row.atStatus.isEmpty() ? act : nullptr);
    const std::optional<QString> &lookupError = end.lookupError;
    const std::optional<QString> &runError = end.runError;
    const auto wall = times.wall();
    const auto cpu = times.cpu();

    // How the road ended.
    const QString lookupText = lookupError.value_or(QString()), runText = runError.value_or(QString());
    EXPECT_EQ(lookupError.has_value(), !expected.lookupError.isEmpty()) << lookupText.toStdString();
    EXPECT_TRUE(lookupText.contains(expected.lookupError)) << lookupText.toStdString();
    EXPECT_EQ(runError.has_value(), !expected.runError.isEmpty()) << runText.toStdString();
    EXPECT_TRUE(runText.contains(expected.runError)) << runText.toStdString();
    EXPECT_EQ(view.messages, expected.messages);
    EXPECT_EQ(view.log.mid(view.log.size() - expected.logTail.size()), expected.logTail);
    if (expected.logTail.isEmpty()) {
        EXPECT_TRUE(view.log.isEmpty());
    }
    EXPECT_EQ(rig.requestsTo(kLookupPath), expected.lookups);
    EXPECT_EQ(rig.requestsTo(kReportPath), expected.reports);
    EXPECT_EQ(view.endRequested, expected.endRequested);
    if (!row.razon.isEmpty()) {
        EXPECT_EQ(rig.record().razon, row.razon);
    }
    EXPECT_FALSE(rig.channel().reply().contains('\0'));

    if (lookupError) {
        // The wizard stays on the port page: nothing reaches the printer, nothing is journaled.
        EXPECT_TRUE(rig.emulator().eventBytes("FRAME").isEmpty());
        EXPECT_TRUE(rig.journalEntries().isEmpty());
    } else {
        // The run hid Back and Finish for good; only its normal end shows Cancel again.
        EXPECT_FALSE(view.flags[WizardButton::Back]);
        EXPECT_FALSE(view.flags[WizardButton::Finish]);
        EXPECT_EQ(view.flags[WizardButton::Cancel], expected.cancelShown);
        EXPECT_TRUE(view.startEnabled);
        expectJournalHoldsTheRun(rig, view, runError);
    }

    // No hang, and waits that sleep rather than spin. The allowance covers the road's
    // own work, which is all there is in a row that ends before its first wait.
    EXPECT_LT(wall, 15s);
    EXPECT_LT(cpu, wall / 2 + kOwnWorkAllowance)
        << "CPU " << cpu.count() / 1'000'000 << " ms over " << wall.count() / 1'000'000 << " ms of wall time";
    RecordProperty("wall_ms", static_cast<int>(wall.count() / 1'000'000));
    RecordProperty("cpu_ms", static_cast<int>(cpu.count() / 1'000'000));
}

INSTANTIATE_TEST_SUITE_P(Rows, FaultMatrix, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &param) { return std::string(param.param.name); });
