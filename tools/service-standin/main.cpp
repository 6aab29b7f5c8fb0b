// service-standin: the certification service on 127.0.0.1, for tests and demos.
// Run with --help for its options.
#include "answers.h"
#include "capturingserver.h"
#include "recordsfile.h"
#include "requestlog.h"
#include "standinoptions.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

namespace {

constexpr const char *kHost = "127.0.0.1";

// Builds one log line per decoded parameter, including each repeat of a name.
std::string decodedQueryLines(const httplib::Request &request)
{
    std::string lines;
    for (const auto &[name, value] : request.params)
        lines += RequestLog::queryLine(name, value);
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    // A bad command line ends the process here, before the try block, so only file and server
    // errors reach the catch.
    const StandinOptions options = parseStandinOptions(QCoreApplication::arguments());
    try {
        // Without --records the map stays empty and no serial has an answer.
        const std::map<std::string, std::string> records =
            options.recordsFile.empty() ? std::map<std::string, std::string>{} : loadRecordsFile(options.recordsFile);
        RequestLog log(options.logFile);

        CapturingServer server;
        // Runs before routing, on the worker thread serving the connection, so currentRawHead
        // returns this request's bytes. Returning Unhandled lets the routes from installAnswers
        // answer once the entry is written.
        server.set_pre_routing_handler([&log](const httplib::Request &request, httplib::Response &) {
            log.append(CapturingServer::currentRawHead(), decodedQueryLines(request));
            return httplib::Server::HandlerResponse::Unhandled;
        });
        installAnswers(server, options, records);

        // Both branches give -1 on failure: bind_to_any_port returns the free port it got or -1,
        // and a failed fixed-port bind is mapped to -1, so one check covers both.
        const int port = options.port == 0 ? server.bind_to_any_port(kHost)
                                           : (server.bind_to_port(kHost, options.port) ? options.port : -1);
        if (port < 0) {
            std::fprintf(stderr, "service-standin: cannot listen on %s:%d\n", kHost, options.port);
            return 1;
        }
        std::printf("listening on %s:%d\n", kHost, port);
        // Flushed so a reader on a pipe sees the chosen port before listen_after_bind blocks.
        std::fflush(stdout);
        return server.listen_after_bind() ? 0 : 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "service-standin: %s\n", error.what());
        return 1;
    }
}
