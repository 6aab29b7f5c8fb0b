// The printer link's pure rules, checked against worked bytes written out by hand.

#include "printer/codepage.h"
#include "printer/commands.h"
#include "printer/frame.h"
#include "printer/guardcode.h"
#include "printer/replyrules.h"
#include "printer/sequencecounter.h"
#include "printer/serialcut.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

} // namespace

TEST(Frame, MatchesTheWorkedExamples)
{
    // A frame is 0x02, the sequence byte, the command text, 0x03, then the checksum as four ASCII
    // hex digits. For 02 44 80 03 the sum is 2 + 68 + 128 + 3 = 201 = 0xC9.
    EXPECT_EQ(printer::frameCommand(0x44, hex("80")), hex("02 44 80 03 30 30 43 39")); // "00C9"
    EXPECT_EQ(printer::frameCommand(0x45, hex("39 1C 5A 1C 54")), hex("02 45 39 1C 5A 1C 54 03 30 31 36 39"));
}

TEST(Frame, ChecksumIsUpperCaseAndGrowsPastFourDigits)
{
    EXPECT_EQ(printer::checksumText(hex("02 44 80 03")), "00C9");
    EXPECT_EQ(printer::checksumText(QByteArray()), "0000");
    // 257 bytes of 0xFF sum to 65535, exactly FFFF. One more byte gives 65790, written as the five
    // digits 100FE, and an empty sum is padded to four zeros.
    EXPECT_EQ(printer::checksumText(QByteArray(257, char(0xFF))), "FFFF");
    EXPECT_EQ(printer::checksumText(QByteArray(258, char(0xFF))), "100FE"); // the sum is not reduced
}

TEST(SequenceCounter, StartsAt0x44AndJumpsTo0x22After0x46)
{
    printer::SequenceCounter counter;
    // Expects 22 draws: 0x44 to 0x46, then 0x35 to 0x46, then 0x22. So the first wrap after 0x46
    // lands on 0x35 and the second on 0x22.
    QList<int> expected{0x44, 0x45, 0x46};
    for (int value = 0x35; value <= 0x46; ++value)
        expected.append(value);
    expected.append(0x22);
    QList<int> drawn;
    for (qsizetype i = 0; i < expected.size(); ++i)
        drawn.append(counter.next());
    EXPECT_EQ(drawn, expected);
}

TEST(SequenceCounter, StaysWithin0x20And0x46)
{
    printer::SequenceCounter counter;
    // 5000 draws go through many wraps, and every value must stay within 0x20..0x46.
    for (int i = 0; i < 5000; ++i) {
        const int value = counter.next();
        ASSERT_GE(value, 0x20);
        ASSERT_LE(value, 0x46);
    }
}

TEST(ConvierteTexto, MovesTheSevenLettersOnly)
{
    struct Case {
        const char *input;
        const char *expected;
    };
    // The seven inputs E1 E9 ED F3 FA F1 D1 map to A0 82 A1 A2 A3 A4 A5. No output is itself an
    // input, so a second pass changes nothing. Every other byte is kept, the accented capitals
    // included.
    const Case cases[] = {
        {"43 6F 6D 70 61 F1 ED 61 20 D1 61 6E 64 FA", "43 6F 6D 70 61 A4 A1 61 20 A5 61 6E 64 A3"}, // Compañía Ñandú
        {"E1 E9 ED F3 FA F1 D1", "A0 82 A1 A2 A3 A4 A5"},
        {"C1 52 45 41", "C1 52 45 41"},                                // ÁREA unchanged
        {"C9 CD D3 DA FC DC A1 BF 7F 00 1C", "C9 CD D3 DA FC DC A1 BF 7F 00 1C"}, // other bytes kept
        {"", ""},
    };
    for (const Case &c : cases) {
        const QByteArray converted = printer::ConvierteTexto(hex(c.input));
        EXPECT_EQ(converted, hex(c.expected)) << c.input;
        EXPECT_EQ(printer::ConvierteTexto(converted), converted) << "converting twice changes nothing: " << c.input;
    }
}

