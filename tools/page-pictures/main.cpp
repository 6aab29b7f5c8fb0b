// Renders every page of the main window, and the line editor, to PNG files so that
// the screens can be checked by eye. Usage: page-pictures OUTDIR
//
// The pages are shown with sample data and the buttons an operator sees there; the
// page handlers are left out, so no printer and no service are needed.

#include "app/lineeditor.h"
#include "app/mainwindow.h"
#include "app/wizard/wizard.h"
#include "app/wizard/wizardpage.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextStream>

#include <cstdio>

namespace {

using app::Wizard;

void fillSampleData(TFkestrano &window)
{
    window.setLabelBytes("lbport", "COM3");
    window.setLabelBytes("lbserial", "EOB1234567");

    const struct {
        const char *field;
        QByteArray text;
    } fields[] = {
        {"razon", "INVERSIONES EL CAF\xc9 DE LA MONTA\xd1" "A C.A."},
        {"rif", "RIF: J-12345678-9"},
        {"dir1", "AV. PRINCIPAL DE LOS RU\xcd" "CES, EDIF. TORRE"},
        {"dir2", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
        {"dir3", "CARACAS, EDO. MIRANDA"},
        {"sdir1", "SUCURSAL: C.C. LOS CAMPITOS, LOCAL 12"},
        {"enc1", "        BIENVENIDOS"},
        {"pie1", "          GRACIAS POR SU COMPRA"},
        {"ver", "2"},
        {"act", "1"},
    };
    for (const auto &field : fields)
        window.setFieldBytes(field.field, field.text);
    window.setLabelBytes("Label12", "Inicial");
    window.setLabelBytes("Label13", "A1B2C3");
    window.setLabelBytes("Label14", "Contribuyente: ORDINARIO");

    window.memo("Memo1")->setPlainText(QStringLiteral(
        "              S E N I A T\n"
        "INVERSIONES EL CAF\u00c9 DE LA MONTA\u00d1A C.A.\n"
        "RIF: J-12345678-9\n"
        "AV. PRINCIPAL DE LOS RU\u00cdCES, EDIF. TORRE\n"
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\n"
        "CARACAS, EDO. MIRANDA\n"
        "Factura #                  00000001\n"
        "FECHA: 01/01/2012       HORA: 14:00\n"
        "------------------------------------\n"
        "Producto de prueba (G)      1000,00\n"
        "------------------------------------\n"
        "Sub Total                   1000,00\n"
        "BI G                        1000,00\n"
        "IVA G 12 %                   120,00\n"
        "Total                       1120,00\n"
        "\n"
        "MH                       EOB1234567"));

    window.label("estatus")->setText(QStringLiteral("Iniciando Proceso"));
    window.memo("resultado")->setPlainText(QStringLiteral("OK Datos Fiscales\nOK Linea 1\nOK Linea 2\nOK Tasas"));
    window.setFieldBytes("respuesta", "\x02!\x80\x1c" "0000\x1c" "0000\x1c" "EOB1234567\x03");
}

bool save(QWidget &widget, const QString &path)
{
    if (widget.grab().save(path))
        return true;
    std::fprintf(stderr, "page-pictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 2) {
        std::fprintf(stderr, "usage: page-pictures OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "page-pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    TFkestrano window;
    auto *editor = new TFeditr(&window);
    window.setLineEditor(editor);
    fillSampleData(window);
    window.showCentred();

    Wizard *wizard = window.wizard();
    bool ok = true;
    for (int index = 0; index < wizard->pageCount(); ++index) {
        app::WizardPage *page = wizard->page(index);
        page->setEnterHandler({});
        page->setExitHandler({});
        const bool last = index == wizard->pageCount() - 1;
        wizard->setButtonFlag(Wizard::ButtonNext, true);
        wizard->setButtonFlag(Wizard::ButtonFinish, last);
        wizard->setActivePage(page);
        QApplication::processEvents();
        ok = save(window, out.filePath(QStringLiteral("%1-%2.png").arg(index + 1).arg(page->objectName()))) && ok;
    }

    editor->show();
    QApplication::processEvents();
    ok = save(*editor, out.filePath(QStringLiteral("7-Feditr.png"))) && ok;
    editor->hide();

    QTextStream(stdout) << "page pictures written to " << out.absolutePath() << Qt::endl;
    return ok ? 0 : 1;
}
