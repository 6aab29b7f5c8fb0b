#include "app/fonts.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace app {

namespace {

constexpr int kSmallestFixedPixelSize = 8;
constexpr int kLargestFixedPixelSize = 16;

bool lineFits(const QFont &font)
{
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QString(kReceiptLineColumns, QLatin1Char('W'))) <= kDataFieldTextWidth;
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
    for (int size = kLargestFixedPixelSize; size > kSmallestFixedPixelSize; --size) {
        font.setPixelSize(size);
        if (lineFits(font))
            return font;
    }
    font.setPixelSize(kSmallestFixedPixelSize);
    return font;
}

} // namespace app
