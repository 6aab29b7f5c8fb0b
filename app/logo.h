#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace app {

// The welcome page's logo picture, drawn here rather than stored, at the size of the
// welcome area in the window's design; the page stretches it over the area.
inline constexpr QSize kWelcomePictureSize{560, 407};
QPixmap welcomePicture();

// The window's 16 x 16 icon: a receipt printer.
QIcon windowIcon();

} // namespace app
