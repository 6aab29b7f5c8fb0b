/*
 * Derives the rate change's date digits and its position-weighted guard sum.
 */
#include "printer/guardcode.h"

namespace printer {

QByteArray rateDateDigits(const QDate &date)
{
    // Example: March 2024 gives "24" + "03" = "2403". From 2100 on, the year part has three
    // digits.
    return QByteArray::number(date.year() - 2000).rightJustified(2, '0')
        + QByteArray::number(date.month()).rightJustified(2, '0');
}

QByteArray rateGuardCode(const QByteArray &dateDigits, const QByteArray &rate1, const QByteArray &rate2,
                         const QByteArray &rate3)
{
    const QByteArray inputs = dateDigits + rate1 + rate2 + rate3;
    quint64 code = 0;
    for (qsizetype i = 0; i < inputs.size(); ++i)
        code += static_cast<quint64>(i + 1) * static_cast<unsigned char>(inputs[i]);
    return QByteArray::number(code, 16).toUpper().rightJustified(4, '0');
}

} // namespace printer
