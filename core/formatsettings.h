#pragma once

#include <QDateTime>
#include <QString>

namespace core {

// Application-wide conventions for numbers and dates, set once at start-up by the
// line editor window's creation. Only the violation report's time stamp uses them.
struct FormatSettings {
    QString currencySymbol;                    // empty
    int positiveCurrencyFormat = 0;            // symbol directly before the amount
    QChar thousandsSeparator = QChar(0);       // none
    QChar decimalSeparator = QLatin1Char('.');
    QString shortDateFormat = QStringLiteral("dd/MM/yy");
    QChar listSeparator = QLatin1Char(',');
    QString longTimeFormat = QStringLiteral("HH:mm:ss");
};

const FormatSettings &formatSettings();
void applyFormatSettings(const FormatSettings &settings = FormatSettings{});

// "dd/mm/yy HH:mm:ss"; the space and the time are left out at exactly 00:00:00.
QString dateTimeText(const QDateTime &when);

} // namespace core
