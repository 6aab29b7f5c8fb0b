/*
 * Lets the fiscalization run and the port scan drive the main window without knowing its widgets.
 * Each call is mapped to a named control of the TFkestrano window (entry fields, labels, the memo
 * "resultado") or to the window's Wizard. objectNameOf turns a run::Field into a control name, and
 * wizardButtonOf turns a run button into a wizard button. Byte texts go straight to the window's
 * byte accessors, except log lines, which fromCp1252 turns into a QString before they are
 * appended. End requests go to the core::Lifetime singleton rather than to the window.
 */
#include "app/windowviews.h"

#include "app/cp1252.h"
#include "app/mainwindow.h"
#include "app/messages.h"
#include "app/wizard/wizard.h"
#include "core/lifetime.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace app {

namespace {

// Each field maps to a control name spelled like the enum value. The window's byte accessors find
// the control by this name, so the strings must match the object names the window gives its
// controls.
const char *objectNameOf(run::Field field)
{
    switch (field) {
    case run::Field::razon: return "razon";
    case run::Field::rif: return "rif";
    case run::Field::nit: return "nit";
    case run::Field::dir1: return "dir1";
    case run::Field::dir2: return "dir2";
    case run::Field::dir3: return "dir3";
    case run::Field::sdir1: return "sdir1";
    case run::Field::sdir2: return "sdir2";
    case run::Field::sdir3: return "sdir3";
    case run::Field::enc1: return "enc1";
    case run::Field::enc2: return "enc2";
    case run::Field::pie1: return "pie1";
    case run::Field::pie2: return "pie2";
    case run::Field::ver: return "ver";
    case run::Field::act: return "act";
    case run::Field::iva1: return "iva1";
    case run::Field::iva2: return "iva2";
    case run::Field::iva3: return "iva3";
    }
    return "";
}

Wizard::Button wizardButtonOf(run::WizardButton button)
{
    // The four run buttons map one to one; any other value leaves the switch and falls back to
    // Start.
    switch (button) {
    case run::WizardButton::Back: return Wizard::ButtonBack;
    case run::WizardButton::Finish: return Wizard::ButtonFinish;
    case run::WizardButton::Cancel: return Wizard::ButtonCancel;
    case run::WizardButton::Start: return Wizard::ButtonStart;
    }
    return Wizard::ButtonStart;
}

} // namespace

QByteArray WindowRunView::field(run::Field field) const { return m_window.fieldBytes(objectNameOf(field)); }

void WindowRunView::setField(run::Field field, const QByteArray &text)
{
    m_window.setFieldBytes(objectNameOf(field), text);
}

// The labels are read by object name, so these getters return whatever caption the window
// currently shows.
QByteArray WindowRunView::label12() const { return m_window.labelBytes("Label12"); }
QByteArray WindowRunView::label13() const { return m_window.labelBytes("Label13"); }
QByteArray WindowRunView::serialLabel() const { return m_window.labelBytes("lbserial"); }
void WindowRunView::setSerialLabel(const QByteArray &serial) { m_window.setLabelBytes("lbserial", serial); }
void WindowRunView::setStatus(const QByteArray &text) { m_window.setLabelBytes("estatus", text); }
void WindowRunView::clearLog() { m_window.memo("resultado")->clear(); }

void WindowRunView::appendLog(const QByteArray &line)
{
    // Each call adds one line to the memo's end; clearLog empties the same control.
    m_window.memo("resultado")->appendPlainText(fromCp1252(line));
}

void WindowRunView::showMessage(const QString &text) { app::showMessage(&m_window, text); }

void WindowRunView::setButtonFlag(run::WizardButton button, bool shown)
{
    // The flag only sets whether the button may show; Wizard::applyButtonRules still combines it
    // with the page position.
    m_window.wizard()->setButtonFlag(wizardButtonOf(button), shown);
}

void WindowRunView::setButtonEnabled(run::WizardButton button, bool enabled)
{
    // Only Start is switched by the run: it must not leave the page while a command waits.
    if (button == run::WizardButton::Start)
        m_window.wizard()->setStartLocked(!enabled);
}

// The request goes to the process-wide Lifetime singleton instead of closing the window here.
void WindowRunView::requestEnd() { core::Lifetime::instance().requestEnd(); }

void WindowScanView::setPortLabel(const QString &text)
{
    QLabel *lbport = m_window.label("lbport");
    lbport->setText(text);
    // repaint() paints at once instead of waiting for a queued paint event, so the port being
    // tried shows even before control returns to the event loop.
    lbport->repaint();
}

void WindowScanView::setSerialLabel(const QByteArray &serial) { m_window.setLabelBytes("lbserial", serial); }

void WindowScanView::setNextFlag(bool shown) { m_window.wizard()->setButtonFlag(Wizard::ButtonNext, shown); }

// Sets the window's public member directly; no signal or repaint follows.
void WindowScanView::setPrinterFound(bool found) { m_window.impresoraEncontrada = found; }

void WindowScanView::beep() { QApplication::beep(); }

void WindowScanView::showMessage(const QString &text) { app::showMessage(&m_window, text); }

void WindowScanView::requestEnd() { core::Lifetime::instance().requestEnd(); }

} // namespace app
