/*
 * Runs the journaled fiscalization on the fake rig and reads back the journal file. The start, the
 * re-read serial, each log line, each message and the run's end or failure must appear as lines in
 * it. Later runs must append to the same file. A journal that cannot be written must not change
 * the run, and it reports its failure only once.
 */
#include "fakes.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/settings.h"
#include "printer/commandchannel.h"
#include "run/journal.h"
#include "run/journaledrun.h"
#include "service/certificationservice.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using run::Field;

namespace {

class JournalTest : public ::testing::Test, protected FakeRig {
protected:
    JournalTest()
    {
        // The other line fields are absent, yet the run still logs a step for each of them, 16 log
        // lines in all.
        view.fields = {{Field::razon, "Comercial Uno"}, {Field::rif, "RIF: J-12345678-9"}, {Field::dir1, "Calle 1"},
                       {Field::ver, "2"}, {Field::act, "1"}, {Field::iva1, "1200"}, {Field::iva2, "0800"},
                       {Field::iva3, "2200"}};
        view.serial = "VBL0000001";
        port.answer = [](const QByteArray &text) { return text == "\x80" ? statusReply("VBL0000001") : kAcceptedReply; };
    }

    void runWith(run::Journal &journal)
    {
        run::runJournaled(view, journal, channel, service, {"VBL0000001", "C0D1G0", "", "Formal"},
                          QStringLiteral("COM3"));
    }

    QByteArray journalText() const
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir dir;
    // The subfolder does not exist beforehand, so a journal that works has to create it.
    QString path = dir.filePath(QStringLiteral("kestrano/journal.log"));
};

} // namespace

TEST_F(JournalTest, HoldsACompletedRunLineByLine)
{
    run::Journal journal(path);
    runWith(journal);
    const QByteArray text = journalText();
    EXPECT_TRUE(text.contains("run started: port COM3, serial looked up VBL0000001, codigo C0D1G0\n"));
    EXPECT_TRUE(text.contains("serial re-read: VBL0000001\n"));
    EXPECT_TRUE(text.contains("log: OK Razon Social\n"));
    EXPECT_TRUE(text.contains("log: OK Direcci\xF3n 1\n"));
    EXPECT_TRUE(text.contains("log: Respuesta Servidor: OK\n"));
    EXPECT_TRUE(text.contains("message: Impresor Certificado Satisfactoriamente\n"));
    EXPECT_TRUE(text.endsWith("run ended\n"));
    EXPECT_TRUE(journal.takeFailure().isEmpty());
}

TEST_F(JournalTest, SurvivesAFailedReportAndAppendsAcrossRuns)
{
    {
        run::Journal journal(path);
        runWith(journal);
    }
    http.fail = true;
    run::Journal journal(path);
    EXPECT_THROW(runWith(journal), core::Error);
    const QByteArray text = journalText();
    EXPECT_EQ(text.count("run started"), 2);
    EXPECT_TRUE(text.contains("log: OK Reporte Z\n"));
    // A failure ends the journal with the error's text instead of "run ended".
    EXPECT_TRUE(text.endsWith("run failed: Connection refused\n"));
}

TEST_F(JournalTest, UnwritableJournalLeavesTheRunUntouchedAndIsReportedOnce)
{
    // A regular file where the folder should be: unwritable even for root.
    QFile blocker(dir.filePath(QStringLiteral("kestrano")));
    // An empty file now takes the folder's name.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    run::Journal journal(path);
    runWith(journal);
    EXPECT_EQ(view.messages.last(), QStringLiteral("Impresor Certificado Satisfactoriamente"));
    EXPECT_EQ(view.log.size(), 16);
    // takeFailure names the path the first time and is empty when called again.
    EXPECT_TRUE(journal.takeFailure().contains(path));
    EXPECT_TRUE(journal.takeFailure().isEmpty());
}
