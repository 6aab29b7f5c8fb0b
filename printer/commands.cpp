/*
 * Builds unframed command texts. Each begins with a one-byte code, and joinFields puts 0x1C
 * between fields. The numbered-line commands share lineCommand, which writes the line number as
 * one ASCII digit. rateChange appends a guard code computed from today's year and month and the
 * three rates.
 */
#include "printer/commands.h"

#include "printer/frame.h"
#include "printer/guardcode.h"

#include <initializer_list>

namespace printer::commands {

namespace {

constexpr char kStatusRequest = char(0x80);
constexpr char kFiscalData = char(0x90);
constexpr char kFiscalAddress = 'q';
constexpr char kBranchAddressOrHeader = ']';
constexpr char kFooter = '^';
constexpr char kRateChange = 'r';
constexpr char kTaxpayerType = char(0x81);
constexpr char kTextLine = 'I';
constexpr int kFirstHeaderDigit = 4; // header lines follow the three branch lines
constexpr char kFirstResetByte = 0x07;
constexpr char kLastResetByte = 0x19;

QByteArray joinFields(std::initializer_list<QByteArray> fields)
{
    QByteArray text;
    for (const QByteArray &field : fields) {
        // Every caller passes a non-empty one-byte code first, so a text of n fields carries n − 1
        // separators, none leading or trailing.
        if (!text.isEmpty())
            text.append(kFieldSeparator);
        text.append(field);
    }
    return text;
}

QByteArray lineCommand(char code, int digit, const QByteArray &text)
{
    // Only debug builds check the range. The digit becomes the single character '0' + digit.
    Q_ASSERT(digit >= 1 && digit <= 5);
    return joinFields({QByteArray(1, code), QByteArray(1, char('0' + digit)), text});
}

} // namespace

QByteArray statusRequest() { return QByteArray(1, kStatusRequest); }

QByteArray fiscalData(const QByteArray &razon, const QByteArray &rif, const QByteArray &nit)
{
    return joinFields({QByteArray(1, kFiscalData), razon, rif, nit});
}

QByteArray fiscalAddressLine(int line, const QByteArray &text)
{
    Q_ASSERT(line >= 1 && line <= 3);
    return lineCommand(kFiscalAddress, line, text);
}

QByteArray branchAddressLine(int line, const QByteArray &text)
{
    Q_ASSERT(line >= 1 && line <= 3);
    return lineCommand(kBranchAddressOrHeader, line, text);
}

QByteArray headerLine(int line, const QByteArray &text)
{
    Q_ASSERT(line >= 1 && line <= 2);
    return lineCommand(kBranchAddressOrHeader, kFirstHeaderDigit + line - 1, text);
}

QByteArray footerLine(int line, const QByteArray &text)
{
    Q_ASSERT(line >= 1 && line <= 2);
    return lineCommand(kFooter, line, text);
}

QByteArray rateChange(const QByteArray &rate1, const QByteArray &rate2, const QByteArray &rate3, const QDate &today)
{
    // The guard depends on the month as well as the rates: in March 2024 the date digits are
    // "2403".
    const QByteArray guard = rateGuardCode(rateDateDigits(today), rate1, rate2, rate3);
    return joinFields({QByteArray(1, kRateChange), rate1, rate2, rate3, guard});
}

char taxpayerTypeCharacter(const QByteArray &tipoContribuyente)
{
    // Exact match only: "formal" or "Formal " yields a blank. Any text beginning "No Sujeto"
    // yields 'N'.
    if (tipoContribuyente == "Formal")
        return 'F';
    if (tipoContribuyente.startsWith("No Sujeto"))
        return 'N';
    return ' ';
}

QByteArray taxpayerType(const QByteArray &tipoContribuyente)
{
    return joinFields({QByteArray(1, kTaxpayerType), QByteArray(1, taxpayerTypeCharacter(tipoContribuyente))});
}

QByteArray zReport() { return joinFields({"9", "Z", "T"}); }

QByteArray textLine(const QByteArray &text) { return joinFields({QByteArray(1, kTextLine), text}); }

QByteArray resetBurst()
{
    QByteArray burst;
    // 0x19 − 0x07 + 1 = 19 bytes. The bound lies well below the largest char, so the increment
    // cannot wrap.
    for (char byte = kFirstResetByte; byte <= kLastResetByte; ++byte)
        burst.append(byte);
    return burst;
}

} // namespace printer::commands
