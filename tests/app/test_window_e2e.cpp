// A first fiscalization through the real window: the scan finds the emulated printer
// on COM3, the record comes from the stand-in, the operator accepts both
// declarations and presses "&Fiscalizar".
#include "emulatorprocess.h"
#include "support/windowwithpeers.h"

#include "app/mainwindow.h"
#include "app/wizard/wizard.h"
#include "app/wizard/wizardpage.h"
#include "core/clock.h"
#include "core/lifetime.h"
#include "run/journal.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using app::Wizard;

namespace {

class WindowEndToEnd : public ::testing::Test {
protected:
    void TearDown() override { core::Lifetime::instance().resetForTest(); }

    std::string activePage() const { return window.wizard()->activePage()->objectName().toStdString(); }
    QPushButton *button(Wizard::Button which) const { return window.wizard()->button(which); }

    // Members are initialised in declaration order, so the clock scale of 0.01 is in place before
    // the emulator and the window start.
    core::ScopedClockScale scale{0.01};
    EmulatorProcess emulator;
    // Port 3 maps to the emulator's device, which is why the scan reports COM3; the emulator is
    // declared first because its path is read here.
    WindowWithPeers peers{{{3, emulator.devicePath()}}};
    TFkestrano &window = peers.window();
    MessageBoxCloser boxes;
};

} // namespace

TEST_F(WindowEndToEnd, FirstFiscalizationFromTheWelcomePageToTheVerdict)
{
    window.show();
    button(Wizard::ButtonNext)->click();
    ASSERT_EQ(activePage(), "pgpuerto");
    // The scan runs while the test waits up to ten seconds for it to set the found flag.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.impresoraEncontrada; }, 10000));
    EXPECT_EQ(window.labelBytes("lbport"), QByteArray("COM3"));
    EXPECT_EQ(window.labelBytes("lbserial"), QByteArray("VBL0000001"));
    EXPECT_FALSE(button(Wizard::ButtonNext)->isHidden());
    EXPECT_TRUE(button(Wizard::ButtonStart)->isEnabled());

    button(Wizard::ButtonNext)->click();
    ASSERT_EQ(activePage(), "pgdatos");
    button(Wizard::ButtonNext)->click();
    ASSERT_EQ(activePage(), "pgverificacion");
    // The first declaration is accepted before Next moves on; the second follows on the next page.
    window.checkBox("CheckBox1")->click();
    button(Wizard::ButtonNext)->click();
    ASSERT_EQ(activePage(), "verificacion");
    window.checkBox("CheckBox2")->click();
    button(Wizard::ButtonNext)->click();
    ASSERT_EQ(activePage(), "pgFiscalizacion");
    ASSERT_FALSE(button(Wizard::ButtonFinish)->isHidden());

    // The click returns only after the fiscalization has run, so the message, log and fields can
    // be checked right away.
    button(Wizard::ButtonFinish)->click();

    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Impresor Certificado Satisfactoriamente")});
    const QStringList log = window.memo("resultado")->toPlainText().split(QLatin1Char('\n'));
    // Sixteen log lines, from the first check to the server's answer.
    ASSERT_EQ(log.size(), 16);
    EXPECT_EQ(log.first(), QStringLiteral("OK Razon Social"));
    EXPECT_EQ(log.last(), QStringLiteral("Respuesta Servidor: OK"));
    EXPECT_EQ(window.labelBytes("estatus"), QByteArray("Reportando Resultados"));
    // The emulator received sixteen frames: one from the port scan's probe and fifteen from the
    // run.
    EXPECT_EQ(emulator.eventBytes("FRAME").size(), 1 + 15); // the scan's probe, then the run
    // After the verdict only Cancel is left for leaving the wizard, and Start stays enabled.
    EXPECT_TRUE(button(Wizard::ButtonBack)->isHidden());
    EXPECT_TRUE(button(Wizard::ButtonFinish)->isHidden());
    EXPECT_FALSE(button(Wizard::ButtonCancel)->isHidden());
    EXPECT_TRUE(button(Wizard::ButtonStart)->isEnabled());
    // The fields show the bytes the printer received.
    EXPECT_EQ(window.fieldBytes("razon"), QByteArray("Panader\xA1" "a y Caf\x82 La \xA5" "apa, C.A."));

    // The run journal, read from its standard path, must record the run's start, the last log line
    // and the final message.
    QFile journal(run::Journal::standardFilePath());
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QByteArray journalText = journal.readAll();
    EXPECT_TRUE(journalText.contains("run started: port COM3 ("));
    EXPECT_TRUE(journalText.contains("log: Respuesta Servidor: OK\n"));
    EXPECT_TRUE(journalText.contains("message: Impresor Certificado Satisfactoriamente\n"));

    // Cancel requests the program's end rather than closing the window at once.
    button(Wizard::ButtonCancel)->click();
    EXPECT_TRUE(core::Lifetime::instance().endRequested());
}
