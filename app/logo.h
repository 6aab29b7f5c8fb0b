#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace app {

// The welcome page's logo picture, drawn here rather than stored: 770 x 885 pixels,
// composed so that it looks right when stretched over the welcome area at the
// window's design size (560 x 407).
inline constexpr QSize kWelcomePictureSize{770, 885};
QPixmap welcomePicture();

// The window's 16 x 16 icon: a receipt printer.
QIcon windowIcon();

} // namespace app
