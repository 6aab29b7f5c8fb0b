#pragma once

#include <QByteArray>
#include <QDate>

namespace printer {

// The four date digits of the rate change: year less 2000 and month, two digits each.
QByteArray rateDateDigits(const QDate &date);

// The rate change's guard code, which the printer checks against its own computation.
//
// The printer's firmware rule is not known to us; this function is the one place to
// change when it is. The rule used until then: take the date digits followed by the
// three rate texts as one run of bytes b1..bn, add up i * bi (the byte's value times
// its position, counting from 1), and write the sum as at least four upper-case
// hexadecimal digits. The positional weight makes swapped rates or digits count.
QByteArray rateGuardCode(const QByteArray &dateDigits, const QByteArray &rate1, const QByteArray &rate2,
                         const QByteArray &rate3);

} // namespace printer
