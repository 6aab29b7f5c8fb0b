/*
 * Parses the command line into an Options value with getopt_long, using long options only. Numbers
 * pass through toNumber, comma lists through splitList, and error keys also through unescape. A
 * bad argument prints a message and exits with status 2, while --help prints the usage text and
 * exits with 0. List options add to what earlier occurrences gave; every other option keeps only
 * its last value.
 */
#include "options.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <sstream>

namespace emulator {

namespace {

const char kHelp[] = R"(Usage: printer-emulator [options]

Plays a fiscal receipt printer on a pseudo-terminal. Prints the terminal's path on
stdout (one line) and answers until it is killed or hangs up by itself.

Every frame (0x02, sequence, command text, 0x03, checksum of at least four upper-case
hex digits) is checked. The status request (0x80) gets a reply whose fourth field
begins with the serial; any other command gets a reply of at least 10 bytes; a wrong
checksum, a rate change ('r') with a wrong guard code and the commands chosen with
--error-on get a reply containing "ERROR". The 19 unframed bytes 0x07..0x19 are the
reset, which is answered like a command.

Identity:
  --serial SERIAL          serial in the status reply (default VBL0000001)
  --serial-change N:SERIAL report SERIAL from the Nth status request on
  --short-status           status reply with only two field separators
  --date YYMM              date digits for checking the guard code (default: today)

Faults:
  --silent                 never answer
  --delay MS               answer MS milliseconds after the command
  --no-etx                 leave the 0x03 out of every answer
  --byte-at-a-time         write answers one byte at a time
  --byte-gap MS            pause between those bytes (default 2)
  --error-on KEY[,KEY...]  answer "ERROR" to commands whose text, with the 0x1C
                           separators removed, begins with KEY; \xHH in KEY is a byte.
                           Examples: q1 (fiscal address line 1), ]4 (header line 1),
                           '\x90' (fiscal data), r (rate change), 9ZT (Z report)
  --error-attempts N[,N...] only the Nth arrivals of each KEY (1 = first) get "ERROR"
  --hangup-after N         answer N commands, then hang up (close the terminal and
                           exit) when the next one arrives
  --nul-flood N            put N 0x00 bytes before every byte of every answer
  --tail-after MS          send the 4 bytes "TAIL" MS ms after every answer

Output:
  --link PATH              make PATH a symbolic link to the terminal (removed at exit)
  --log FILE               record every event, one line each:
                             <monotonic clock in microseconds> <KIND> <bytes in hex>
                           KIND is RX (a chunk as read), FRAME (a frame with a good
                           checksum), BADFRAME, RESET, TX (a chunk as written) or
                           HANGUP
  --help                   this text
)";

// Never returns: it exits with status 2, the code used for every command-line mistake.
[[noreturn]] void usageError(const std::string &message)
{
    std::fprintf(stderr, "printer-emulator: %s\nTry --help.\n", message.c_str());
    std::exit(2);
}

int toNumber(const char *text, const char *option)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Rejects empty text, trailing characters, negatives and anything over 1,000,000,000, so the
    // cast below cannot overflow int. "12ms" and "-1" both fail, so an option whose default is -1
    // can be set but never set back to -1.
    if (end == text || *end != '\0' || value < 0 || value > 1'000'000'000)
        usageError(std::string(option) + " wants a whole number, not \"" + text + "\"");
    return static_cast<int>(value);
}

std::vector<std::string> splitList(const std::string &text)
{
    std::vector<std::string> items;
    std::stringstream stream(text);
    // Empty items are skipped: "1,,3" gives 1 and 3, and an empty argument gives no items.
    for (std::string item; std::getline(stream, item, ',');)
        if (!item.empty())
            items.push_back(item);
    return items;
}

using uchar = unsigned char;

// Turns \xHH into the byte it names.
std::string unescape(const std::string &key)
{
    std::string bytes;
    for (size_t i = 0; i < key.size(); ++i) {
        // Needs all four characters, the backslash, x and two hex digits. "q\x41" becomes "qA",
        // while a short "\x4" at the end is copied as it stands.
        if (key[i] == '\\' && i + 3 < key.size() && key[i + 1] == 'x' && std::isxdigit(uchar(key[i + 2]))
            && std::isxdigit(uchar(key[i + 3]))) {
            bytes.push_back(static_cast<char>(std::strtol(key.substr(i + 2, 2).c_str(), nullptr, 16)));
            // Moves onto the second hex digit; the loop's own increment then steps past it.
            i += 3;
        } else {
            bytes.push_back(key[i]);
        }
    }
    return bytes;
}

} // namespace

