#include "app/fonts.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace app {

namespace {

constexpr int kSmallestFixedPixelSize = 8;
constexpr int kLargestFixedPixelSize = 16;

int lineWidth(const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(QString(kReceiptLineColumns, QLatin1Char('W')));
}

} // namespace

QFont arialFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont dataFieldFont()
{
    QFont font;
    // Without either face the style hint still gives the system's fixed-pitch font.
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // A line's width grows in step with the pixel size: one measurement gives the
    // size to try first, and each size measured costs a font lookup.
    font.setPixelSize(kLargestFixedPixelSize);
    int size = kLargestFixedPixelSize * kDataFieldTextWidth / std::max(1, lineWidth(font));
    size = std::clamp(size, kSmallestFixedPixelSize, kLargestFixedPixelSize);
    font.setPixelSize(size);
    while (size > kSmallestFixedPixelSize && lineWidth(font) > kDataFieldTextWidth)
        font.setPixelSize(--size);
    return font;
}

} // namespace app
