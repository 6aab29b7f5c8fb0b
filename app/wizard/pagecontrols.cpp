/*
 * Creates a page's controls as direct children at fixed pixel geometry. Each gets the object name
 * the rest of the program uses to find it. The template place does the create, name and position
 * steps; each add function then sets its own text or options and returns the control. The control
 * is owned by the page through Qt parenting.
 */
#include "app/wizard/pagecontrols.h"

#include "app/wizard/wizardpage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace app {

namespace {

template <typename Control>
Control *place(WizardPage *page, const char *name, const QRect &geometry)
{
    auto *control = new Control(page);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

} // namespace

QLabel *addLabel(WizardPage *page, const char *name, const QRect &geometry, const char *text, LabelSize size)
{
    auto *label = place<QLabel>(page, name, geometry);
    label->setText(QString::fromUtf8(text));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label is handed to the page's LabelAutoSizer. It keeps the given geometry until its
    // caption first changes, and from then on it is resized to its size hint.
    if (size == LabelSize::FollowsText)
        page->sizeToText(label);
    return label;
}

QLineEdit *addEdit(WizardPage *page, const char *name, const QRect &geometry, const char *text)
{
    auto *edit = place<QLineEdit>(page, name, geometry);
    edit->setText(QString::fromUtf8(text));
    // setText leaves the cursor at the end; moving it to 0 shows the start of a long text.
    edit->setCursorPosition(0);
    return edit;
}

QPushButton *addButton(WizardPage *page, const char *name, const QRect &geometry, const char *caption)
{
    auto *button = place<QPushButton>(page, name, geometry);
    button->setText(QString::fromUtf8(caption));
    return button;
}

QCheckBox *addCheckBox(WizardPage *page, const char *name, const QRect &geometry, const QColor &background)
{
    auto *box = place<QCheckBox>(page, name, geometry);
    // Only the Window role of this box's own palette copy is changed.
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, background);
    box->setPalette(colours);
    // Its own colour, not the page's role it would otherwise inherit.
    box->setBackgroundRole(QPalette::Window);
    box->setAutoFillBackground(true);
    return box;
}

QPlainTextEdit *addMemo(WizardPage *page, const char *name, const QRect &geometry)
{
    auto *memo = place<QPlainTextEdit>(page, name, geometry);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

} // namespace app
