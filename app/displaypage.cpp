/*
 * Builds the fiscal display page: a plain-bodied page with a bevelled header, a red check box, and
 * beside it a word-wrapped declaration label whose height is fitted to its text.
 */
#include "app/displaypage.h"

#include "app/fonts.h"
#include "app/wizard/pagecontrols.h"
#include "app/wizard/wizardpage.h"

#include <QCheckBox>
#include <QLabel>

namespace app {

WizardPage *createDisplayPage()
{
    auto *page = new WizardPage;
    page->setObjectName(QStringLiteral("verificacion"));
    page->setTitle(QStringLiteral("Verificacion de VISOR FISCAL"), arialFont(19));
    page->setSubtitle(QStringLiteral("Verifique y acepte el siguiente compromiso para continuar"), arialFont(13));
    page->setHeaderBevel(true);
    page->setBody(WizardPage::Body::Plain);

    addCheckBox(page, "CheckBox2", {96, 216, 33, 113}, Qt::red)->setFont(arialFont(16));

    QLabel *declaration = addLabel(page, "Label15", {144, 208, 371, 137},
                                   "Marcando la casilla declaro que estoy informado de la obligatoriedad del visor "
                                   "fiscal para la impresora fiscal y que el cliente tiene uno o es consciente de su "
                                   "necesidad. ",
                                   LabelSize::Fixed);
    // The 21-px font is set before wrapping and sizing, so the fitted height is measured in it.
    declaration->setFont(arialFont(21));
    // Wrapping must be on before heightForWidth is asked; otherwise the height would be that of
    // one unwrapped line.
    declaration->setWordWrap(true);
    // The width is fixed; the height follows the wrapped text.
    declaration->resize(declaration->width(), declaration->heightForWidth(declaration->width()));
    return page;
}

} // namespace app
