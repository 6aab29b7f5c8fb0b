#pragma once

#include <QByteArray>

namespace printer {

// Moves the seven Spanish letters á é í ó ú ñ Ñ from their Windows-1252 positions to
// those of code pages 437/850 that the printer prints; every other byte is kept, so
// the result has the input's length and converting twice changes nothing.
QByteArray ConvierteTexto(const QByteArray &screenText);

} // namespace printer
