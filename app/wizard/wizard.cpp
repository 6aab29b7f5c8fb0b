/*
 * Pages are stacked as children in one area above the button strip, and only the active page is
 * visible. The five buttons are made once in the constructor, and every press runs through
 * reportErrors, so exceptions from handlers become reports. Any change to the flags, the Start
 * lock, the page list or the active page calls applyButtonRules. That function mixes flags with
 * the page position, then re-places the buttons through placeButtons. Resizes lay out the pages
 * and buttons again.
 */
#include "app/wizard/wizard.h"

#include "app/wizard/buttonstrip.h"
#include "app/wizard/wizardpage.h"
#include "core/logging.h"

#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

namespace app {

namespace {

// Moves the keyboard focus to the first control of the page that takes it from the
// Tab key, or to the page itself when it has none.
void focusInto(WizardPage *page)
{
    // The focus chain is circular, so the walk ends back at the page. isAncestorOf skips widgets
    // outside the page that the chain passes through.
    for (QWidget *w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    page->setFocus(Qt::OtherFocusReason);
}

} // namespace

Wizard::Wizard(QWidget *parent)
    : QWidget(parent), m_reportError([](const QString &text) { qCWarning(lcApp) << "unreported error:" << text; })
{
    m_buttons[ButtonStart] = makeButton("&Inicio", ButtonStrip::kStartWidth);
    m_buttons[ButtonBack] = makeButton("< &Anterior", ButtonStrip::kButtonWidth);
    m_buttons[ButtonNext] = makeButton("&Siguiente >", ButtonStrip::kButtonWidth);
    m_buttons[ButtonFinish] = makeButton("&Fiscalizar", ButtonStrip::kButtonWidth);
    m_buttons[ButtonCancel] = makeButton("Cancelar", ButtonStrip::kButtonWidth);
    for (int b = 0; b < kButtonCount; ++b)
        connect(m_buttons[b], &QPushButton::clicked, this, [this, b] { press(static_cast<Button>(b)); });
    applyButtonRules();
}

QPushButton *Wizard::makeButton(const char *caption, int width)
{
    auto *button = new QPushButton(QString::fromUtf8(caption), this);
    button->resize(width, ButtonStrip::kButtonHeight);
    return button;
}

void Wizard::addPage(WizardPage *page)
{
    page->setParent(this);
    page->hide();
    m_pages.append(page);
    layoutPages();
    applyButtonRules();
}

int Wizard::indexOf(const WizardPage *page) const
{
    return static_cast<int>(m_pages.indexOf(const_cast<WizardPage *>(page)));
}

bool Wizard::setActivePage(WizardPage *page)
{
    const int target = indexOf(page);
    // indexOf gives -1 for a page that was never added.
    if (target < 0 || target == m_active)
        return false;
    // enter runs before any visible change, so a refusal or an exception leaves the old page
    // active and the buttons untouched.
    if (!page->enter())
        return false;

    WizardPage *previous = activePage();
    page->raise();
    page->show();
    focusInto(page);
    if (previous) {
        previous->hide();
        previous->exit();
    }
    m_active = target;
    applyButtonRules();
    return true;
}

void Wizard::selectFirstPage()
{
    // The handler runs even when the first page is already active; setActivePage then returns
    // false and the page's enter handler does not run.
    if (m_onFirstPage)
        m_onFirstPage();
    if (!m_pages.isEmpty())
        setActivePage(m_pages.first());
}

void Wizard::setButtonFlag(Button button, bool shown)
{
    m_flags[button] = shown;
    applyButtonRules();
}

void Wizard::setStartLocked(bool locked)
{
    m_startLocked = locked;
    applyButtonRules();
}

void Wizard::press(Button button)
{
    reportErrors(
        [this, button] {
            switch (button) {
            case ButtonStart:
                selectFirstPage();
                break;
            case ButtonBack:
                // At index 0, or with no active page (-1), Back does nothing.
                if (m_active > 0)
                    setActivePage(m_pages.at(m_active - 1));
                break;
            case ButtonNext:
                if (m_active + 1 < pageCount())
                    setActivePage(m_pages.at(m_active + 1));
                break;
            case ButtonFinish:
                if (m_onFinish)
                    m_onFinish();
                break;
            case ButtonCancel:
                if (m_onCancel)
                    m_onCancel();
                break;
            }
        },
        m_reportError);
}

void Wizard::applyButtonRules()
{
    // With no active page (-1), the wizard counts as on the first page, not on the last. With 3
    // pages and index 2, onLast is true.
    const bool onFirst = m_active <= 0;
    const bool onLast = m_active >= 0 && m_active == pageCount() - 1;
    m_buttons[ButtonStart]->setHidden(!m_flags[ButtonStart]);
    m_buttons[ButtonStart]->setEnabled(!onFirst && !m_startLocked);
    m_buttons[ButtonBack]->setHidden(!m_flags[ButtonBack]);
    m_buttons[ButtonBack]->setEnabled(!onFirst);
    // Next and Finish share one place, so at most one of them shows: Next away from the last page,
    // Finish on it.
    m_buttons[ButtonNext]->setHidden(!(m_flags[ButtonNext] && !onLast));
    m_buttons[ButtonFinish]->setHidden(!(m_flags[ButtonFinish] && onLast));
    m_buttons[ButtonCancel]->setHidden(!m_flags[ButtonCancel]);
    layoutButtons();
}

void Wizard::layoutPages()
{
    // Example: a 500x400 wizard gives every page 0,0,500x358.
    const QRect area(0, 0, width(), height() - ButtonStrip::kHeight);
    for (WizardPage *page : std::as_const(m_pages))
        page->setGeometry(area);
}

void Wizard::layoutButtons()
{
    // This reads the hidden state that applyButtonRules has just set, so a hidden button leaves no
    // gap.
    const bool nextOrFinish = !m_buttons[ButtonNext]->isHidden() || !m_buttons[ButtonFinish]->isHidden();
    const ButtonPlaces places = placeButtons(size(), !m_buttons[ButtonCancel]->isHidden(), nextOrFinish);
    m_buttons[ButtonStart]->move(places.start, places.top);
    m_buttons[ButtonBack]->move(places.back, places.top);
    m_buttons[ButtonNext]->move(places.nextOrFinish, places.top);
    m_buttons[ButtonFinish]->move(places.nextOrFinish, places.top);
    m_buttons[ButtonCancel]->move(places.cancel, places.top);
}

void Wizard::resizeEvent(QResizeEvent *)
{
    layoutPages();
    layoutButtons();
}

void Wizard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int top = height() - ButtonStrip::kHeight;
    // A sunken line along the strip's top edge, at the same y where the page area ends.
    qDrawShadeLine(&painter, 0, top, width(), top, palette(), true, 1);
}

} // namespace app
