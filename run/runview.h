#pragma once

#include <QByteArray>
#include <QString>

namespace run {

// The taxpayer data fields and the rate boxes the run reads and rewrites.
enum class Field { razon, rif, nit, dir1, dir2, dir3, sdir1, sdir2, sdir3, enc1, enc2, pie1, pie2, ver, act, iva1, iva2, iva3 };

enum class WizardButton { Back, Finish, Cancel, Start };

// Everything the fiscalization run reaches on screen. The main window implements
// it; tests use a fake. Texts are single-byte, as they go to the printer.
class RunView {
public:
    virtual ~RunView() = default;

    virtual QByteArray field(Field field) const = 0;
    virtual void setField(Field field, const QByteArray &text) = 0;

    virtual QByteArray label12() const = 0;          // kind of fiscalization
    virtual QByteArray label13() const = 0;          // registration code
    virtual QByteArray serialLabel() const = 0;      // lbserial
    virtual void setSerialLabel(const QByteArray &serial) = 0;

    virtual void setStatus(const QByteArray &text) = 0; // estatus
    virtual void clearLog() = 0;                        // resultado
    virtual void appendLog(const QByteArray &line) = 0;

    virtual void showMessage(const QString &text) = 0;  // modal, returns when closed
    virtual void setButtonFlag(WizardButton button, bool shown) = 0;
    virtual void setButtonEnabled(WizardButton button, bool enabled) = 0;
    virtual void requestEnd() = 0;
};

} // namespace run
