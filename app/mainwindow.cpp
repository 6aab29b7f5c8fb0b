/*
 * Builds the main window and connects it to everything it drives. The wizard fills the client area
 * and holds six pages in a fixed order. Handlers are attached to pages and controls found by
 * object name. The serial reply and the HTTP busy state are tied to the display. The constructor
 * runs these steps in order: controls must exist before they can be looked up, and handlers are
 * connected before the first page is selected.
 */
#include "app/mainwindow.h"

#include "app/cp1252.h"
#include "app/datapage.h"
#include "app/displaypage.h"
#include "app/fiscalizationpage.h"
#include "app/fonts.h"
#include "app/logo.h"
#include "app/messages.h"
#include "app/subsystems.h"
#include "app/portpage.h"
#include "app/verificationpage.h"
#include "app/welcomepage.h"
#include "app/wizard/wizard.h"
#include "app/wizard/wizardpage.h"
#include "core/clock.h"
#include "core/lifetime.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <chrono>

using app::Wizard;
using app::WizardPage;

namespace {

// The port scan starts this long after the port page has been entered.
constexpr core::Duration kScanDelay{1000};

} // namespace

TFkestrano::TFkestrano(QWidget *parent) : QWidget(parent), m_subsystems(std::make_unique<app::Subsystems>())
{
    setObjectName(QStringLiteral("Fkestrano"));
    setWindowTitle(QStringLiteral("Kestrano Vorbel V2.0"));
    setWindowIcon(app::windowIcon());
    setFont(app::arialFont(11));
    resize(kClientSize);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // This interval only applies if the timer is started without an argument. pgPuertoEnterPage
    // always passes its own, scaled delay.
    Timer1->setInterval(static_cast<int>(kScanDelay.count()));
    // It fires once per entry into the port page.
    Timer1->setSingleShot(true);

    buildWizard();
    connectHandlers();
    connectSubsystems();
    m_wizard->selectFirstPage();
    FormCreate();
}

void TFkestrano::buildWizard()
{
    m_wizard = new Wizard(this);
    m_wizard->setObjectName(QStringLiteral("Wizard"));
    m_wizard->setFont(app::arialFont(12));
    // rect() is already 560 x 519 after resize. From then on, resizeEvent keeps the wizard
    // covering the whole client area.
    m_wizard->setGeometry(rect());
    m_wizard->addPage(app::createWelcomePage());
    m_wizard->addPage(app::createPortPage());
    m_wizard->addPage(app::createDataPage());
    m_wizard->addPage(app::createVerificationPage());
    m_wizard->addPage(app::createDisplayPage());
    m_wizard->addPage(app::createFiscalizationPage());
}

void TFkestrano::connectHandlers()
{
    m_wizard->setErrorReporter([this](const QString &text) { app::showError(this, text); });
    m_wizard->setOnFirstPage([this] { WizardFirstPage(); });
    m_wizard->setOnFinishButtonClick([this] { wizardFinishButtonClick(); });
    m_wizard->setOnCancelButtonClick([this] { wizardCancelButtonClick(); });

    // Enter handlers return a bool. Handlers that return nothing are wrapped so they always answer
    // true, while PgDatosEnterPage passes on its own result.
    page("pgpuerto")->setEnterHandler([this] {
        pgPuertoEnterPage();
        return true;
    });
    page("pgdatos")->setEnterHandler([this] { return PgDatosEnterPage(); });
    page("pgverificacion")->setEnterHandler([this] {
        PgVerificacionEnterPage();
        return true;
    });
    // Any of these names missing from the pages stops the program at start-up, through control().
    page("verificacion")->setEnterHandler([this] {
        verificacionEnterPage();
        return true;
    });
    page("pgFiscalizacion")->setEnterHandler([this] {
        PgFiscalizacionEnterPage();
        return true;
    });
    page("pgFiscalizacion")->setExitHandler([this] { PgFiscalizacionExitPage(); });

    // The timer runs inside guarded, so an error from the scan shows in the error box and does not
    // leave the event loop.
    connect(Timer1, &QTimer::timeout, this, [this] { app::guarded(this, [this] { Timer1Timer(); }); });
    connect(checkBox("CheckBox1"), &QCheckBox::clicked, this, &TFkestrano::CheckBox1Click);
    connect(checkBox("CheckBox2"), &QCheckBox::clicked, this, &TFkestrano::CheckBox2Click);
    onClick("Button1", &TFkestrano::Button1Click);
    onClick("Button2", &TFkestrano::Button2Click);
    onClick("Button4", &TFkestrano::Button4Click);
    onClick("btedit", &TFkestrano::bteditClick);
    onClick("btrepz", &TFkestrano::btrepzClick);
    onClick("cambiatasa", &TFkestrano::cambiatasaClick);
    onClick("reset", &TFkestrano::resetClick);
    onClick("lineanf", &TFkestrano::LineaNFClick);
}

TFkestrano::~TFkestrano() = default;

