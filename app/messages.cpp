#include "app/messages.h"

#include "app/wizard/reporterrors.h"
#include "core/lifetime.h"

#include <QMessageBox>

namespace app {

namespace {

void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    core::Lifetime &lifetime = core::Lifetime::instance();
    if (lifetime.endRequested())
        return;
    QMessageBox box(icon, QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, parent);
    // An end request may only stop the main loop once the box has closed.
    core::Lifetime::NestedLoop nested;
    box.exec();
}

} // namespace

void showMessage(QWidget *parent, const QString &text) { showBox(parent, QMessageBox::NoIcon, text); }

void showError(QWidget *parent, const QString &text) { showBox(parent, QMessageBox::Critical, text); }

void guarded(QWidget *parent, const std::function<void()> &handler)
{
    reportErrors(handler, [parent](const QString &text) { showError(parent, text); });
}

} // namespace app
