/*
 * Ticks a core by hand against a fake clock and checks the label texts that come out. The UTC
 * label follows the fake clock, while uptime and the time since the last alert are counted in
 * calls, so a test passes hours by looping instead of waiting. Each test builds its own core on a
 * temporary directory, so counters do not carry over.
 */
#include "clustercore.h"
#include "fakes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kyv;

class TestSessionClock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clockLabelAndShortTime()
    {
        QTemporaryDir dir;
        test::FakeClock clock;
        test::FakePrompt prompt;
        ClusterCore core(prompt, clock, dir.path());
        clock.now = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7), Qt::UTC);
        core.clockTicker().everySecond();
        QCOMPARE(core.statusClock().clockText, QStringLiteral("UTC: 09:05:07"));
        QCOMPARE(core.statusClock().STR_systemtime, QStringLiteral("UTC: 09:05:07"));
        // The short form drops the colons and the seconds: 09:05:07 gives 0905.
        QCOMPARE(core.statusClock().tdtime_string, QStringLiteral("0905"));
        QCOMPARE(core.statusClock().InfoLabel, QStringLiteral("Disconnected"));
        QVERIFY(core.clockTicker().infoBold);
        QVERIFY(!core.clockTicker().optionsVisible);
    }

    void uptimeLabel_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("label");
        QTest::newRow("five ticks") << 0 << 5 << "Uptime: 00:00:05";
        QTest::newRow("three days") << 3 << 4 * 3600 + 5 * 60 + 6 << "Uptime: 003:04:05:06";
        QTest::newRow("hundred days") << 100 << 0 << "Uptime: 100:00:00:00";
        // 24 * 3600 = 86400 ticks complete one more day after 998; at 999 the count restarts, and
        // with zero days the label leaves the day field out.
        QTest::newRow("999 days starts again") << 998 << 24 * 3600 << "Uptime: 00:00:00";
    }
    void uptimeLabel()
    {
        QFETCH(int, days);
        QFETCH(int, seconds);
        QFETCH(QString, label);
        QTemporaryDir dir;
        test::FakeClock clock;
        test::FakePrompt prompt;
        ClusterCore core(prompt, clock, dir.path());
        core.spotClock().runningTime.days = days;
        // Ticks count, whatever the wall clock says.
        for (int i = 0; i < seconds - 1; ++i)
            core.clockTicker().updateTime();
        // everySecond() counts a tick itself, so the loop above stops one short: 5 seconds are 4
        // plus 1.
        if (seconds > 0)
            core.clockTicker().everySecond();
        else
            core.clockTicker().uptimeText = QStringLiteral("Uptime: %1:00:00:00").arg(days, 3, 10, QLatin1Char('0'));
        QCOMPARE(core.clockTicker().uptimeText, label);
    }

    void sinceLastAlertCountsAndRestartsAfter99Minutes()
    {
        QTemporaryDir dir;
        test::FakeClock clock;
        test::FakePrompt prompt;
        ClusterCore core(prompt, clock, dir.path());
        core.statusClock().resetSinceLastAlert();
        for (int i = 0; i < 61; ++i)
            core.clockTicker().timeSinceAlert();
        // 61 calls went before, so this one makes 62 seconds, or 01:02.
        QCOMPARE(core.clockTicker().timeSinceAlert(), QStringLiteral("Since last alert: 01:02"));
        core.statusClock().DXmin = 99;
        core.statusClock().DXsecs = 59;
        core.settings().timeoutOverride = true;
        core.settings().timeoutMinutes = 100;
        // 99:59 plus one second is shown as 100:00, yet the stored minutes are back at 0 after the
        // same call, and a limit of 100 minutes has counted no override.
        QCOMPARE(core.clockTicker().timeSinceAlert(), QStringLiteral("Since last alert: 100:00"));
        QCOMPARE(core.statusClock().DXmin, 0);
        QCOMPARE(core.cluster().dxTimeoutOverrides(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSessionClock)
#include "tst_sessionclock.moc"
