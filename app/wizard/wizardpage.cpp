/*
 * Pages draw themselves. paintEvent paints the header band (the title, the wrapped subtitle below
 * it and an optional bevel) and then the body chosen by setBody. Setters store the value and call
 * update(), so the change shows on the next paint. Labels passed to sizeToText go to the
 * LabelAutoSizer that the constructor installs as the page's layout.
 */
#include "app/wizard/wizardpage.h"

#include "app/wizard/labelautosizer.h"

#include <QPainter>
#include <qdrawutil.h>

namespace app {

WizardPage::WizardPage(QWidget *parent) : QWidget(parent), m_autoSizer(new LabelAutoSizer(this))
{
    // The page background shows in the margin around the panel: the window colour.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void WizardPage::setTitle(const QString &text, const QFont &font)
{
    m_title = text;
    m_titleFont = font;
    // The title is always bold, whatever font is passed.
    m_titleFont.setBold(true);
    update();
}

void WizardPage::setSubtitle(const QString &text, const QFont &font)
{
    m_subtitle = text;
    m_subtitleFont = font;
    update();
}

void WizardPage::setHeaderBevel(bool on)
{
    m_headerBevel = on;
    update();
}

void WizardPage::setBody(Body body)
{
    m_body = body;
    // A plain page shows the button-face colour; the others the window colour.
    setBackgroundRole(body == Body::Plain ? QPalette::Button : QPalette::Base);
    update();
}

void WizardPage::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void WizardPage::sizeToText(QLabel *label) { m_autoSizer->track(label); }

QRect WizardPage::bodyRect() const { return QRect(0, kHeaderHeight, width(), height() - kHeaderHeight); }

void WizardPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintHeader(painter);
    switch (m_body) {
    case Body::Panel: {
        // Example: on a 500x358 page the body is 0,70,500x288, and the panel is 7,77,486x274.
        const QRect panel = bodyRect().adjusted(kPanelInset, kPanelInset, -kPanelInset, -kPanelInset);
        const QBrush face = palette().button();
        qDrawShadePanel(&painter, panel, palette(), false, 1, &face);
        break;
    }
    case Body::Picture:
        // A null picture leaves only the background fill of the body.
        if (!m_picture.isNull())
            painter.drawPixmap(bodyRect(), m_picture);
        break;
    case Body::Plain:
        break;
    }
}

void WizardPage::paintHeader(QPainter &painter)
{
    const QRect band(0, 0, width(), kHeaderHeight);
    painter.fillRect(band, palette().base());
    painter.setPen(palette().color(QPalette::WindowText));

    const QRect textArea = band.adjusted(kHeaderMargin, kHeaderMargin, -kHeaderMargin, -kHeaderMargin);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    painter.setFont(m_titleFont);
    QRect titleDrawn;
    painter.drawText(textArea, flags, m_title, &titleDrawn);

    // The text area starts at y 4. If the title is drawn down to bottom 19, the subtitle starts at
    // 19+1+4=24. With no title it starts at 4+4=8.
    const int subtitleTop = (m_title.isEmpty() ? textArea.top() : titleDrawn.bottom() + 1) + kHeaderMargin;
    QRect subtitleArea = textArea;
    subtitleArea.setTop(subtitleTop);
    painter.setFont(m_subtitleFont);
    painter.drawText(subtitleArea, flags, m_subtitle);

    if (m_headerBevel)
        qDrawShadeLine(&painter, 0, kHeaderHeight - 2, width(), kHeaderHeight - 2, palette(), true, 1);
}

} // namespace app
