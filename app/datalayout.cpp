/*
 * Turns a taxpayer record into the receipt's three identification lines and the data page's
 * labels, and reshapes lines already in the fields for the page's centring buttons and line
 * editor. dataPageEntry drives the lookup path: rifLine formats the tax number,
 * identificationLines spreads the name and that RIF line over three slots, and fiscalizationKind
 * reads the service's verdict. The other functions work only on the text they are given and share
 * no state.
 */
#include "app/datalayout.h"

namespace app {

namespace {

constexpr qsizetype kTaxNumberLength = 10;
// The RIF line goes to line 3 rather than being lost, so a name is cut at two lines.
constexpr qsizetype kNameWidth = 2 * kLineWidth;
// A tax number this short cannot be a RIF line; the third line is dropped instead.
constexpr qsizetype kShortestThirdLine = 10;

char asciiUpper(char c)
{
    // Only a to z change, so bytes above 127 pass through as they are.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

QByteArray rifLine(const QByteArray &taxNumber)
{
    QByteArray line = "RIF: ";
    if (!taxNumber.isEmpty())
        line += asciiUpper(taxNumber.front());
    line += '-';
    line += taxNumber.mid(1, 8);
    line += '-';
    // Character 10 is taken by position, so any character after it is dropped.
    line += taxNumber.mid(kTaxNumberLength - 1, 1);
    return line;
}

IdentificationLines identificationLines(const QByteArray &businessName, const QByteArray &rifText)
{
    if (businessName.size() <= kLineWidth)
        return {trimSpaces(businessName), rifText, {}};
    return {trimSpaces(businessName.left(kLineWidth)),
            businessName.mid(kLineWidth, kNameWidth - kLineWidth), rifText};
}

QByteArray fiscalizationKind(const QByteArray &respuestaServidor)
{
    return respuestaServidor.startsWith("UPGRADE") ? QByteArray("UPGRADE") : QByteArray("Inicial");
}

DataPageEntry dataPageEntry(const service::TaxpayerRecord &record)
{
    return {identificationLines(record.razon, rifLine(record.rif)),
            fiscalizationKind(record.respuestaServidor), record.codigoRegistro,
            "Contribuyente: " + record.tipoContribuyente};
}

QByteArray trimSpaces(const QByteArray &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == ' ')
        ++begin;
    while (end > begin && text.at(end - 1) == ' ')
        --end;
    // An all-space text leaves begin equal to end, giving an empty array.
    return text.sliced(begin, end - begin);
}

QByteArray centredLine(const QByteArray &text)
{
    const QByteArray trimmed = trimSpaces(text);
    // Example: "ABC" gives (40 - 3) / 2 = 18 spaces; a 41-character text gives a negative indent
    // and stays as trimmed.
    const qsizetype indent = (kLineWidth - trimmed.size()) / 2;
    return indent > 0 ? QByteArray(indent, ' ') + trimmed : trimmed;
}

QByteArray centredUnlessBlank(const QByteArray &text)
{
    return trimSpaces(text).isEmpty() ? text : centredLine(text);
}

IdentificationLines centredIdentificationLines(const IdentificationLines &lines)
{
    const QByteArray nit = trimSpaces(lines.nit);
    // A bare "RIF: --" is 7 characters and is dropped; a full "RIF: J-12345678-9" is 17 and is
    // centred.
    return {centredLine(lines.razon), centredLine(lines.rif),
            nit.size() < kShortestThirdLine ? QByteArray() : centredLine(nit)};
}

QByteArray joinedNameLines(const IdentificationLines &lines)
{
    return lines.razon + lines.rif;
}

IdentificationLines withEditedNameLines(const IdentificationLines &lines, const QByteArray &edited)
{
    return {edited.left(kLineWidth), edited.mid(kLineWidth, kLineWidth), lines.nit};
}

} // namespace app
