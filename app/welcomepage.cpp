/*
 * Builds the first wizard page: a title, a subtitle and, as its body, the logo picture from
 * welcomePicture.
 */
#include "app/welcomepage.h"

#include "app/fonts.h"
#include "app/logo.h"
#include "app/wizard/wizardpage.h"

namespace app {

WizardPage *createWelcomePage()
{
    auto *page = new WizardPage;
    page->setObjectName(QStringLiteral("KWizardWelcomePage1"));
    page->setTitle(QStringLiteral("Kestrano Vorbel 2.0"), arialFont(19));
    page->setSubtitle(QStringLiteral("Fiscalizar o cambiar direccion de equipos fiscales Vorbel"), arialFont(12));
    page->setBody(WizardPage::Body::Picture);
    page->setPicture(welcomePicture());
    return page;
}

} // namespace app
