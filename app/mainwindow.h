#pragma once

#include "app/datalayout.h"

#include <QByteArray>
#include <QSize>
#include <QWidget>

#include <initializer_list>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TFeditr;

namespace app {
struct Subsystems;
class Wizard;
class WizardPage;
} // namespace app

// The main window "Fkestrano": its whole client area is the wizard with the six pages.
// It holds the handlers that the wizard's pages, buttons and controls call, each named
// after its control and event.
class TFkestrano : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kClientSize{560, 519};
    // The outer size of the design, frame included; used to centre the window.
    static constexpr QSize kOuterSize{576, 557};

    explicit TFkestrano(QWidget *parent = nullptr);
    ~TFkestrano() override;

    // Shows the window centred on its screen.
    void showCentred();

    app::Wizard *wizard() const { return m_wizard; }
    app::WizardPage *page(const char *objectName) const;

    // Controls by their names. A name that does not exist stops the program: it is a
    // programming error, not something an operator can cause.
    QLineEdit *edit(const char *objectName) const;
    QLabel *label(const char *objectName) const;
    QPushButton *pushButton(const char *objectName) const;
    QCheckBox *checkBox(const char *objectName) const;
    QPlainTextEdit *memo(const char *objectName) const;

    // Single-byte texts of edit boxes and labels, shown as Windows-1252. An edit box
    // shows the beginning of a text longer than it is wide.
    QByteArray fieldBytes(const char *objectName) const;
    void setFieldBytes(const char *objectName, const QByteArray &text);
    QByteArray labelBytes(const char *objectName) const;
    void setLabelBytes(const char *objectName, const QByteArray &text);

    // The business-name line editor, created after this window.
    void setLineEditor(TFeditr *editor) { m_lineEditor = editor; }
    TFeditr *lineEditor() const { return m_lineEditor; }

    // True once a port scan has found the printer.
    bool impresoraEncontrada = false;

    // Starts the port scan one second after the port page is entered.
    QTimer *Timer1 = nullptr;

    // Handlers.
    void FormCreate();
    void WizardFirstPage();
    void pgPuertoEnterPage();
    void Timer1Timer();
    bool PgDatosEnterPage();
    void PgVerificacionEnterPage();
    void verificacionEnterPage();
    void PgFiscalizacionEnterPage();
    void PgFiscalizacionExitPage();
    void CheckBox1Click();
    void CheckBox2Click();
    void wizardFinishButtonClick();
    void wizardCancelButtonClick();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void bteditClick();
    void btrepzClick();
    void cambiatasaClick();
    void resetClick();
    void LineaNFClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    template <typename Control>
    Control *control(const char *objectName) const;
    void buildWizard();
    void connectHandlers();
    void connectSubsystems();
    // The three identification lines as they stand.
    app::IdentificationLines identificationLines() const;
    void setIdentificationLines(const app::IdentificationLines &lines);
    void centreFields(std::initializer_list<const char *> objectNames);
    void onClick(const char *buttonName, void (TFkestrano::*handler)());

    std::unique_ptr<app::Subsystems> m_subsystems;
    app::Wizard *m_wizard = nullptr;
    TFeditr *m_lineEditor = nullptr;
};
