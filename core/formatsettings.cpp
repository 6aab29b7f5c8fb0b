/*
 * Holds the process-wide format settings, replaced wholesale by applyFormatSettings, and formats
 * date-times with them.
 */
#include "core/formatsettings.h"

namespace core {

namespace {
FormatSettings g_settings;
}

const FormatSettings &formatSettings() { return g_settings; }

void applyFormatSettings(const FormatSettings &settings) { g_settings = settings; }

QString dateTimeText(const QDateTime &when)
{
    QString text = when.date().toString(g_settings.shortDateFormat);
    // Only a time of exactly 00:00:00.000 drops the time part.
    if (when.time() != QTime(0, 0))
        text += QLatin1Char(' ') + when.time().toString(g_settings.longTimeFormat);
    return text;
}

} // namespace core
