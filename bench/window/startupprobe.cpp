// Started by bench_window: the program's start-up (settings, the main window, the line
// editor, shown centred) up to the main window's first paint.

#include "firstpaint.h"

#include "app/lineeditor.h"
#include "app/mainwindow.h"
#include "core/settings.h"

#include <QApplication>
#include <QLoggingCategory>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    FirstPaint firstPaint;

    // The steps of the program's main().
    const QString rules = core::Settings::load().loggingRules();
    if (!rules.isEmpty())
        QLoggingCategory::setFilterRules(rules);
    TFkestrano window;
    window.setLineEditor(new TFeditr(&window));
    window.installEventFilter(&firstPaint);
    window.showCentred();
    return QApplication::exec();
}
