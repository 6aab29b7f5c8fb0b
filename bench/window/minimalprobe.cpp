// Started by bench_window: a minimal Qt Widgets program, one window of the main
// window's size with a label, up to its first paint. It links Qt Widgets only.

#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    QWidget window;
    window.resize(560, 519);
    new QLabel(QStringLiteral("Kestrano Vorbel"), &window);
    window.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}
