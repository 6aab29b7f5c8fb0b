#include "app/lineeditor.h"
#include "app/mainwindow.h"
#include "app/messages.h"
#include "core/logging.h"
#include "core/settings.h"

#include <QApplication>
#include <QLoggingCategory>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // The title is the caption of every message box (app::kApplicationTitle). It is
    // not made the display name, which Qt would append to the main window's caption.
    QApplication::setApplicationName(QString::fromLatin1(app::kApplicationTitle));
    // The end comes from an end request, once no handler waits (core::Lifetime).
    QApplication::setQuitOnLastWindowClosed(false);

    // [logging] rules, one rule per line or separated by ';'.
    QString rules = core::Settings::load().loggingRules();
    if (!rules.isEmpty())
        QLoggingCategory::setFilterRules(rules.replace(QLatin1Char(';'), QLatin1Char('\n')));

    TFkestrano window;
    qCInfo(lcApp) << "main window built";
    // Created hidden; its creation sets the application's formatting settings.
    window.setLineEditor(new TFeditr(&window));
    window.showCentred();
    return QApplication::exec();
}
