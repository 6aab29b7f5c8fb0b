/*
 * Tests parseRecords, which reads "Key|value¬" records from a service answer into the fields of a
 * TaxpayerRecord. The table of cases traces its rules one at a time: which keys count, and that a
 * later record overrides an earlier one. Others cover how records are trimmed and values cut, and
 * that reading stops at 1100 bytes after the first record end. The last ones cover which two
 * entities are decoded and which bytes the filter keeps. Expected values are written as Latin-1
 * bytes through cp.
 */
#include "service/records.h"

#include <QString>
#include <gtest/gtest.h>

#include <ostream>

using service::TaxpayerRecord;

namespace service {

// Names the filled fields when a case fails.
void PrintTo(const TaxpayerRecord &record, std::ostream *out)
{
    // Hex output shows each kept or dropped high byte, which plain text would hide.
    const std::pair<const char *, const QByteArray *> fields[] = {
        {"razon", &record.razon}, {"rif", &record.rif}, {"dir1", &record.dir1}, {"dir2", &record.dir2},
        {"dir3", &record.dir3}, {"sdir1", &record.sdir1}, {"sdir2", &record.sdir2}, {"sdir3", &record.sdir3},
        {"enc1", &record.enc1}, {"enc2", &record.enc2}, {"pie1", &record.pie1}, {"pie2", &record.pie2},
        {"ver", &record.ver}, {"act", &record.act}, {"codigoRegistro", &record.codigoRegistro},
        {"respuestaServidor", &record.respuestaServidor}, {"tipoContribuyente", &record.tipoContribuyente},
    };
    *out << "{";
    for (const auto &[name, value] : fields)
        if (!value->isEmpty())
            *out << " " << name << "=\"" << value->toHex(' ').constData() << "\"";
    *out << " }";
}

} // namespace service

