#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace app {

// The taxpayer data fields the sample receipt shows, exactly as they stand.
struct ReceiptFields {
    QByteArray razon, rif, nit;
    QByteArray dir1, dir2, dir3;
    QByteArray sdir1, sdir2, sdir3;
    QByteArray enc1, enc2;
    QByteArray pie1, pie2;
};

// The sample receipt, one printer line per entry (17 to 25 lines): the fields with a
// fixed sample sale. nit, the branch address, header and footer lines are left out
// when empty (a text of spaces is not empty); the other fields always give a line.
// The caller leaves the preview untouched when there is no serial yet.
QByteArrayList receiptPreviewLines(const ReceiptFields &fields, const QByteArray &serial);

} // namespace app
