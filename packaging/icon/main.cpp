// Renders the menu icon from the printer of the welcome page's logo, so the desktop
// icon and the program's own drawing stay one design. The PNGs it writes are kept in
// packaging/icons/ (packaging/render-icons.sh). Usage: kestrano-icon OUTDIR

#include "app/logo.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>

namespace {

// The part of the welcome picture that holds the printer and its receipt: as tall as
// an icon is wide, and narrower, as the wordmark begins just right of it.
constexpr QRectF kPrinterArea{0, 44, 234, 256};
constexpr int kIconSizes[] = {48, 128, 256};

QImage icon(const QPixmap &logo, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(size / kPrinterArea.height(), size / kPrinterArea.height());
    // A rounded square, as menu icons commonly are.
    const qreal side = kPrinterArea.height();
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0, 0, side, side), side * 0.18, side * 0.18);
    p.setClipPath(tile);

    // The area centred; the strips either side continue its outer pixel columns, which
    // the picture's vertical gradient and the wing's sweep make seamless.
    const qreal margin = (side - kPrinterArea.width()) / 2;
    const QRectF leftColumn(kPrinterArea.left(), kPrinterArea.top(), 1, side);
    const QRectF rightColumn(kPrinterArea.right() - 1, kPrinterArea.top(), 1, side);
    p.drawPixmap(QRectF(0, 0, margin, side), logo, leftColumn);
    p.drawPixmap(QRectF(side - margin, 0, margin, side), logo, rightColumn);
    p.drawPixmap(QRectF(margin, 0, kPrinterArea.width(), side), logo, kPrinterArea);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrano-icon OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "kestrano-icon: cannot create %s\n", argv[1]);
        return 1;
    }

    const QPixmap logo = app::welcomePicture();
    for (const int size : kIconSizes) {
        const QString path = out.filePath(QStringLiteral("kestrano-%1.png").arg(size));
        if (!icon(logo, size).save(path)) {
            std::fprintf(stderr, "kestrano-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
        QTextStream(stdout) << path << Qt::endl;
    }
    return 0;
}
