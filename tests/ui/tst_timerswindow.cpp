/*
 * Drives the timers window through its own widgets, found by object name, and checks the effect on
 * both the timers and the widgets. No real second passes: the tests call the timers' every-second
 * step by hand, so a countdown runs exactly as far as the calls take it. Each test builds its own
 * fixture, so an armed alarm or a running countdown does not reach the next one.
 */
#include "soundcore.h"
#include "timerswindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace kyv;

namespace {
struct Fixture : test::SoundCore
{
    TimersWindow window{core.timers(), core.settings(), core.controls().timersWindowPlace};

    Fixture()
    {
        // Set before the window shows; the running countdown's field is later expected to have
        // this colour as its base.
        core.settings().timerColour = clYellow;
        window.show();
    }
    QSpinBox *spin(const char *name) { return window.findChild<QSpinBox *>(QString::fromLatin1(name)); }
    QCheckBox *box(const char *name) { return window.findChild<QCheckBox *>(QString::fromLatin1(name)); }
};
} // namespace

class TestTimersWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void countdownShowsTimeLeftInItsColours()
    {
        Fixture f;
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Events and timers v 0.3.2"));
        QSpinBox *seconds = f.spin("countdownSeconds");
        QVERIFY(seconds && f.box("countdownEnabled"));
        QCOMPARE(seconds->maximum(), 59);
        QCOMPARE(f.spin("countdownHours")->maximum(), 24);
        QCOMPARE(f.spin("alarmHour")->maximum(), 23);
        seconds->setValue(5);
        QCOMPARE(f.core.timers().Count_down_seconds, 5);
        f.box("countdownEnabled")->click();
        QCOMPARE(seconds->palette().color(QPalette::Base), QColor(Qt::yellow));
        f.core.timers().everySecond(QStringLiteral("1200"));
        QCOMPARE(seconds->value(), 4);
        // Showing the time left does not shorten the countdown's length.
        QCOMPARE(f.core.settings().countdownSeconds, 5);
        // One step has gone already, so these four make five: the countdown of 5 runs out, one
        // sound plays, the field returns from the time left to the set length, and the box unticks
        // itself.
        for (int i = 0; i < 4; ++i)
            f.core.timers().everySecond(QStringLiteral("1200"));
        QCOMPARE(f.player.played.size(), 1);
        QCOMPARE(seconds->value(), 5);
        QVERIFY(!f.box("countdownEnabled")->isChecked());
        QCOMPARE(seconds->palette().color(QPalette::Base), f.window.palette().color(QPalette::Base));
    }

    void buttonsClearCancelAndClose()
    {
        Fixture f;
        f.spin("alarmHour")->setValue(9);
        f.spin("alarmMinute")->setValue(5);
        // Hour and minute are padded to two digits each: 9 and 5 give "0905".
        QCOMPARE(f.core.timers().alarmtime_string, QStringLiteral("0905"));
        f.box("alarmEnabled")->click();
        f.window.findChild<QPushButton *>(QStringLiteral("timersCancel"))->click();
        QVERIFY(!f.box("alarmEnabled")->isChecked());
        QCOMPARE(f.spin("alarmHour")->value(), 9);
        // Cancel has just disarmed the alarm, so it is armed again; otherwise the check after
        // Clear would hold whatever Clear did. Cancel keeps the time set, Clear takes it back to
        // 0000.
        f.box("alarmEnabled")->click();
        f.window.findChild<QPushButton *>(QStringLiteral("timersClear"))->click();
        QVERIFY(!f.core.timers().alarmArmed);
        QCOMPARE(f.spin("alarmHour")->value(), 0);
        QCOMPARE(f.core.timers().alarmtime_string, QStringLiteral("0000"));
        f.window.findChild<QPushButton *>(QStringLiteral("timersClose"))->click();
        QVERIFY(!f.window.isVisible());
    }
};

QTEST_MAIN(TestTimersWindow)
#include "tst_timerswindow.moc"
