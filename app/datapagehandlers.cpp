// The main window's handlers of the data and verification pages: the record lookup
// and layout, the centring buttons, the line editor and the receipt preview.
#include "app/mainwindow.h"

#include "app/cp1252.h"
#include "app/lineeditor.h"
#include "app/receiptpreview.h"
#include "app/subsystems.h"
#include "app/wizard/wizard.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The taxpayer data fields the lookup fills, with their record members.
struct RecordField {
    const char *objectName;
    // The TaxpayerRecord member to copy, read in the lookup with record.*member.
    QByteArray service::TaxpayerRecord::*member;
};

// Fields are filled in this order. razon and rif first receive the raw record values and are then
// overwritten by the laid-out identification lines; nit is not listed because only the layout
// fills it.
constexpr RecordField kRecordFields[] = {
    {"dir1", &service::TaxpayerRecord::dir1},   {"razon", &service::TaxpayerRecord::razon},
    {"dir2", &service::TaxpayerRecord::dir2},   {"rif", &service::TaxpayerRecord::rif},
    {"dir3", &service::TaxpayerRecord::dir3},   {"sdir1", &service::TaxpayerRecord::sdir1},
    {"sdir2", &service::TaxpayerRecord::sdir2}, {"sdir3", &service::TaxpayerRecord::sdir3},
    {"enc1", &service::TaxpayerRecord::enc1},   {"enc2", &service::TaxpayerRecord::enc2},
    {"pie1", &service::TaxpayerRecord::pie1},   {"pie2", &service::TaxpayerRecord::pie2},
    {"ver", &service::TaxpayerRecord::ver},     {"act", &service::TaxpayerRecord::act},
};

} // namespace

bool TFkestrano::PgDatosEnterPage()
{
    // Without a printer the page refuses entry before any lookup, so no field or stored value
    // changes.
    if (!impresoraEncontrada)
        return false;

    app::Subsystems &s = *m_subsystems;
    const QByteArray serial = labelBytes("lbserial");
    // The serial is stored before the lookup, so it stays stored even when the lookup raises.
    s.serialConsultado = serial;
    // A failed lookup raises here: the page change is abandoned and nothing below changes.
    const service::TaxpayerRecord record = s.service.ConsultaRegistro(serial);

    for (const RecordField &field : kRecordFields)
        setFieldBytes(field.objectName, record.*field.member);
    // These three values are kept on the shared subsystems object as well as shown; the labels
    // below come from the same record.
    s.codigoRegistro = record.codigoRegistro;
    s.respuestaServidor = record.respuestaServidor;
    s.tipoContribuyente = record.tipoContribuyente;

    // The third line still receives text, such as the RIF line when the name takes two lines, but
    // its box is hidden.
    edit("nit")->hide();
    const app::DataPageEntry entry = app::dataPageEntry(record);
    setIdentificationLines(entry.lines);
    setLabelBytes("Label12", entry.label12);
    setLabelBytes("Label13", entry.label13);
    setLabelBytes("Label14", entry.label14);
    return true;
}

// Reads the fields as they stand, so the buttons and the editor work on any earlier centring or
// editing rather than on the record.
app::IdentificationLines TFkestrano::identificationLines() const
{
    return {fieldBytes("razon"), fieldBytes("rif"), fieldBytes("nit")};
}

void TFkestrano::setIdentificationLines(const app::IdentificationLines &lines)
{
    setFieldBytes("razon", lines.razon);
    setFieldBytes("rif", lines.rif);
    setFieldBytes("nit", lines.nit);
}

void TFkestrano::centreFields(std::initializer_list<const char *> objectNames)
{
    // Each field is centred on its own; a field holding only spaces is written back unchanged.
    for (const char *name : objectNames)
        setFieldBytes(name, app::centredUnlessBlank(fieldBytes(name)));
}

void TFkestrano::Button1Click() { centreFields({"dir1", "dir2", "dir3", "sdir1", "sdir2", "sdir3", "enc1", "enc2"}); }

void TFkestrano::Button4Click() { centreFields({"pie1", "pie2"}); }

// All three lines are read, centred and written back together, and the third is emptied or kept by
// its own trimmed length.
void TFkestrano::Button2Click() { setIdentificationLines(app::centredIdentificationLines(identificationLines())); }

void TFkestrano::bteditClick()
{
    // Captured before the dialog runs, so nit comes from before editing and a cancelled dialog
    // writes nothing.
    const app::IdentificationLines lines = identificationLines();
    m_lineEditor->setText(app::joinedNameLines(lines));
    if (m_lineEditor->exec() == QDialog::Accepted)
        setIdentificationLines(app::withEditedNameLines(lines, m_lineEditor->text()));
}

void TFkestrano::PgVerificacionEnterPage()
{
    const QByteArray serial = labelBytes("lbserial");
    // With no serial shown, the preview and the Next flag are left as they were.
    if (serial.isEmpty())
        return;
    m_wizard->setButtonFlag(app::Wizard::ButtonNext, false);
    // Aggregate initialisation: the order of these values must match the order of ReceiptFields'
    // members.
    const app::ReceiptFields fields{fieldBytes("razon"), fieldBytes("rif"),   fieldBytes("nit"),   fieldBytes("dir1"),
                                    fieldBytes("dir2"),  fieldBytes("dir3"),  fieldBytes("sdir1"), fieldBytes("sdir2"),
                                    fieldBytes("sdir3"), fieldBytes("enc1"),  fieldBytes("enc2"),  fieldBytes("pie1"),
                                    fieldBytes("pie2")};
    // The preview lines are joined with newlines as bytes and only then converted, so each byte
    // shows as one character.
    memo("Memo1")->setPlainText(app::fromCp1252(app::receiptPreviewLines(fields, serial).join('\n')));
}