namespace {

// Windows-1252 bytes of a text written in UTF-8 here (every character used is Latin-1).
QByteArray cp(const char *utf8) { return QString::fromUtf8(utf8).toLatin1(); }

QByteArray repeated(char c, int count) { return QByteArray(count, c); }

// The permitted byte values, written from their list, except "¬", which ends a record.
QByteArray permittedBytesButRecordEnd()
{
    QByteArray bytes;
    // Built in ascending byte order, because the filter case feeds every byte in ascending order
    // and the filter keeps the order it finds.
    for (int b = 0x20; b <= 0x5D; ++b)
        bytes.append(char(b));
    bytes.append('_');
    for (int b = 'a'; b <= 'z'; ++b)
        bytes.append(char(b));
    bytes.append("|\xB4\xD1\xE1\xE9\xED\xF1\xF3\xFA");
    return bytes;
}

QByteArray everyByteButRecordEnd()
{
    QByteArray bytes;
    // 255 bytes: 0x00 to 0xFF without 0xAC, the Latin-1 byte of ¬, which would end the record
    // early.
    for (int b = 0; b < 256; ++b)
        if (b != 0xAC)
            bytes.append(char(b));
    return bytes;
}

struct ParseCase {
    const char *name;
    QByteArray body;
    TaxpayerRecord expected;
};

// Names the case in the test name and in failure messages.
void PrintTo(const ParseCase &c, std::ostream *out) { *out << c.name; }

class ParseRecords : public ::testing::TestWithParam<ParseCase> {};

// The whole record is compared, so a case also fails when a field it does not name gets filled.
TEST_P(ParseRecords, FillsTheFieldsOfTheKeyTable)
{
    EXPECT_EQ(service::parseRecords(GetParam().body), GetParam().expected);
}

// Window counts: in the "Within1100" case the bytes after the first ¬ are "Dir1|" (5) plus 1094
// x's, so its ¬ is byte 1100 and is kept, while Dir2 is lost. In the "Beyond" case, "Dir2|y¬" (7)
// plus "Dir1|" (5) plus 1088 x's put that ¬ at byte 1101, so Dir1 and everything after it are
// lost. In the same way Dir3 ends at byte 1101 in the "FirstWindow" case. Trimming applies to the
// whole record, so " Dir1|y" matches Dir1, but "Dir1 |x" does not.
const ParseCase kParseCases[] = {
    {"TwoFields", cp("Contribuyente|Comercial Uno¬Rif|J123456789¬"), {.razon = "Comercial Uno", .rif = "J123456789"}},
    {"EveryKey",
     cp("Contribuyente|a¬Rif|b¬Dir1|c¬Dir2|d¬Dir3|e¬SDir1|f¬SDir2|g¬SDir3|h¬Head1|i¬Head2|j¬Pie1|k¬Pie2|l¬"
        "Version|2¬Activo|1¬codigo|REG1¬Respuesta|UPGRADE¬Tipo Contribuyente|Formal¬"),
     {.razon = "a", .rif = "b", .dir1 = "c", .dir2 = "d", .dir3 = "e", .sdir1 = "f", .sdir2 = "g", .sdir3 = "h",
      .enc1 = "i", .enc2 = "j", .pie1 = "k", .pie2 = "l", .ver = "2", .act = "1", .codigoRegistro = "REG1",
      .respuestaServidor = "UPGRADE", .tipoContribuyente = "Formal"}},
    {"LastRecordWins", cp("Dir1|Calle 1¬Dir1|Calle 2¬"), {.dir1 = "Calle 2"}},
    {"LaterEmptyValueWins", cp("Pie1|x¬Pie1|¬"), {}},
    {"RecordWithoutEndIsDropped", cp("Dir1|A¬Dir2|B"), {.dir1 = "A"}},
    {"FurtherBarsBelongToTheValue", cp("Pie1|a|b¬"), {.pie1 = "a|b"}},
    {"OnlyTheRecordEndsAreTrimmed", cp("  Dir1|  x  ¬"), {.dir1 = "  x"}},
    {"KeysAreCaseSensitiveAndExact", cp("dir1|x¬Dir1 |x¬DIR1|x¬ Dir1|y¬"), {.dir1 = "y"}},
    {"RecordWithoutBarIsIgnored", cp("Dir1¬Dir2|b¬"), {.dir2 = "b"}},
    {"TextBeforeTheFirstKeySpoilsIt", cp("<html>Contribuyente|X¬Rif|Y¬"), {.rif = "Y"}},
    {"ValueCutTo200", cp("Contribuyente|") + repeated('a', 250) + cp("¬"), {.razon = repeated('a', 200)}},
    {"RecordsEndingWithin1100BytesAfterTheFirstEnd",
     cp("Rif|J1¬Dir1|") + repeated('x', 1094) + cp("¬Dir2|lost¬"), {.rif = "J1", .dir1 = repeated('x', 200)}},
    {"RecordEndingBeyond1100BytesIsLost", cp("Rif|J1¬Dir2|y¬Dir1|") + repeated('x', 1088) + cp("¬Dir3|z¬"),
     {.rif = "J1", .dir2 = "y"}},
    {"AllRecordsComeFromTheFirstWindow",
     cp("Rif|J1¬Dir1|") + repeated('x', 1000) + cp("¬Dir2|") + repeated('y', 80) + cp("¬Dir3|abc¬SDir1|z¬"),
     {.rif = "J1", .dir1 = repeated('x', 200), .dir2 = repeated('y', 80)}},
    {"EntitiesInAnyCaseButOnlyTwo", cp("Contribuyente|Casa &QUOT;Sol&quot; &amp; Luna &#039;X&#039;¬"),
     {.razon = "Casa \"Sol\" &amp; Luna 'X'"}},
    {"LineBreaksBetweenRecordsVanish", cp("Dir1|A¬\r\nDir2|B¬\r\n"), {.dir1 = "A", .dir2 = "B"}},
    {"PermittedLettersKept", cp("Contribuyente|Ñandú¬Dir1|ÁREA¬"), {.razon = cp("Ñandú"), .dir1 = "REA"}},
    {"FilterKeepsExactlyThePermittedBytes", cp("Pie1|") + everyByteButRecordEnd() + cp("¬"),
     {.pie1 = permittedBytesButRecordEnd()}},
    {"Utf8AnswerLosesItsAccentedLetters",
     QByteArray("Contribuyente|\xC3\x91" "and\xC3\xBA Caf\xC3\xA9\xC2\xAC" "Rif|J1\xC2\xAC"),
     {.razon = "and Caf", .rif = "J1"}},
    {"AnswerWithoutRecords", "Serial no registrado", {}},
    {"EmptyAnswer", "", {}},
};

// In the UTF-8 case the filter drops the bytes of each accented letter, while the 0xAC inside the
// two-byte ¬ still ends each record; the razon therefore comes out as "and Caf".
INSTANTIATE_TEST_SUITE_P(Cases, ParseRecords, ::testing::ValuesIn(kParseCases));

} // namespace
