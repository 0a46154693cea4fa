#include "../lines/corefixture.h"
#include "alerts/notifications.h"
#include "config/settings.h"
#include "diag/debuglog.h"
#include "fakenotifier.h"
#include "spot/bands.h"
#include "spot/spot.h"

#include <QSignalSpy>
#include <QTest>

using namespace kyv;
using test::FakeNotifier;
using test::spotLine;

namespace {
struct Fixture
{
    test::FakeClock clock;
    Settings settings;
    bool debugOn = true;
    bool radio = false;
    QString port;
    QString time;
    DebugLog debug{DebugSources{debugOn, radio, port, port, port, port}, time};
    FakeNotifier notifier;
    Notifications notifications{settings, clock, debug};
    test::FakePrompt prompt;
    Bands bands{prompt, settings.errorColour};

    Fixture()
    {
        debug.showUdpOut = true;
        notifications.setNotifier(notifier);
    }
    void note(Notable why, const char *call, const char *khz, const char *comment = "CQ")
    {
        const SpotFields fields{QStringLiteral("G0TST"), QString::fromLatin1(khz), QString::fromLatin1(call),
                                QString::fromLatin1(comment), {}, {}};
        notifications.spotNoted(why, Spot(fields, bands, 0));
    }
    void later(int seconds) { clock.now = clock.now.addSecs(seconds); }
};

struct Event
{
    int secondsLater;
    Notable why;
    const char *call;
    const char *khz;
    bool shown;
};
} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Once per call and band within the window whatever brought it; the frequent kinds at most
    // one per few seconds, which never holds back an alert or the own call.
    void aCallIsNotifiedOncePerBandWithinItsMinutes()
    {
        Fixture f;
        f.settings.notifyMinutes = 10;
        const Event events[] = {
            {0, Notable::AlertCall, "K1ABC", "14025.0", true},
            {60, Notable::LookFor, "K1ABC", "14030.0", false},     // same call, same band
            {0, Notable::AlertCall, "K1ABC", "7025.0", true},      // another band
            {8 * 60, Notable::AlertCall, "K1ABC", "14025.0", false}, // 9 minutes after the first
            {60, Notable::AlertCall, "K1ABC", "14025.0", true},    // 10 minutes after it
            {0, Notable::NewEntity, "3B9FR", "14025.0", true},
            {2, Notable::LookFor, "VK9XX", "21025.0", false},      // a frequent kind too soon after one
            {0, Notable::OwnCall, "N0DEMO", "21025.0", true},      // never held back
            {0, Notable::AlertCall, "VK9XX", "21025.0", true},     // nor an alert
            {8, Notable::NewBand, "VK9XX", "28025.0", true},       // 10 s after the last frequent one
            {10, Notable::LookFor, "OH2XX", "not a frequency", true},
            {10, Notable::LookFor, "OH2XX", "also none", false},   // both without a band
        };
        int expected = 0;
        for (const Event &e : events) {
            f.later(e.secondsLater);
            f.note(e.why, e.call, e.khz);
            expected += e.shown ? 1 : 0;
            QVERIFY2(f.notifier.shown.size() == expected,
                     qPrintable(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(e.call), QString::fromLatin1(e.khz)).arg(expected)));
        }
    }

    void whatANotificationSays()
    {
        Fixture f;
        f.note(Notable::NewEntity, "3B9FR", "14025.0", " up 2 ");
        f.note(Notable::AlertCall, "K1ABC", "7012.5", "");
        QCOMPARE(f.notifier.summaries(), (QStringList{QStringLiteral("3B9FR \u2013 NEW"), QStringLiteral("K1ABC \u2013 alert call")}));
        QCOMPARE(f.notifier.shown[0].body, QStringLiteral("14025.0 kHz 20m\nup 2\nde G0TST"));
        QCOMPARE(f.notifier.shown[1].body, QStringLiteral("7012.5 kHz 40m\nde G0TST"));
    }

    void noneWhenSwitchedOff()
    {
        Fixture f;
        f.settings.notifyEnabled = false;
        f.note(Notable::AlertCall, "K1ABC", "14025.0");
        f.notifications.timerEnded(QStringLiteral("Countdown ended"));
        QVERIFY(f.notifier.shown.isEmpty());
    }

    // A clock set back by the operator or by the time service: the call is told again rather than
    // held back for the time it jumped.
    void aClockSetBackNotifiesAgain()
    {
        Fixture f;
        f.note(Notable::AlertCall, "K1ABC", "14025.0");
        f.later(-3600);
        f.note(Notable::AlertCall, "K1ABC", "14025.0");
        QCOMPARE(f.notifier.shown.size(), 2);
    }

    // A click brings the spot's page forward with its call; a click on a notification long gone
    // from memory does nothing.
    void aClickAsksForTheSpotsRow()
    {
        Fixture f;
        QSignalSpy wanted(&f.notifications, &Notifications::rowWanted);
        f.note(Notable::OwnCall, "N0DEMO", "14025.0");
        f.notifications.timerEnded(QStringLiteral("Alarm time reached"));
        QCOMPARE(f.notifier.shown.last().summary, QStringLiteral("KYV Cluster"));
        QCOMPARE(f.notifier.shown.last().body, QStringLiteral("Alarm time reached"));
        Q_EMIT f.notifier.clicked(f.notifier.shown[0].tag);
        QCOMPARE(wanted.size(), 1);
        QCOMPARE(wanted[0][0].value<Page>(), Page::Spottedme);
        QCOMPARE(wanted[0][1].toString(), QStringLiteral("N0DEMO"));
        const quint32 first = f.notifier.shown[0].tag;
        for (int i = 0; i < Notifications::keptTargets; ++i)
            f.notifications.timerEnded(QStringLiteral("Countdown ended"));
        Q_EMIT f.notifier.clicked(first);
        QCOMPARE(wanted.size(), 1);
    }

    void aMissingServiceIsOneDebugLine()
    {
        Fixture f;
        Q_EMIT f.notifier.failed(QStringLiteral("no notification service"));
        const QStringList lines = f.debug.lines();
        QCOMPARE(std::count_if(lines.cbegin(), lines.cend(), [](const QString &l) { return l.contains(u"no notification service"); }), 1);
    }

    // The program notifies an alert call, the own call and the look-for text, once a new row,
    // and the end of a timer.
    void theProgramNotifiesItsHits()
    {
        test::CoreFixture f;
        FakeNotifier notifier;
        f.core.notifications().setNotifier(notifier);
        f.core.criteria().myRootCall = QStringLiteral("N0DEMO");
        f.core.criteria().alertCalls.add(QStringLiteral("K1ABC"));
        f.core.criteria().lookFor = QStringLiteral("QRP");
        f.core.settings().mergeRepeats = true;
        f.feed(spotLine("G0TST", "14025.0", "K1ABC", "") + spotLine("DL0TST", "14025.2", "K1ABC", "")
               + spotLine("G0TST", "7025.0", "N0DEMO", "") + spotLine("G0TST", "3525.0", "OH2XX", "QRP 5 W")
               + spotLine("G0TST", "3530.0", "OH3XX", "nothing"));
        Q_EMIT f.core.timers().ended(QStringLiteral("Countdown ended"));
        QCOMPARE(notifier.summaries(), (QStringList{QStringLiteral("K1ABC \u2013 alert call"), QStringLiteral("N0DEMO \u2013 your call"),
                                                    QStringLiteral("OH2XX \u2013 look-for text"), QStringLiteral("KYV Cluster")}));
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
