// The data page and the preview in the real window, with a record from the service
// stand-in: the lookup's layout, centring, the line editor and the sample receipt.
#include "support/windowwithpeers.h"

#include "app/cp1252.h"
#include "app/lineeditor.h"
#include "app/mainwindow.h"
#include "app/wizard/wizard.h"
#include "app/wizard/wizardpage.h"
#include "core/lifetime.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

using app::Wizard;

namespace {

// The run of padding spaces that the centring and editor steps put in front of or after a line.
QByteArray spaces(int n) { return QByteArray(n, ' '); }

class DataFlow : public ::testing::Test {
protected:
    void TearDown() override { core::Lifetime::instance().resetForTest(); }

    // The port page with a printer found, as the scan leaves it.
    void printerFound(const QByteArray &serial)
    {
        // Moves from the welcome page to the port page, then sets the found flag and the serial
        // label directly, as the scan would, with no printer attached.
        window.wizard()->button(Wizard::ButtonNext)->click();
        window.impresoraEncontrada = true;
        window.setLabelBytes("lbserial", serial);
    }

    std::string activePage() const { return window.wizard()->activePage()->objectName().toStdString(); }

    WindowWithPeers peers;
    TFkestrano &window = peers.window();
    MessageBoxCloser boxes;
};

} // namespace

TEST_F(DataFlow, LongNameIsSplitCentredAdjustedInTheEditorAndPreviewed)
{
    // The values checked below are what the lookup for this serial puts on the data page.
    printerFound("VBL0000006");
    window.wizard()->button(Wizard::ButtonNext)->click();
    ASSERT_EQ(activePage(), "pgdatos");

    // The name is split across razon and rif, and the RIF text moves down into nit, which stays
    // hidden.
    EXPECT_EQ(window.fieldBytes("razon"), QByteArray("Comercializadora de Art\xED" "culos El\xE9" "ctricos"));
    EXPECT_EQ(window.fieldBytes("rif"), QByteArray(" y Se\xF1" "alizaci\xF3n Andina, C.A."));
    EXPECT_EQ(window.fieldBytes("nit"), QByteArray("RIF: J-77889900-1"));
    EXPECT_TRUE(window.edit("nit")->isHidden());
    EXPECT_EQ(window.fieldBytes("dir2"), QByteArray("Galp\xF3n 14, Manzana B"));
    EXPECT_EQ(window.labelBytes("Label12"), QByteArray("Inicial"));
    EXPECT_EQ(window.labelBytes("Label13"), QByteArray("REG0000106"));
    EXPECT_EQ(window.labelBytes("Label14"), QByteArray("Contribuyente: Formal"));

    // Button2 centres the lines by putting spaces in front. The rif line first loses its own
    // leading space and then gains six, and nit gains eleven. Button4 does the same for the
    // footer, putting nine spaces in front of pie2.
    window.pushButton("Button2")->click();
    EXPECT_EQ(window.fieldBytes("rif"), spaces(6) + "y Se\xF1" "alizaci\xF3n Andina, C.A.");
    EXPECT_EQ(window.fieldBytes("nit"), spaces(11) + "RIF: J-77889900-1");
    window.pushButton("Button4")->click();
    EXPECT_EQ(window.fieldBytes("pie2"), spaces(9) + "Gracias por su compra");

    // In the editor: shorten the run of six spaces to one, then push "Eléctricos"
    // onto the second line with ten spaces after "Artículos".
    TFeditr *editor = window.lineEditor();
    // Clicking btedit returns only after the editor has closed, so the editor's steps are queued
    // beforehand to run once it is showing.
    QTimer::singleShot(0, editor, [editor] {
        auto *marker = editor->findChild<QSlider *>(QStringLiteral("tb"));
        auto *quitar = editor->findChild<QPushButton *>(QStringLiteral("Button1"));
        auto *agregar = editor->findChild<QPushButton *>(QStringLiteral("Button2"));
        marker->setValue(40);
        for (int i = 0; i < 5; ++i)
            quitar->click();
        marker->setValue(29);
        for (int i = 0; i < 10; ++i)
            agregar->click();
        // Button3 closes the editor and keeps the changes.
        editor->findChild<QPushButton *>(QStringLiteral("Button3"))->click();
    });
    window.pushButton("btedit")->click();
    // razon now ends after its first part, padded with eleven spaces; the words pushed down lead
    // rif, and nit keeps its centred text.
    EXPECT_EQ(window.fieldBytes("razon"), "Comercializadora de Art\xED" "culos" + spaces(11));
    EXPECT_EQ(window.fieldBytes("rif"), QByteArray("El\xE9" "ctricos y Se\xF1" "alizaci\xF3n Andina, C.A."));
    EXPECT_EQ(window.fieldBytes("nit"), spaces(11) + "RIF: J-77889900-1");

    // "Cancelar" changes nothing.
    QTimer::singleShot(0, editor, [editor] {
        editor->findChild<QSlider *>(QStringLiteral("tb"))->setValue(29);
        editor->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        editor->findChild<QPushButton *>(QStringLiteral("Button4"))->click();
    });
    window.pushButton("btedit")->click();
    EXPECT_EQ(window.fieldBytes("rif"), QByteArray("El\xE9" "ctricos y Se\xF1" "alizaci\xF3n Andina, C.A."));

    // On the preview page Next is hidden at this point, before any declaration is accepted.
    window.wizard()->button(Wizard::ButtonNext)->click();
    ASSERT_EQ(activePage(), "pgverificacion");
    EXPECT_TRUE(window.wizard()->button(Wizard::ButtonNext)->isHidden());
    // The sample receipt has 25 lines. The name, second and RIF lines match the adjusted fields
    // once they are turned back into single bytes, and the serial closes the last line.
    const QStringList lines = window.memo("Memo1")->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], QStringLiteral("              S E N I A T"));
    EXPECT_EQ(app::toCp1252(lines[1]), window.fieldBytes("razon"));
    EXPECT_EQ(app::toCp1252(lines[2]), window.fieldBytes("rif"));
    EXPECT_EQ(app::toCp1252(lines[3]), spaces(11) + "RIF: J-77889900-1");
    EXPECT_EQ(lines[24], QStringLiteral("MH                       VBL0000006"));

    // Back to the data page fetches the record again and undoes the adjustments.
    window.wizard()->button(Wizard::ButtonBack)->click();
    EXPECT_EQ(window.fieldBytes("rif"), QByteArray(" y Se\xF1" "alizaci\xF3n Andina, C.A."));
    // No step in the whole flow raised a message box.
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST_F(DataFlow, FailedLookupKeepsThePortPageAndShowsTheError)
{
    printerFound("VBL0000001");
    peers.standin.stop();
    // A value set beforehand shows that a failed lookup leaves the fields as they were.
    window.setFieldBytes("dir1", "earlier");
    window.wizard()->button(Wizard::ButtonNext)->click();
    EXPECT_EQ(activePage(), "pgpuerto");
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_FALSE(boxes.texts[0].isEmpty());
    EXPECT_EQ(window.fieldBytes("dir1"), QByteArray("earlier"));
    EXPECT_FALSE(window.wizard()->button(Wizard::ButtonNext)->isHidden());
}
