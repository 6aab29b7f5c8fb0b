#pragma once

#include <QByteArray>

namespace printer {

// How callers judge the whole reply buffer, control bytes included.

// Accepted: no "ERROR" (exact upper case, anywhere) and more than 9 bytes.
bool passesFullTest(const QByteArray &reply);
// Accepted: no "ERROR"; used for the fiscal data command.
bool passesErrorOnlyTest(const QByteArray &reply);

} // namespace printer
