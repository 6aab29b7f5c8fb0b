#pragma once

#include "service/records.h"

#include <QByteArray>

namespace app {

// A receipt header or footer line is 40 characters; the business name may use two.
inline constexpr qsizetype kLineWidth = 40;

// "RIF: " + first character upper-cased (ASCII letters only) + "-" + characters 2..9
// + "-" + character 10. Missing characters are simply absent: "" gives "RIF: --".
QByteArray rifLine(const QByteArray &taxNumber);

// The three identification lines of the receipt header: business name, then the RIF
// line, or, for a name longer than one line, its two halves and then the RIF line.
struct IdentificationLines {
    QByteArray razon;
    QByteArray rif;
    QByteArray nit;

    bool operator==(const IdentificationLines &) const = default;
};

// The length test counts the name as delivered, leading spaces included; only line 1
// is trimmed afterwards, and characters beyond the 80th are lost.
IdentificationLines identificationLines(const QByteArray &businessName, const QByteArray &rifText);

// "UPGRADE" when the service's verdict starts with exactly that, otherwise "Inicial".
QByteArray fiscalizationKind(const QByteArray &respuestaServidor);

// Everything the data page shows after a lookup that concerns the identification
// lines and the three information labels.
struct DataPageEntry {
    IdentificationLines lines;
    QByteArray label12; // kind of fiscalization
    QByteArray label13; // registration code
    QByteArray label14; // "Contribuyente: " + taxpayer type

    bool operator==(const DataPageEntry &) const = default;
};

DataPageEntry dataPageEntry(const service::TaxpayerRecord &record);

// Removes spaces (and only spaces) at both ends.
QByteArray trimSpaces(const QByteArray &text);

// Trimmed text preceded by (40 - length) / 2 spaces when that is positive; a text of
// 39 characters or more is only trimmed. Idempotent.
QByteArray centredLine(const QByteArray &text);

// The address, header and footer buttons: a field holding nothing but spaces stays
// exactly as it is.
QByteArray centredUnlessBlank(const QByteArray &text);

// The identification lines' button: razon and rif are centred even when blank (they
// become 20 spaces); nit is emptied when it holds fewer than 10 characters once
// trimmed, centred otherwise.
IdentificationLines centredIdentificationLines(const IdentificationLines &lines);

// "Ajustar": the text handed to the line editor is line 1 directly followed by line 2.
QByteArray joinedNameLines(const IdentificationLines &lines);

// The edited text cut back into lines 1 (characters 1-40) and 2 (41-80); nit is kept.
IdentificationLines withEditedNameLines(const IdentificationLines &lines, const QByteArray &edited);

} // namespace app
