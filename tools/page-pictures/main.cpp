// Renders every page of the main window, and the line editor, to PNG files so that
// the screens can be checked by eye. Usage: page-pictures OUTDIR
//
// The pages are shown with sample data and the buttons an operator sees there; the
// page handlers are left out, so no printer and no service are needed.

#include "app/cp1252.h"
#include "app/datalayout.h"
#include "app/lineeditor.h"
#include "app/mainwindow.h"
#include "app/receiptpreview.h"
#include "app/wizard/wizard.h"
#include "app/wizard/wizardpage.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextStream>

#include <cstdio>

namespace {

using app::Wizard;

// A first fiscalization as the data page lays it out, its preview, and a run under way.
void fillSampleData(TFkestrano &window)
{
    window.setLabelBytes("lbport", "COM3");
    window.setLabelBytes("lbserial", "VBL0000001");

    service::TaxpayerRecord record;
    record.razon = "Panader\xED" "a y Caf\xE9 La \xD1" "apa, C.A.";
    record.rif = "J123456789";
    record.dir1 = "Av. Bol\xEDvar, Edif. \xD1" "and\xFA, Piso 1";
    record.dir2 = "Urb. El Para\xEDso, Local 3";
    record.dir3 = "Caracas, Distrito Capital";
    record.sdir1 = "Calle Miranda con Esquina Pe\xF1\xF3n";
    record.enc1 = "Gracias por su compra";
    record.pie1 = "Vuelva pronto";
    record.ver = "2";
    record.act = "1";
    record.codigoRegistro = "REG0000101";
    record.tipoContribuyente = "Formal";
    // app::dataPageEntry produces the razon, rif and nit lines and the Label12 to Label14 texts as
    // the data page lays them out.
    const app::DataPageEntry entry = app::dataPageEntry(record);

    const struct {
        const char *field;
        QByteArray text;
    } fields[] = {
        {"razon", entry.lines.razon}, {"rif", entry.lines.rif}, {"nit", entry.lines.nit},
        {"dir1", app::centredLine(record.dir1)}, {"dir2", app::centredLine(record.dir2)},
        {"dir3", app::centredLine(record.dir3)}, {"sdir1", record.sdir1}, {"enc1", app::centredLine(record.enc1)},
        {"pie1", app::centredLine(record.pie1)}, {"ver", record.ver}, {"act", record.act},
    };
    for (const auto &field : fields)
        window.setFieldBytes(field.field, field.text);
    window.edit("nit")->hide();
    window.setLabelBytes("Label12", entry.label12);
    window.setLabelBytes("Label13", entry.label13);
    window.setLabelBytes("Label14", entry.label14);

    app::ReceiptFields receipt;
    // The preview is built from the fields read back, so it shows exactly what the fields hold.
    receipt.razon = window.fieldBytes("razon");
    receipt.rif = window.fieldBytes("rif");
    receipt.dir1 = window.fieldBytes("dir1");
    receipt.dir2 = window.fieldBytes("dir2");
    receipt.dir3 = window.fieldBytes("dir3");
    receipt.sdir1 = window.fieldBytes("sdir1");
    receipt.enc1 = window.fieldBytes("enc1");
    receipt.pie1 = window.fieldBytes("pie1");
    // The preview lines are joined with newlines and converted from Windows-1252 before they go
    // into Memo1.
    window.memo("Memo1")->setPlainText(app::fromCp1252(app::receiptPreviewLines(receipt, "VBL0000001").join('\n')));

    window.setLabelBytes("estatus", "Procesando Direccion 3");
    window.memo("resultado")->setPlainText(
        app::fromCp1252("OK Razon Social\nOK Direcci\xF3n 1\nFALLA Direcci\xF3n 2\nOK RE Direcci\xF3n 2"));
    window.setFieldBytes("respuesta", "\x02" "A\x1C" "0000\x1C" "0000\x03" "0142");
}

bool save(QWidget &widget, const QString &path)
{
    // grab renders the widget off screen, and the .png suffix selects the image format.
    if (widget.grab().save(path))
        return true;
    std::fprintf(stderr, "page-pictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Hiding the editor, or any other window, during the run does not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    // Arguments are checked after QApplication is built, because it removes Qt's own options from
    // argv and argc.
    if (argc != 2) {
        std::fprintf(stderr, "usage: page-pictures OUTDIR\n");
        // Exit status 2 means a usage error; 1 means a failed write.
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "page-pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    TFkestrano window;
    // The editor is parented to the window, so it is destroyed with it.
    auto *editor = new TFeditr(&window);
    window.setLineEditor(editor);
    fillSampleData(window);
    window.showCentred();

    Wizard *wizard = window.wizard();
    bool ok = true;
    for (int index = 0; index < wizard->pageCount(); ++index) {
        app::WizardPage *page = wizard->page(index);
        // With empty handlers, each setActivePage below is accepted.
        page->setEnterHandler({});
        page->setExitHandler({});
        const bool last = index == wizard->pageCount() - 1;
        // Flags are set before each change, so every picture shows Next, plus Finish only on the
        // last page. With six pages, the last has index 5.
        wizard->setButtonFlag(Wizard::ButtonNext, true);
        wizard->setButtonFlag(Wizard::ButtonFinish, last);
        wizard->setActivePage(page);
        // Pending layout and paint events are processed before the grab.
        QApplication::processEvents();
        // Files are named by position and page, for example 1-KWizardWelcomePage1.png. save is
        // called before ok is read, so one failure does not skip the pictures after it.
        ok = save(window, out.filePath(QStringLiteral("%1-%2.png").arg(index + 1).arg(page->objectName()))) && ok;
    }

    editor->show();
    QApplication::processEvents();
    // The editor's picture is numbered 7, after the six pages.
    ok = save(*editor, out.filePath(QStringLiteral("7-Feditr.png"))) && ok;
    editor->hide();

    QTextStream(stdout) << "page pictures written to " << out.absolutePath() << Qt::endl;
    // The exit status is 1 if any picture failed to save.
    return ok ? 0 : 1;
}
