/*
 * Lays out the sample receipt as byte lines. It uses fixed sale lines and the taxpayer fields, and
 * drops the optional fields that are empty.
 */
#include "app/receiptpreview.h"

namespace app {

namespace {

// The runs of spaces are part of the printed layout.
const QByteArray kTitle = QByteArray(14, ' ') + "S E N I A T";
// Each left part plus its padding and amount totals 35 characters. For example, 9 + 18 + 8 = 35
// here and 4 + 24 + 7 = 35 for the tax base, so the amounts end in the same column, one short of
// the 36-dash rule.
const QByteArray kInvoice = "Factura #" + QByteArray(18, ' ') + "00000001";
const QByteArray kDateTime = "FECHA: 01/01/2012" + QByteArray(7, ' ') + "HORA: 14:00";
const QByteArray kRule(36, '-');
const QByteArray kItem = "Producto de prueba (G)" + QByteArray(6, ' ') + "1000,00";
const QByteArray kSubtotal = "Sub Total" + QByteArray(19, ' ') + "1000,00";
const QByteArray kTaxBase = "BI G" + QByteArray(24, ' ') + "1000,00";
const QByteArray kTax = "IVA G 12 %" + QByteArray(19, ' ') + "120,00";
const QByteArray kTotal = "Total" + QByteArray(23, ' ') + "1120,00";
const QByteArray kSerialPrefix = "MH" + QByteArray(23, ' ');

void addIfNotEmpty(QByteArrayList &lines, const QByteArray &field)
{
    if (!field.isEmpty())
        lines << field;
}

} // namespace

QByteArrayList receiptPreviewLines(const ReceiptFields &fields, const QByteArray &serial)
{
    // Title, name and RIF always appear. With the three address lines and the ten fixed sale lines
    // this gives 16 lines, and the serial line makes the minimum of 17.
    QByteArrayList lines{kTitle, fields.razon, fields.rif};
    addIfNotEmpty(lines, fields.nit);
    lines << fields.dir1 << fields.dir2 << fields.dir3;
    for (const QByteArray *field : {&fields.sdir1, &fields.sdir2, &fields.sdir3, &fields.enc1, &fields.enc2})
        addIfNotEmpty(lines, *field);
    // The empty entry leaves a blank line between the totals and the footer.
    lines << kInvoice << kDateTime << kRule << kItem << kRule << kSubtotal << kTaxBase << kTax
          << kTotal << QByteArray();
    addIfNotEmpty(lines, fields.pie1);
    addIfNotEmpty(lines, fields.pie2);
    lines << kSerialPrefix + serial;
    return lines;
}

} // namespace app
