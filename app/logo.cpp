/*
 * Paints the logo art at run time rather than loading it. welcomePicture stacks three layers on
 * one QPainter: background, then printer, then wordmark, so each later layer covers the earlier
 * ones where they overlap. windowIcon paints a small printer of plain rectangles. Both use the
 * same five colours.
 */
#include "app/logo.h"

#include "app/fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace app {

namespace {


const QColor kNavy(0x0b, 0x25, 0x45);
const QColor kDeepBlue(0x13, 0x4a, 0x7c);
const QColor kAmber(0xf2, 0x8c, 0x28);
const QColor kPaper(0xfb, 0xfb, 0xf7);
const QColor kSteel(0xc9, 0xd1, 0xd9);

void drawBackground(QPainter &p)
{
    // A vertical gradient from y 0 to the picture's height of 407, navy at the top and deep blue
    // at the bottom.
    QLinearGradient sky(0, 0, 0, kWelcomePictureSize.height());
    sky.setColorAt(0, kNavy);
    sky.setColorAt(1, kDeepBlue);
    p.fillRect(QRect(QPoint(0, 0), kWelcomePictureSize), sky);

    // A kestrel's wing as a sweep across the picture.
    QPainterPath wing;
    // The path starts at x -20, left of the picture, so the sweep enters from beyond the edge. Its
    // tip at x 580 lies past the 560-pixel width and is clipped.
    wing.moveTo(-20, 330);
    wing.cubicTo(140, 250, 330, 250, 580, 120);
    wing.cubicTo(380, 300, 170, 330, -20, 380);
    wing.closeSubpath();
    p.fillPath(wing, kAmber.darker(140));
}

void drawPrinter(QPainter &p)
{
    // Receipt coming out of the printer, with lines of print.
    const QRectF receipt(70, 60, 110, 150);
    // With no pen, each shape is fill only. This also holds for the printer body drawn below.
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    QPainterPath paper;
    paper.moveTo(receipt.bottomLeft());
    paper.lineTo(receipt.topLeft());
    // Eleven teeth 10 px wide span exactly the receipt's 110 px width. Each tooth rises to 6 px
    // above the top at its midpoint, then drops back to the top.
    for (int tooth = 0; tooth < 11; ++tooth) {
        const qreal x = receipt.left() + tooth * 10;
        paper.lineTo(x + 5, receipt.top() - 6);
        paper.lineTo(x + 10, receipt.top());
    }
    paper.lineTo(receipt.bottomRight());
    paper.closeSubpath();
    p.drawPath(paper);
    p.setBrush(kSteel);
    for (int line = 0; line < 9; ++line) {
        const qreal width = (line % 3 == 0) ? 80 : 60 + (line * 7) % 25;
        p.drawRect(QRectF(receipt.left() + 14, receipt.top() + 14 + line * 14, width, 5));
    }

    // Printer body, paper slot and display.
    p.setBrush(kSteel);
    // The body starts at y 190, inside the receipt, which reaches y 210. Because the body is drawn
    // afterwards, it hides the paper's lower end.
    p.drawRoundedRect(QRectF(40, 190, 170, 100), 14, 14);
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(60, 196, 130, 10), 4, 4);
    p.setBrush(QColor(0x1f, 0x2a, 0x36));
    p.drawRoundedRect(QRectF(60, 222, 80, 30), 5, 5);
    p.setBrush(kAmber);
    p.drawEllipse(QPointF(170, 237), 9, 9);
}

void drawWordmark(QPainter &p)
{
    // One size for both words: every further size is another font lookup at start-up.
    p.setFont(arialFont(54, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(232, 70, 320, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kestrano"));
    p.setPen(kAmber);
    p.drawText(QRectF(234, 136, 320, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Vorbel"));
}

} // namespace

QPixmap welcomePicture()
{
    QPixmap picture(kWelcomePictureSize);
    // drawBackground must run first: its fill covers the whole pixmap, whose contents start
    // undefined.
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawBackground(p);
    drawPrinter(p);
    drawWordmark(p);
    return picture;
}

QIcon windowIcon()
{
    QPixmap icon(16, 16);
    // The shapes leave pixels uncovered, so the pixmap is cleared to transparent first.
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRect(4, 1, 8, 7);
    p.setBrush(kNavy);
    // The body overlaps the paper's bottom row (y 7) and covers it.
    p.drawRect(1, 7, 14, 7);
    p.setBrush(kAmber);
    p.drawRect(11, 9, 2, 2);
    p.setBrush(kSteel);
    p.drawRect(5, 3, 6, 1);
    p.drawRect(5, 5, 4, 1);
    return QIcon(icon);
}

} // namespace app
