#include "app/wizard/labelautosizer.h"

#include <QLabel>

namespace app {

LabelAutoSizer::LabelAutoSizer(QWidget *page) : QLayout(page)
{
    // The page's own size is the wizard's business.
    setSizeConstraint(QLayout::SetNoConstraint);
}

void LabelAutoSizer::track(QLabel *label) { m_labels.push_back({label, label->text()}); }

void LabelAutoSizer::invalidate()
{
    QLayout::invalidate();
    for (Tracked &tracked : m_labels) {
        if (tracked.label && tracked.label->text() != tracked.sizedFor) {
            tracked.sizedFor = tracked.label->text();
            tracked.label->resize(tracked.label->sizeHint());
        }
    }
}

void LabelAutoSizer::addItem(QLayoutItem *item)
{
    // Nothing is laid out here; an item handed over is simply released.
    delete item;
}

} // namespace app
