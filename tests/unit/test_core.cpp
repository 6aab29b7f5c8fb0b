/*
 * Unit tests of the core helpers: the scaled clock with sleepFor and Wait, the Lifetime end
 * request, Settings read from an ini file, and date-time text. ScopedClockScale shrinks nominal
 * durations while it lives, so at 0.01 a 5 s wait lasts 50 ms. The Lifetime singleton is reset
 * around the test that requests an end.
 */
#include "core/clock.h"
#include "core/error.h"
#include "core/formatsettings.h"
#include "core/lifetime.h"
#include "core/settings.h"
#include "core/wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QFile>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class Flag : public QObject {
    Q_OBJECT
public:
    bool value = false;
    // The value is set before the signal, so a wait woken by raised already sees true.
    void raise()
    {
        value = true;
        emit raised();
    }
signals:
    void raised();
};

QString writeIni(const QTemporaryDir &dir, const QByteArray &text)
{
    // Writes the text as kestrano.ini inside dir and returns its full path for loadFrom.
    const QString path = dir.filePath(QStringLiteral("kestrano.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

} // namespace

TEST(Wait, RunsToItsDeadlineAndNeverEndsEarly)
{
    core::ScopedClockScale scale(0.01); // 5 s nominal = 50 ms
    QElapsedTimer timer;
    timer.start();
    core::sleepFor(5000ms);
    // 50 ms is 50,000,000 ns: sleepFor must not return before the scaled deadline.
    EXPECT_GE(timer.nsecsElapsed(), 50'000'000);
}

TEST(Wait, EndsWhenTheConditionHoldsOnAWakeSignal)
{
    Flag flag;
    QTimer::singleShot(20, &flag, &Flag::raise);
    QElapsedTimer timer;
    timer.start();
    core::Wait wait(10'000ms);
    // The signal at about 20 ms ends the wait, and the 5 s bound is still far below the 10 s limit
    // it would otherwise run to.
    EXPECT_TRUE(wait.wakeOn(&flag, &Flag::raised).until([&] { return flag.value; }));
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(Wait, ConditionAlreadyTrueReturnsAtOnce)
{
    core::Wait wait(10'000ms);
    EXPECT_TRUE(wait.until([] { return true; }));
}

TEST(Wait, ConditionNeverTrueReturnsFalseAtTheDeadline)
{
    core::ScopedClockScale scale(0.001);
    // At scale 0.001, 1000 ms is 1 ms, after which until gives false.
    core::Wait wait(1000ms);
    EXPECT_FALSE(wait.until([] { return false; }));
}

TEST(Lifetime, EndRequestedDuringAWaitLetsTheWaitFinishThenQuits)
{
    core::ScopedClockScale scale(0.01);
    core::Lifetime::instance().resetForTest();
    bool waitEndedAtDeadline = false;
    QTimer::singleShot(0, [&] {
        // The end request at 10 ms falls inside the 50 ms sleep, yet the sleep still runs its full
        // length.
        QTimer::singleShot(10, [] { core::Lifetime::instance().requestEnd(); });
        QElapsedTimer timer;
        timer.start();
        core::sleepFor(5000ms); // 50 ms at this scale
        waitEndedAtDeadline = timer.nsecsElapsed() >= 50'000'000;
    });
    // The quit arrives only after the handler above has returned to this loop.
    QCoreApplication::exec();
    EXPECT_TRUE(waitEndedAtDeadline);
    EXPECT_TRUE(core::Lifetime::instance().endRequested());
    // Reset so this end request does not carry into later tests.
    core::Lifetime::instance().resetForTest();
}

TEST(Settings, MissingFileGivesDefaults)
{
    QTemporaryDir dir;
    const auto settings = core::Settings::loadFrom(dir.filePath(QStringLiteral("absent.ini")));
    EXPECT_EQ(settings.serviceBaseUrl().toString(), QString::fromLatin1(core::Settings::kDefaultBaseUrl));
    EXPECT_EQ(settings.portDevice(1), core::Settings::defaultPortDevice(1));
    // Port numbers outside 1 to 20 have no device.
    EXPECT_TRUE(settings.portDevice(0).isEmpty());
    EXPECT_TRUE(settings.portDevice(21).isEmpty());
}

TEST(Settings, ReadsBaseUrlAndPorts)
{
    QTemporaryDir dir;
    const auto settings = core::Settings::loadFrom(writeIni(
        dir, "[service]\nbase_url=https://certifica.example.com:8443\n[ports]\nCOM3=/dev/ttyUSB7\n"));
    const QUrl url = settings.serviceBaseUrl();
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    EXPECT_EQ(url.host(), QStringLiteral("certifica.example.com"));
    EXPECT_EQ(url.port(), 8443);
    EXPECT_EQ(settings.portDevice(3), QStringLiteral("/dev/ttyUSB7"));
}

TEST(Settings, MalformedBaseUrlIsAClearErrorWhereUsed)
{
    // Each value fails for its own reason: wrong scheme, no host, a path, a query, no URL at all,
    // or user info. Loading succeeds; only serviceBaseUrl throws, with a text naming the setting.
    const char *bad[] = {"ftp://host", "http://", "http://host/app", "http://host?x=1", "not a url", "http://u:p@host"};
    for (const char *value : bad) {
        QTemporaryDir dir;
        const auto settings = core::Settings::loadFrom(writeIni(dir, QByteArray("[service]\nbase_url=") + value + "\n"));
        try {
            settings.serviceBaseUrl();
            ADD_FAILURE() << "accepted " << value;
        } catch (const core::Error &e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("[service] base_url"))) << e.what();
        }
    }
}

TEST(Settings, DefaultPortMapCoversUsbAndBuiltInPorts)
{
#ifndef Q_OS_WIN
    // Only these four points are checked, and on Windows the test checks nothing.
    EXPECT_EQ(core::Settings::defaultPortDevice(1), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(core::Settings::defaultPortDevice(9), QStringLiteral("/dev/ttyACM0"));
    EXPECT_EQ(core::Settings::defaultPortDevice(13), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(core::Settings::defaultPortDevice(20), QStringLiteral("/dev/ttyS7"));
#endif
}

TEST(FormatSettings, DateTimeTextLeavesOutMidnight)
{
    const QDate date(2031, 5, 7);
    // The format is day/month/two-digit year, then the time; the time is left out only at exactly
    // 00:00:00, and one second later it shows.
    EXPECT_EQ(core::dateTimeText(QDateTime(date, QTime(14, 5, 9))), QStringLiteral("07/05/31 14:05:09"));
    EXPECT_EQ(core::dateTimeText(QDateTime(date, QTime(0, 0, 0))), QStringLiteral("07/05/31"));
    EXPECT_EQ(core::dateTimeText(QDateTime(date, QTime(0, 0, 1))), QStringLiteral("07/05/31 00:00:01"));
}

#include "test_core.moc"
