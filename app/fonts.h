#pragma once

#include <QFont>

namespace app {

// The window was designed with Arial and the system's Fixedsys. Arial is rendered with
// a metric-compatible face so texts take the designed room; Fixedsys with a fixed-pitch
// face sized so that a data field still holds a whole receipt line.

// Arial (Liberation Sans, else the default sans serif) at a character height in pixels.
QFont arialFont(int pixelSize, bool bold = false);

// Characters across a receipt line, and the text room of the 328-px data field that
// shows one (its 2-px frame and 2-px text margin on each side taken off).
inline constexpr int kReceiptLineColumns = 40;
inline constexpr int kDataFieldTextWidth = 320;

// The fixed-pitch face at the largest pixel size at which a receipt line fits a data
// field, as it does in Fixedsys's 8-px cells.
QFont dataFieldFont();

} // namespace app
