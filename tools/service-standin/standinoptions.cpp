/*
 * Turns the command line into StandinOptions with QCommandLineParser, checking every value and
 * ending the process on any problem. --help prints the usage to stdout and exits with status 0;
 * every error goes through fail, which prints the problem and the usage to stderr and exits with
 * status 2, so the caller only ever gets fully checked options. Numeric options share one range
 * check, and any that is not given comes back as 0, matching the struct's defaults. The report
 * body is encoded to Windows-1252 here, so later code can send its bytes unchanged.
 */
#include "standinoptions.h"

#include <QCommandLineParser>
#include <QStringEncoder>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// Marked noreturn so an error branch needs no value after the call.
[[noreturn]] void fail(const QCommandLineParser &parser, const QString &problem)
{
    std::fprintf(stderr, "service-standin: %s\n\n%s", qPrintable(problem), qPrintable(parser.helpText()));
    std::exit(2);
}

// The range applies only to a value that was given; an unset option is 0 even when 0 lies below
// lowest, as with --status, whose range starts at 100.
int numberOption(const QCommandLineParser &parser, const QString &name, int lowest, int highest)
{
    if (!parser.isSet(name))
        return 0;
    bool ok = false;
    // toInt fails on text such as "12ms" or on a number too large for int, and both are reported
    // like an out-of-range value.
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < lowest || value > highest)
        fail(parser, QStringLiteral("--%1 needs a whole number from %2 to %3").arg(name).arg(lowest).arg(highest));
    return value;
}

} // namespace

StandinOptions parseStandinOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stands in for the certification service on 127.0.0.1: answers "
        "/app/certifica.php?codigo=SERIAL with the records of that serial and "
        "/app/enajena.php with the report body, with faults on demand."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one (default)."), QStringLiteral("N")},
        {QStringLiteral("records"), QStringLiteral("Taxpayer records by serial (see sample-records.txt)."), QStringLiteral("FILE")},
        {QStringLiteral("report-body"), QStringLiteral("Body of the report answer, sent in Windows-1252 (default OK)."), QStringLiteral("TEXT")},
        {QStringLiteral("log"), QStringLiteral("Record every request's raw head in FILE, emptied at start."), QStringLiteral("FILE")},
        {QStringLiteral("faults-on"), QStringLiteral("Which requests show the faults: all (default), lookup or report."), QStringLiteral("WHICH")},
        {QStringLiteral("status"), QStringLiteral("Answer with this HTTP status, e.g. 404 or 500."), QStringLiteral("CODE")},
        {QStringLiteral("redirects"), QStringLiteral("Redirect N times before answering."), QStringLiteral("N")},
        {QStringLiteral("redirect-loop"), QStringLiteral("Redirect every request to itself.")},
        {QStringLiteral("delay"), QStringLiteral("Wait MS milliseconds before answering."), QStringLiteral("MS")},
        {QStringLiteral("cut-short"), QStringLiteral("Declare a longer Content-Length than sent, then close.")},
        {QStringLiteral("huge-body"), QStringLiteral("Answer with a body of N MiB."), QStringLiteral("N")},
        {QStringLiteral("utf8"), QStringLiteral("Send the records re-encoded to UTF-8.")},
        {QStringLiteral("stall-after-headers"), QStringLiteral("Send the headers, then nothing more.")},
    });
    // Unknown options and an option that lacks its value fail here.
    if (!parser.parse(arguments))
        fail(parser, parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::exit(0);
    }
    if (!parser.positionalArguments().isEmpty())
        fail(parser, QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

    StandinOptions options;
    options.port = numberOption(parser, QStringLiteral("port"), 0, 65535);
    // An unset option's value is empty, and an empty recordsFile means no records file.
    options.recordsFile = parser.value(QStringLiteral("records")).toStdString();
    if (parser.isSet(QStringLiteral("report-body"))) {
        // The service answers in single-byte text.
        QStringEncoder cp1252("windows-1252");
        const QByteArray body = cp1252.encode(parser.value(QStringLiteral("report-body")));
        // hasError is set when a character has no Windows-1252 byte, so the body is rejected
        // instead of being sent with a substitute.
        if (cp1252.hasError())
            fail(parser, QStringLiteral("--report-body must be Windows-1252 text"));
        options.reportBody = body.toStdString();
    }
    options.logFile = parser.value(QStringLiteral("log")).toStdString();

    // When --faults-on is not given, the text is empty and, like "all", keeps the default scope.
    const QString scope = parser.value(QStringLiteral("faults-on"));
    if (scope == QLatin1String("lookup"))
        options.faultsOn = StandinOptions::FaultScope::Lookup;
    else if (scope == QLatin1String("report"))
        options.faultsOn = StandinOptions::FaultScope::Report;
    else if (!scope.isEmpty() && scope != QLatin1String("all"))
        fail(parser, QStringLiteral("--faults-on takes all, lookup or report"));

    options.status = numberOption(parser, QStringLiteral("status"), 100, 599);
    options.redirects = numberOption(parser, QStringLiteral("redirects"), 0, 1000);
    options.redirectLoop = parser.isSet(QStringLiteral("redirect-loop"));
    // The delay is capped at one hour.
    options.delayMs = numberOption(parser, QStringLiteral("delay"), 0, 3'600'000);
    options.cutShort = parser.isSet(QStringLiteral("cut-short"));
    // The body is capped at 4096 MiB.
    options.hugeBodyMiB = numberOption(parser, QStringLiteral("huge-body"), 0, 4096);
    options.utf8 = parser.isSet(QStringLiteral("utf8"));
    options.stallAfterHeaders = parser.isSet(QStringLiteral("stall-after-headers"));
    return options;
}
