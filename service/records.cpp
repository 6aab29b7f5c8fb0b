/*
 * Turns the body of a lookup answer into a TaxpayerRecord. Two HTML entities are replaced first,
 * then every byte outside the permitted table is dropped. The text is cut at each record-end byte,
 * and each record of the form key|value fills the member its key names. Keys must match exactly,
 * letter case included. Unknown keys and records without a separator are ignored, and a later
 * record with the same key overwrites an earlier one.
 */
#include "service/records.h"

#include <QList>

#include <array>

namespace service {

namespace {

constexpr char kRecordEnd = '\xAC'; // "¬"
constexpr char kKeySeparator = '|';
// Every record after the first is read from this many bytes after the first "¬".
constexpr qsizetype kRecordWindow = 1100;
// A longer value keeps only its first 200 bytes.
constexpr qsizetype kMaxValueLength = 200;

// The 99 byte values that survive the cleaning of an answer.
constexpr std::array<bool, 256> makePermittedBytes()
{
    // Every entry starts false and each loop sets an inclusive range, so any byte not set here is
    // removed by keepPermittedBytes.
    std::array<bool, 256> permitted{};
    for (int b = 0x20; b <= 0x5D; ++b)
        permitted[b] = true;
    permitted[0x5F] = true;
    for (int b = 0x61; b <= 0x7A; ++b)
        permitted[b] = true;
    for (int b : {0x7C, 0xAC, 0xB4, 0xD1, 0xE1, 0xE9, 0xED, 0xF1, 0xF3, 0xFA})
        permitted[b] = true;
    return permitted;
}
constexpr std::array<bool, 256> kCaracteresPermitidos = makePermittedBytes();

struct KeyDestination {
    const char *key;
    QByteArray TaxpayerRecord::*field;
};

// Pairs each key, as the answer spells it, with the member it fills; applyRecord stops at the
// first key that matches.
constexpr std::array<KeyDestination, 17> kKeyTable = {{
    {"Contribuyente", &TaxpayerRecord::razon},
    {"Rif", &TaxpayerRecord::rif},
    {"Dir1", &TaxpayerRecord::dir1},
    {"Dir2", &TaxpayerRecord::dir2},
    {"Dir3", &TaxpayerRecord::dir3},
    {"SDir1", &TaxpayerRecord::sdir1},
    {"SDir2", &TaxpayerRecord::sdir2},
    {"SDir3", &TaxpayerRecord::sdir3},
    {"Head1", &TaxpayerRecord::enc1},
    {"Head2", &TaxpayerRecord::enc2},
    {"Pie1", &TaxpayerRecord::pie1},
    {"Pie2", &TaxpayerRecord::pie2},
    {"Version", &TaxpayerRecord::ver},
    {"Activo", &TaxpayerRecord::act},
    {"codigo", &TaxpayerRecord::codigoRegistro},
    {"Respuesta", &TaxpayerRecord::respuestaServidor},
    {"Tipo Contribuyente", &TaxpayerRecord::tipoContribuyente},
}};

// Replaces every occurrence of an ASCII entity, in any letter case, left to right.
QByteArray replaceEntity(const QByteArray &text, const QByteArray &entity, char replacement)
{
    const QByteArray folded = text.toLower(); // same length: only ASCII letters change
    QByteArray result;
    result.reserve(text.size());
    qsizetype from = 0;
    // The search runs on the lowered copy, but bytes are copied from the original, so text outside
    // the entities keeps its case. Searching resumes after each match, so matches never overlap:
    // with "&quot;", the text "a&QUOT;b" becomes a"b.
    for (qsizetype at = folded.indexOf(entity); at >= 0; at = folded.indexOf(entity, from)) {
        result.append(text.constData() + from, at - from);
        result.append(replacement);
        from = at + entity.size();
    }
    result.append(text.constData() + from, text.size() - from);
    return result;
}

QByteArray keepPermittedBytes(const QByteArray &text)
{
    QByteArray kept;
    kept.reserve(text.size());
    for (char c : text)
        if (kCaracteresPermitidos[static_cast<unsigned char>(c)])
            kept.append(c);
    return kept;
}

QList<QByteArray> splitRecords(const QByteArray &filtered)
{
    QList<QByteArray> records;
    QByteArray rest = filtered;
    // Each cut keeps at most 1100 bytes of a rest that is itself no longer than that, so every
    // later record lies inside the window after the first record end. Text after the last record
    // end never becomes a record, and an answer without a record end gives an empty list.
    for (qsizetype end = rest.indexOf(kRecordEnd); end >= 0; end = rest.indexOf(kRecordEnd)) {
        // The filter has left no whitespace but the space, so this trims spaces only.
        records.append(rest.left(end).trimmed());
        rest = rest.mid(end + 1, kRecordWindow);
    }
    return records;
}

void applyRecord(TaxpayerRecord &record, const QByteArray &line)
{
    // Only the first separator splits the line, so a value may itself contain '|'; an empty key
    // matches no entry.
    const qsizetype separator = line.indexOf(kKeySeparator);
    if (separator < 0)
        return;
    const QByteArray key = line.left(separator);
    for (const KeyDestination &destination : kKeyTable) {
        if (key == destination.key) {
            record.*destination.field = line.mid(separator + 1, kMaxValueLength);
            return;
        }
    }
}

} // namespace

TaxpayerRecord parseRecords(const QByteArray &body)
{
    QByteArray text = replaceEntity(body, QByteArrayLiteral("&#039;"), '\'');
    text = replaceEntity(text, QByteArrayLiteral("&quot;"), '"');

    TaxpayerRecord record;
    for (const QByteArray &line : splitRecords(keepPermittedBytes(text)))
        applyRecord(record, line);
    return record;
}

} // namespace service
