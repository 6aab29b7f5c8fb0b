/*
 * Builds the fiscalization page: a status label, an empty reply box, three rate boxes with
 * starting values, a text-line button and box, a read-only log laid over them, and three buttons
 * hidden as soon as they are made.
 */
#include "app/fiscalizationpage.h"

#include "app/fonts.h"
#include "app/wizard/pagecontrols.h"
#include "app/wizard/wizardpage.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace app {

WizardPage *createFiscalizationPage()
{
    auto *page = new WizardPage;
    page->setObjectName(QStringLiteral("pgFiscalizacion"));
    page->setTitle(QStringLiteral("Fiscalizando"), arialFont(16));
    page->setSubtitle(QStringLiteral("Espere mientras se registran los cambios en el equipo"), arialFont(11));

    // Creation order is both the stacking order (later above earlier) and the tab order.
    addLabel(page, "estatus", {16, 432, 41, 15}, "estatus");
    // Starts with no text, unlike the rate boxes after it.
    addEdit(page, "respuesta", {16, 376, 529, 23});
    addEdit(page, "iva1", {112, 184, 57, 23}, "1200");
    addEdit(page, "iva2", {112, 216, 57, 23}, "0800");
    addEdit(page, "iva3", {112, 248, 57, 23}, "2200");
    addButton(page, "lineanf", {112, 280, 75, 25}, "lineanf");
    addEdit(page, "edlinea", {104, 312, 121, 23}, "edlinea");

    // Created after the rate boxes and line controls, this 465 x 265 log spans x 48-513 and y
    // 88-353, so it lies over all of them.
    QPlainTextEdit *log = addMemo(page, "resultado", {48, 88, 465, 265});
    log->setReadOnly(true);
    // Long lines wrap at the log's width instead of needing a horizontal scroll bar.
    log->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    // Never shown: the run calls their handlers directly.
    addButton(page, "btrepz", {368, 304, 75, 25}, "btrepz")->hide();
    addButton(page, "cambiatasa", {264, 272, 75, 25}, "cambiatasa")->hide();
    addButton(page, "reset", {264, 328, 75, 25}, "reset")->hide();
    return page;
}

} // namespace app
