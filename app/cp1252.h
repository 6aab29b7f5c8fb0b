#pragma once

#include <QByteArray>
#include <QString>

namespace app {

// Windows-1252 for display. Every byte maps to one distinct character (the five bytes
// the code page leaves undefined map to the C1 control of the same value), so text
// shown in a widget converts back to exactly the bytes it came from.
QString fromCp1252(const QByteArray &bytes);
QByteArray toCp1252(const QString &text);

} // namespace app
