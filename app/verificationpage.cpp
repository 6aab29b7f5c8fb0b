#include "app/verificationpage.h"

#include "app/fonts.h"
#include "app/wizard/pagecontrols.h"
#include "app/wizard/wizardpage.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace app {

WizardPage *createVerificationPage()
{
    auto *page = new WizardPage;
    page->setObjectName(QStringLiteral("pgverificacion"));
    page->setTitle(QStringLiteral("Verificacion de datos"), arialFont(16));
    page->setSubtitle(
        QStringLiteral("Verifique los datos que aparecen en pantalla y acepte los mismos para proceder"),
        arialFont(11));

    // A 297 x 305 box for the sample receipt, in the data-field font.
    QPlainTextEdit *receipt = addMemo(page, "Memo1", {120, 88, 297, 305});
    receipt->setFont(dataFieldFont());
    // Without wrapping, each receipt line stays one row, and its spacing is kept as laid out.
    receipt->setLineWrapMode(QPlainTextEdit::NoWrap);

    // The main window's CheckBox1Click turns Next on or off according to this box.
    addCheckBox(page, "CheckBox1", {64, 408, 17, 41}, Qt::red);

    QLabel *declaration = addLabel(page, "Label3", {96, 400, 401, 49},
                                   "Marcando esta casilla verifico que los datos estan correctos y me hago "
                                   "responsable por  grabarlas permanentemente en la memoria fiscal",
                                   LabelSize::Fixed);
    declaration->setFont(arialFont(13));
    declaration->setWordWrap(true);
    return page;
}

} // namespace app