TEST(Commands, TextsByteByByte)
{
    using namespace printer::commands;
    struct Case {
        const char *name;
        QByteArray text;
        QByteArray expected;
    };
    // taxpayerType matches its whole text exactly. Formal gives one byte and both No Sujeto
    // spellings another. Any other text gives the same fallback byte, whether it differs in case,
    // has a trailing space, is cut short or is empty.
    const Case cases[] = {
        {"status request", statusRequest(), hex("80")},
        {"fiscal data", fiscalData("ACME", "RIF: J-1", "\x7F"), hex("90 1C 41 43 4D 45 1C 52 49 46 3A 20 4A 2D 31 1C 7F")},
        {"fiscal address 1", fiscalAddressLine(1, "AV"), hex("71 1C 31 1C 41 56")},
        {"fiscal address 3", fiscalAddressLine(3, "\x7F"), hex("71 1C 33 1C 7F")},
        {"branch address 1", branchAddressLine(1, "X"), hex("5D 1C 31 1C 58")},
        {"branch address 3", branchAddressLine(3, "X"), hex("5D 1C 33 1C 58")},
        {"header 1", headerLine(1, "ABC"), hex("5D 1C 34 1C 41 42 43")},
        {"header 2", headerLine(2, "ABC"), hex("5D 1C 35 1C 41 42 43")},
        {"footer 1", footerLine(1, "Z"), hex("5E 1C 31 1C 5A")},
        {"footer 2", footerLine(2, ""), hex("5E 1C 32 1C")},
        {"type Formal", taxpayerType("Formal"), hex("81 1C 46")},
        {"type No Sujeto...", taxpayerType("No Sujeto Pasivo"), hex("81 1C 4E")},
        {"type No Sujeto", taxpayerType("No Sujeto"), hex("81 1C 4E")},
        {"type formal", taxpayerType("formal"), hex("81 1C 20")},
        {"type Formal.", taxpayerType("Formal "), hex("81 1C 20")},
        {"type No Sujet", taxpayerType("No Sujet"), hex("81 1C 20")},
        {"type empty", taxpayerType(""), hex("81 1C 20")},
        {"Z report", zReport(), hex("39 1C 5A 1C 54")},
        {"text line", textLine("edlinea"), hex("49 1C 65 64 6C 69 6E 65 61")},
        {"reset burst", resetBurst(), hex("07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.text.toHex(' '), c.expected.toHex(' ')) << c.name;
}

TEST(RateChange, DateDigitsAndGuardCode)
{
    // Two digits of the year, then two of the month; the day is not used.
    EXPECT_EQ(printer::rateDateDigits(QDate(2031, 5, 17)), "3105");
    EXPECT_EQ(printer::rateDateDigits(QDate(2000, 12, 1)), "0012");
    // Worked by hand: "3105" "1200" "0800" "2200", each byte times its position from 1.
    // The digit bytes are 0x30 + d, positions 1..16 sum to 136: 48 * 136 = 6528, plus
    // the digits' own weights 1*3 + 2*1 + 4*5 + 5*1 + 6*2 + 10*8 + 13*2 + 14*2 = 176.
    EXPECT_EQ(printer::rateGuardCode("3105", "1200", "0800", "2200"), "1A30"); // 6704
    // The rate change command joins r, the three rates and the guard code with 0x1C separators.
    EXPECT_EQ(printer::commands::rateChange("1200", "0800", "2200", QDate(2031, 5, 17)),
              QByteArray("r\x1C" "1200\x1C" "0800\x1C" "2200\x1C" "1A30"));
    // Swapped rates give another code.
    EXPECT_NE(printer::rateGuardCode("3105", "0800", "1200", "2200"), "1A30");
}

TEST(ReplyRules, FullAndErrorOnlyTests)
{
    struct Case {
        QByteArray reply;
        bool full;
        bool errorOnly;
    };
    // The full test needs at least ten bytes and no upper-case ERROR anywhere. The error-only test
    // checks only for ERROR, so the empty reply passes it but fails the full test.
    const Case cases[] = {
        {"123456789", false, true},               // 9 bytes
        {"1234567890", true, true},               // 10 bytes
        {"\x02S\x1C" "ERROR\x03" "0123", false, false},
        {"ERROR", false, false},
        {"xxxxxxxxxxxxxxERROR", false, false},     // at the end
        {"ERRORxxxxxxxxxxxxxx", false, false},     // at the start
        {"\x02S\x1C" "error\x03" "0123", true, true}, // lower case is no error
        {"ERR OR ERRO R", true, true},
        {"", false, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(printer::passesFullTest(c.reply), c.full) << c.reply.toHex(' ').constData();
        EXPECT_EQ(printer::passesErrorOnlyTest(c.reply), c.errorOnly) << c.reply.toHex(' ').constData();
    }
}

TEST(SerialCut, LeavesTheFourthFieldAndItsFirstTenBytes)
{
    struct Case {
        const char *name;
        QByteArray reply;
        QByteArray cut;
        QByteArray serial;
    };
    const QByteArray x250(250, 'x');
    const QByteArray s300(300, 'S');
    // Each cut drops everything up to the next 0x1C and keeps at most 200 of the following bytes.
    // This repeats three times or until no separator is left, and serialNumberOf then takes the
    // first ten bytes.
    const Case cases[] = {
        {"status reply", "\x02" "DS\x1C" "0000\x1C" "0000\x1C" "VBL0000001\x1C" "0000\x03" "0581",
         "VBL0000001\x1C" "0000\x03" "0581", "VBL0000001"},
        {"12-byte fourth field", "a\x1C" "b\x1C" "c\x1C" "ABCDEFGHIJKL\x03", "ABCDEFGHIJKL\x03", "ABCDEFGHIJ"},
        {"two separators: the third field", "a\x1C" "b\x1C" "SHORT\x03" "01AB", "SHORT\x03" "01AB",
         "SHORT\x03" "01AB"},
        {"no separator: its own start", "NOSEPARATOR-AT-ALL", "NOSEPARATOR-AT-ALL", "NOSEPARATO"},
        {"empty", "", "", ""},
        // The first cut keeps 200 of the 250 bytes and so loses the later separators.
        {"a field past 200 bytes", "a\x1C" + x250 + "\x1C" "b\x1C" "SERIAL0001", QByteArray(200, 'x'), "xxxxxxxxxx"},
        {"a long fourth field", "a\x1C" "b\x1C" "c\x1C" + s300, QByteArray(196, 'S'), "SSSSSSSSSS"},
    };
    for (const Case &c : cases) {
        // For the long fourth field, the 304 bytes after a are cut to 200, which still hold b, c
        // and their separators. Dropping those four bytes leaves 196 S.
        const QByteArray cut = printer::cutToSerialField(c.reply);
        EXPECT_EQ(cut, c.cut) << c.name;
        EXPECT_EQ(printer::serialNumberOf(cut), c.serial) << c.name;
    }
}