Options parseOptions(int argc, char **argv)
{
    // Values start at 256 so no code collides with a character getopt_long could return. With no
    // short options, an unknown option comes back as '?' and reaches the default case.
    enum {
        Serial = 256, SerialChange, ShortStatus, Date, Silent, Delay, NoEtx, ByteAtATime, ByteGap, ErrorOn,
        ErrorAttempts, HangupAfter, NulFlood, TailAfter, Link, Log, Help
    };
    // The all-null last entry ends the table for getopt_long.
    static const option longOptions[] = {
        {"serial", required_argument, nullptr, Serial},
        {"serial-change", required_argument, nullptr, SerialChange},
        {"short-status", no_argument, nullptr, ShortStatus},
        {"date", required_argument, nullptr, Date},
        {"silent", no_argument, nullptr, Silent},
        {"delay", required_argument, nullptr, Delay},
        {"no-etx", no_argument, nullptr, NoEtx},
        {"byte-at-a-time", no_argument, nullptr, ByteAtATime},
        {"byte-gap", required_argument, nullptr, ByteGap},
        {"error-on", required_argument, nullptr, ErrorOn},
        {"error-attempts", required_argument, nullptr, ErrorAttempts},
        {"hangup-after", required_argument, nullptr, HangupAfter},
        {"nul-flood", required_argument, nullptr, NulFlood},
        {"tail-after", required_argument, nullptr, TailAfter},
        {"link", required_argument, nullptr, Link},
        {"log", required_argument, nullptr, Log},
        {"help", no_argument, nullptr, Help},
        {nullptr, 0, nullptr, 0},
    };

    Options options;
    for (int c; (c = getopt_long(argc, argv, "", longOptions, nullptr)) != -1;) {
        switch (c) {
        case Serial: options.serial = optarg; break;
        case SerialChange: {
            const std::string text = optarg;
            // Only the first colon splits, so the serial itself may contain colons. An N of 0
            // passes toNumber and means the serial never changes.
            const size_t colon = text.find(':');
            if (colon == std::string::npos)
                usageError("--serial-change wants N:SERIAL");
            options.serialChangeAt = toNumber(text.substr(0, colon).c_str(), "--serial-change");
            options.changedSerial = text.substr(colon + 1);
            break;
        }
        case ShortStatus: options.shortStatus = true; break;
        case Date:
            // Only the length is checked; the characters are used as given when the guard code is
            // computed.
            if (std::strlen(optarg) != 4)
                usageError("--date wants four digits YYMM");
            options.dateDigits = optarg;
            break;
        case Silent: options.silent = true; break;
        case Delay: options.delayMs = toNumber(optarg, "--delay"); break;
        case NoEtx: options.noEndOfFrame = true; break;
        case ByteAtATime: options.byteAtATime = true; break;
        case ByteGap: options.byteGapMs = toNumber(optarg, "--byte-gap"); break;
        case ErrorOn:
            for (const std::string &key : splitList(optarg))
                options.errorKeys.push_back(unescape(key));
            break;
        case ErrorAttempts:
            for (const std::string &attempt : splitList(optarg))
                options.errorAttempts.insert(toNumber(attempt.c_str(), "--error-attempts"));
            break;
        // A value of 0 makes the very first command hang up.
        case HangupAfter: options.hangupAfter = toNumber(optarg, "--hangup-after"); break;
        case NulFlood: options.nulFlood = toNumber(optarg, "--nul-flood"); break;
        // A value of 0 sends the tail at the same moment as the end of the answer.
        case TailAfter: options.tailAfterMs = toNumber(optarg, "--tail-after"); break;
        case Link: options.linkPath = optarg; break;
        case Log: options.logPath = optarg; break;
        case Help:
            std::fputs(kHelp, stdout);
            std::exit(0);
        default:
            usageError("unknown option");
        }
    }
    // Positional arguments are refused; getopt_long has moved the options ahead of them, leaving
    // optind at the first one.
    if (optind < argc)
        usageError(std::string("unexpected argument \"") + argv[optind] + "\"");
    return options;
}

} // namespace emulator