void TFkestrano::connectSubsystems()
{
    // The reply buffer is shown as it is, control bytes included, and repainted at once.
    connect(&m_subsystems->channel, &printer::CommandChannel::replyChanged, this, [this](const QByteArray &reply) {
        QLineEdit *respuesta = edit("respuesta");
        respuesta->setText(app::fromCp1252(reply));
        respuesta->repaint();
    });
    // The window takes no input while a request runs; the cursor says so.
    m_subsystems->HTTP1.setBusyHook([](bool busy) {
        // Qt stacks override cursors, so each busy report must be matched by one not-busy report,
        // or the wait cursor stays.
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

void TFkestrano::onClick(const char *buttonName, void (TFkestrano::*handler)())
{
    // The member pointer is captured by value, so each button keeps its own handler.
    connect(pushButton(buttonName), &QPushButton::clicked, this,
            [this, handler] { app::guarded(this, [this, handler] { (this->*handler)(); }); });
}

void TFkestrano::showCentred()
{
    // If there is no screen, the window is shown where it stands. For an available area of 1920 x
    // 1040, the centre (960, 520) minus (288, 278) puts the frame at (672, 242).
    if (const QScreen *where = screen()) {
        const QRect area = where->availableGeometry();
        move(area.center() - QPoint(kOuterSize.width() / 2, kOuterSize.height() / 2));
    }
    show();
}

template <typename Control>
Control *TFkestrano::control(const char *objectName) const
{
    // findChild searches all descendants, so controls nested inside the wizard's pages are found.
    auto *found = findChild<Control *>(QLatin1String(objectName));
    if (!found)
        qFatal("Fkestrano has no %s named %s", Control::staticMetaObject.className(), objectName);
    return found;
}

WizardPage *TFkestrano::page(const char *objectName) const { return control<WizardPage>(objectName); }
QLineEdit *TFkestrano::edit(const char *objectName) const { return control<QLineEdit>(objectName); }
QLabel *TFkestrano::label(const char *objectName) const { return control<QLabel>(objectName); }
QPushButton *TFkestrano::pushButton(const char *objectName) const { return control<QPushButton>(objectName); }
QCheckBox *TFkestrano::checkBox(const char *objectName) const { return control<QCheckBox>(objectName); }
QPlainTextEdit *TFkestrano::memo(const char *objectName) const { return control<QPlainTextEdit>(objectName); }

QByteArray TFkestrano::fieldBytes(const char *objectName) const { return app::toCp1252(edit(objectName)->text()); }

void TFkestrano::setFieldBytes(const char *objectName, const QByteArray &text)
{
    QLineEdit *field = edit(objectName);
    field->setText(app::fromCp1252(text));
    // Moving the cursor to 0 makes a long text show its beginning.
    field->setCursorPosition(0);
}

QByteArray TFkestrano::labelBytes(const char *objectName) const { return app::toCp1252(label(objectName)->text()); }

void TFkestrano::setLabelBytes(const char *objectName, const QByteArray &text)
{
    label(objectName)->setText(app::fromCp1252(text));
}

void TFkestrano::closeEvent(QCloseEvent *event)
{
    core::Lifetime &lifetime = core::Lifetime::instance();
    // The end is requested before asking whether a handler is busy. That way the waiting handler
    // sees the request, and the close is refused until it finishes.
    lifetime.requestEnd();
    // A handler that waits runs to its end first; the application then quits.
    if (lifetime.busy())
        event->ignore();
    else
        event->accept();
}

void TFkestrano::resizeEvent(QResizeEvent *) { m_wizard->setGeometry(rect()); }

// --- Handlers -------------------------------------------------------------------

void TFkestrano::FormCreate() { impresoraEncontrada = false; }

void TFkestrano::WizardFirstPage() { m_wizard->setButtonFlag(Wizard::ButtonNext, true); }

void TFkestrano::pgPuertoEnterPage()
{
    // Scaled like every fixed wait, so tests need not sit out the second.
    const auto delay = std::chrono::ceil<std::chrono::milliseconds>(core::Clock::toReal(kScanDelay));
    // Rounding up keeps a scaled fraction of a millisecond from becoming 0. start() restarts a
    // running timer, so re-entering the page waits the full delay again.
    Timer1->start(static_cast<int>(delay.count()));
}

void TFkestrano::verificacionEnterPage() { m_wizard->setButtonFlag(Wizard::ButtonNext, false); }

// Finish is enabled only while the fiscalization page is showing; the exit handler below turns it
// off again.
void TFkestrano::PgFiscalizacionEnterPage() { m_wizard->setButtonFlag(Wizard::ButtonFinish, true); }

void TFkestrano::PgFiscalizacionExitPage() { m_wizard->setButtonFlag(Wizard::ButtonFinish, false); }

// Next follows the box's current state, so unchecking it disables Next again.
void TFkestrano::CheckBox1Click() { m_wizard->setButtonFlag(Wizard::ButtonNext, checkBox("CheckBox1")->isChecked()); }

void TFkestrano::CheckBox2Click() { m_wizard->setButtonFlag(Wizard::ButtonNext, checkBox("CheckBox2")->isChecked()); }

// Cancel does not close the window; it only asks the application to end.
void TFkestrano::wizardCancelButtonClick() { core::Lifetime::instance().requestEnd(); }
