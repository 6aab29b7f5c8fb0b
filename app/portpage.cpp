/*
 * Builds the port page: a title, a subtitle and two caption/value rows. The value labels lbport
 * and lbserial start with waiting texts. The captions use size 19 and the values size 21, with
 * each pair sharing a row at y 184 and y 248.
 */
#include "app/portpage.h"

#include "app/fonts.h"
#include "app/wizard/pagecontrols.h"
#include "app/wizard/wizardpage.h"

#include <QLabel>

namespace app {

WizardPage *createPortPage()
{
    auto *page = new WizardPage;
    page->setObjectName(QStringLiteral("pgpuerto"));
    page->setTitle(QStringLiteral("Determinando Puerto de Conexión"), arialFont(16));
    page->setSubtitle(
        QStringLiteral("Espere se verifique la conexión con la impresora y se active el boton de siguiente"),
        arialFont(11));

    addLabel(page, "Label1", {104, 184, 61, 22}, "Puerto:")->setFont(arialFont(19));
    addLabel(page, "lbport", {184, 184, 148, 24}, "Determinando...")->setFont(arialFont(21));
    addLabel(page, "Label2", {112, 248, 53, 22}, "Serial:")->setFont(arialFont(19));
    addLabel(page, "lbserial", {184, 248, 136, 24}, "Interrogando...")->setFont(arialFont(21));
    return page;
}

} // namespace app
