#include "app/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace app {

namespace {

constexpr int kSmallestFixedPixelSize = 8;
constexpr int kLargestFixedPixelSize = 16;

QFont fixedPitchFace()
{
    const QStringList installed = QFontDatabase::families();
    for (const char *family : {"Liberation Mono", "DejaVu Sans Mono"}) {
        if (installed.contains(QLatin1String(family)))
            return QFont(QString::fromLatin1(family));
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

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
    QFont font = fixedPitchFace();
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
