#include "soundcore.h"

#include <QSignalSpy>
#include <QTest>

using namespace kyv;
using Spin = EventTimers::Spin;

namespace {
struct Fixture : test::SoundCore
{
    EventTimers &t = core.timers();
    void seconds(int n, const QString &utc = QStringLiteral("1200"))
    {
        for (int i = 0; i < n; ++i)
            t.everySecond(utc);
    }
    QList<int> spins() const
    {
        return {t.value(Spin::CountdownHours), t.value(Spin::CountdownMinutes), t.value(Spin::CountdownSeconds)};
    }
    QString eventSound() const
    {
        return QFileInfo(QString(core.settings().soundFile(EventTimers::eventSound)).replace(u'\\', u'/')).fileName();
    }
};
} // namespace

class TestEventTimers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Five seconds armed at once: the sound after the fifth second, then the length shows again
    // and the reminder is disarmed.
    void countdownFiresOnceAndRestores()
    {
        Fixture f;
        QSignalSpy ended(&f.t, &EventTimers::ended);
        f.t.setValue(Spin::CountdownSeconds, 5);
        QCOMPARE(f.t.Count_down_seconds, 5);
        f.t.setCountdownArmed(true);
        f.seconds(1);
        QCOMPARE(f.spins(), (QList<int>{0, 0, 4}));
        QCOMPARE(f.t.timerstring, QStringLiteral("Countdown: 00:00:04  "));
        QVERIFY(f.t.timerevent);
        f.seconds(3);
        QVERIFY(f.player.played.isEmpty());
        QVERIFY(ended.isEmpty());
        f.seconds(1);
        QCOMPARE(f.player.played, QStringList{f.eventSound()});
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].toString(), QStringLiteral("Countdown ended"));
        QCOMPARE(f.spins(), (QList<int>{0, 0, 5}));
        QVERIFY(!f.t.countdownArmed);
        QCOMPARE(f.t.Count_down_seconds, 5);
        f.player.end();
        f.seconds(10);
        QCOMPARE(f.player.played.size(), 1);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(f.t.timerstring, QStringLiteral("Events and timers"));
        QVERIFY(!f.t.timerevent);
    }

    // The count runs down while disarmed: arming later starts from what is left.
    // A minute armed after waiting 58 s disarmed still runs a whole minute.
    void countdownCountsOnlyWhileArmed()
    {
        Fixture f;
        f.t.setValue(Spin::CountdownMinutes, 1);
        f.seconds(58);
        f.t.setCountdownArmed(true);
        f.seconds(1);
        QCOMPARE(f.spins(), (QList<int>{0, 0, 59}));
        f.seconds(58);
        QVERIFY(f.player.played.isEmpty());
        f.seconds(1);
        QCOMPARE(f.player.played.size(), 1);
        QCOMPARE(f.spins(), (QList<int>{0, 1, 0}));
        f.player.end();
        // Disarmed, nothing counts; armed again, the whole minute runs.
        f.seconds(30);
        f.t.setCountdownArmed(true);
        f.seconds(59);
        QCOMPARE(f.player.played.size(), 1);
        f.seconds(1);
        QCOMPARE(f.player.played.size(), 2);
    }

    void alarmTimeText_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("10:10") << 10 << 10 << "1010";
        QTest::newRow("9:05") << 9 << 5 << "0905";
        QTest::newRow("above the range") << 30 << 75 << "2359";
    }
    void alarmTimeText()
    {
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(QString, text);
        Fixture f;
        f.t.setValue(Spin::AlarmHour, hours);
        f.t.setValue(Spin::AlarmMinute, minutes);
        QCOMPARE(f.t.alarmtime_string, text);
        f.t.setAlarmArmed(true);
        f.seconds(1, QStringLiteral("0000"));
        QVERIFY(f.player.played.isEmpty());
        QVERIFY(f.t.alarmArmed);
        f.seconds(1, text);
        QCOMPARE(f.player.played.size(), 1);
        QVERIFY(!f.t.alarmArmed);
    }

    // With sounds off a reminder still goes off where it can be seen.
    void remindersAreSaidWithSoundsOff()
    {
        Fixture f;
        f.core.sounds().setSoundOn(false);
        QSignalSpy ended(&f.t, &EventTimers::ended);
        f.t.setValue(Spin::AlarmHour, 7);
        f.t.setValue(Spin::AlarmMinute, 5);
        f.t.setAlarmArmed(true);
        f.seconds(1, QStringLiteral("0704"));
        QVERIFY(ended.isEmpty());
        f.seconds(1, QStringLiteral("0705"));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].toString(), QStringLiteral("Alarm time reached"));
        QVERIFY(f.player.played.isEmpty());
    }

    // An alarm armed before its time was ever set matches no time of day, not even midnight.
    void alarmWithoutATimeNeverFires()
    {
        Fixture f;
        f.t.setAlarmArmed(true);
        for (const char *utc : {"0000", "1200", "2359"})
            f.seconds(1, QString::fromLatin1(utc));
        QVERIFY(f.player.played.isEmpty());
        QCOMPARE(f.t.timerstring, QStringLiteral("UTC time: 00:00 "));
    }

    // The alarm time kept in the settings file is the one armed after a restart; the countdown
    // remembers the length it was armed with.
    void settingsKeepAlarmTimeAndCountdownLength()
    {
        Fixture f;
        f.t.setValue(Spin::CountdownMinutes, 2);
        f.t.setValue(Spin::CountdownSeconds, 30);
        f.t.setCountdownArmed(true);
        QCOMPARE(f.core.settings().countdownMinutes, 2);
        QCOMPARE(f.core.settings().countdownSeconds, 30);
        f.core.controls().alarmHour = 7;
        f.core.controls().alarmMinute = 99;
        f.t.settingsLoaded();
        QCOMPARE(f.t.value(Spin::AlarmMinute), 59);
        QCOMPARE(f.t.alarmtime_string, QStringLiteral("0759"));
    }

    void bothArmedThenClear()
    {
        Fixture f;
        f.t.setValue(Spin::CountdownHours, 1);
        f.t.setValue(Spin::AlarmHour, 10);
        f.t.setValue(Spin::AlarmMinute, 10);
        f.t.setCountdownArmed(true);
        f.t.setAlarmArmed(true);
        QSignalSpy changed(&f.t, &EventTimers::changed);
        f.seconds(1);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(f.t.timerstring, QStringLiteral("Countdown: 00:59:59  UTC time: 10:10 "));
        f.t.clearReminders();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.t.value(Spin(i)), 0);
        QVERIFY(!f.t.countdownArmed && !f.t.alarmArmed);
        QCOMPARE(f.t.timerstring, QString());
        f.seconds(1);
        QCOMPARE(f.t.timerstring, QStringLiteral("Events and timers"));
        QVERIFY(f.player.played.isEmpty());
    }

    // With sounds off a reminder runs out silently; a missing event sound is told and the
    // reminder is disarmed all the same.
    void silentOrMissingSound()
    {
        Fixture f;
        f.core.settings().soundsOn = false;
        f.t.setValue(Spin::CountdownSeconds, 1);
        f.t.setCountdownArmed(true);
        f.seconds(1);
        QVERIFY(f.player.played.isEmpty());
        QVERIFY(!f.t.countdownArmed);
        f.core.settings().soundsOn = true;
        f.core.settings().soundFile(EventTimers::eventSound) = QStringLiteral("sounds\\gone.mp3");
        f.t.setCountdownArmed(true);
        f.seconds(1);
        QVERIFY(!f.t.countdownArmed);
        QCOMPARE(f.prompt.errors.last().prompt, QStringLiteral("File does not exist"));
    }
};

QTEST_GUILESS_MAIN(TestEventTimers)
#include "tst_eventtimers.moc"
