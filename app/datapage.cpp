#include "app/datapage.h"

#include "app/fonts.h"
#include "app/wizard/pagecontrols.h"
#include "app/wizard/wizardpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace app {

namespace {

constexpr int kBusinessNameLimit = 80;
constexpr int kLineLimit = 40;

struct DataField {
    const char *name;
    QRect place;
    int limit;
};

// In tab order; pie2 comes before pie1 on purpose.
constexpr DataField kDataFields[] = {
    {"razon", {168, 88, 329, 23}, kBusinessNameLimit},
    {"rif", {168, 112, 328, 23}, kLineLimit},
    {"nit", {168, 136, 328, 23}, kLineLimit},
    {"dir1", {168, 160, 328, 23}, kLineLimit},
    {"dir2", {168, 184, 328, 23}, kLineLimit},
    {"dir3", {168, 208, 328, 23}, kLineLimit},
    {"dir4", {168, 232, 328, 23}, kLineLimit},
    {"sdir1", {168, 256, 328, 23}, kLineLimit},
    {"sdir2", {168, 280, 328, 23}, kLineLimit},
    {"sdir3", {168, 304, 328, 23}, kLineLimit},
    {"sdir4", {168, 328, 328, 23}, kLineLimit},
    {"enc1", {168, 352, 328, 23}, kLineLimit},
    {"enc2", {168, 376, 328, 23}, kLineLimit},
    {"pie2", {168, 424, 328, 23}, kLineLimit},
    {"pie1", {168, 400, 328, 23}, kLineLimit},
};

// A control with its text: a label's caption, a box's first text or a button's caption.
struct TextControl {
    const char *name;
    QRect place;
    const char *text;
};

constexpr TextControl kCaptions[] = {
    {"Label4", {88, 96, 72, 15}, "Razon Social"},
    {"Label5", {144, 136, 15, 15}, "Rif"},
    {"Label6", {72, 160, 88, 15}, "Direccion Fiscal"},
    {"Label7", {112, 256, 49, 15}, "Sucursal"},
    {"Label8", {96, 352, 68, 15}, "Encabezado"},
    {"Label9", {80, 400, 79, 15}, "Pie de P'agina"},
    {"Label10", {24, 312, 41, 15}, "Version"},
    {"Label11", {24, 352, 71, 15}, "Actualizacion"},
    {"Label12", {24, 400, 45, 15}, "Label12"},
    {"Label13", {24, 416, 45, 15}, "Label12"},
    {"Label14", {24, 432, 45, 15}, "Label12"},
};

// Read-only boxes that the record lookup fills: required version, authorisation flag.
constexpr TextControl kRecordBoxes[] = {
    {"ver", {24, 328, 49, 23}, "ver"},
    {"act", {24, 368, 49, 23}, "ver"},
};

// In tab order.
constexpr TextControl kButtons[] = {
    {"Button1", {504, 160, 27, 25}, "<->"},
    {"Button2", {504, 88, 27, 25}, "<->"},
    {"Button4", {504, 400, 27, 25}, "<->"},
    {"btedit", {498, 115, 52, 25}, "Ajustar"},
};

} // namespace

WizardPage *createDataPage()
{
    auto *page = new WizardPage;
    page->setObjectName(QStringLiteral("pgdatos"));
    page->setTitle(QStringLiteral("Revision de Información"), arialFont(16));
    page->setSubtitle(QStringLiteral("Verifique los datos presentados"), arialFont(11));

    // Labels first: they lie beneath the boxes where a long caption reaches them.
    for (const TextControl &caption : kCaptions)
        addLabel(page, caption.name, caption.place, caption.text);

    // The operator never types into the data fields: the lookup, the centring buttons
    // and the line editor are the only ways their text changes.
    const QFont fieldFont = dataFieldFont();
    for (const DataField &field : kDataFields) {
        QLineEdit *edit = addEdit(page, field.name, field.place);
        edit->setFont(fieldFont);
        edit->setValidator(new TypingLimit(field.limit, edit));
        edit->setEnabled(false);
    }
    for (const TextControl &box : kRecordBoxes)
        addEdit(page, box.name, box.place, box.text)->setReadOnly(true);
    for (const TextControl &button : kButtons)
        addButton(page, button.name, button.place, button.text)->setStatusTip(QStringLiteral("Centrar"));
    return page;
}

} // namespace app
