// printer-emulator: a fiscal receipt printer on a pseudo-terminal; see --help.

#include "eventlog.h"
#include "fiscalprinter.h"
#include "frameparser.h"
#include "options.h"
#include "outbox.h"
#include "pseudoterminal.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <poll.h>
#include <unistd.h>

namespace {

// Set only from the signal handler. The loop tests it on each pass, and a signal that interrupts
// poll goes down the EINTR path, which tests it again.
volatile std::sig_atomic_t g_stopRequested = 0;

void requestStop(int) { g_stopRequested = 1; }

const char *kindName(emulator::FrameParser::Event::Kind kind)
{
    switch (kind) {
    case emulator::FrameParser::Event::Frame: return "FRAME";
    case emulator::FrameParser::Event::BadFrame: return "BADFRAME";
    case emulator::FrameParser::Event::Reset: return "RESET";
    }
    return "?";
}

int serve(const emulator::Options &options)
{
    emulator::EventLog log(options.logPath);
    emulator::PseudoTerminal terminal;
    if (!options.linkPath.empty()) {
        // A stale link or file is removed first, since symlink fails when the path exists.
        unlink(options.linkPath.c_str());
        if (symlink(terminal.devicePath().c_str(), options.linkPath.c_str()) != 0) {
            std::perror(("printer-emulator: cannot link " + options.linkPath).c_str());
            return 1;
        }
    }
    // Flushed at once so a process reading stdout through a pipe learns the path before any
    // traffic starts.
    std::printf("%s\n", terminal.devicePath().c_str());
    std::fflush(stdout);

    emulator::FrameParser parser;
    emulator::FiscalPrinter printer(options);
    emulator::Outbox outbox(terminal.fd(), log, options);
    int commands = 0;
    bool hungUp = false;

    while (!g_stopRequested && !hungUp) {
        // POLLOUT is requested only while a write was cut short, so an idle line does not keep
        // waking poll. The timeout is the time until the next answer chunk is due, or -1 to wait
        // with no limit.
        pollfd line{terminal.fd(), static_cast<short>(POLLIN | (outbox.blocked() ? POLLOUT : 0)), 0};
        if (poll(&line, 1, outbox.msUntilDue()) < 0) {
            if (errno == EINTR)
                continue;
            std::perror("printer-emulator: poll");
            break;
        }
        if (line.revents & POLLIN) {
            char buffer[4096];
            const ssize_t got = read(terminal.fd(), buffer, sizeof buffer);
            if (got > 0) {
                const std::string chunk(buffer, static_cast<size_t>(got));
                log.record("RX", chunk);
                for (const auto &event : parser.feed(chunk)) {
                    log.record(kindName(event.kind), event.bytes);
                    // Resets do not count but bad frames do: with --hangup-after 2 the first two
                    // commands are answered and the third hangs up unanswered.
                    if (event.kind != emulator::FrameParser::Event::Reset && options.hangupAfter >= 0
                        && ++commands > options.hangupAfter) {
                        log.record("HANGUP");
                        terminal.hangUp();
                        hungUp = true;
                        break;
                    }
                    outbox.schedule(printer.answer(event));
                }
            }
        } else if (line.revents & (POLLHUP | POLLERR)) {
            // Only when nobody holds the device end, which this emulator always does;
            // do not spin should it happen anyway.
            poll(nullptr, 0, 20);
        }
        // Runs after every wake-up, including poll timeouts, which is how delayed chunks go out.
        // It is skipped after a hangup because the descriptor is closed.
        if (!hungUp)
            outbox.writeDue();
    }

    if (!options.linkPath.empty())
        unlink(options.linkPath.c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const emulator::Options options = emulator::parseOptions(argc, argv);
    // SIGPIPE is ignored so a failed write returns an error to the outbox instead of ending the
    // process.
    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return serve(options);
    } catch (const std::exception &error) {
        // Failures opening the log or creating the terminal arrive here and end the program with
        // status 1.
        std::fprintf(stderr, "printer-emulator: %s\n", error.what());
        return 1;
    }
}
