#include "../lines/corefixture.h"
#include "alerts/speaker.h"
#include "alerts/speechalerts.h"
#include "config/settings.h"
#include "spot/bands.h"
#include "spot/spot.h"

#include <QTest>

using namespace kyv;

namespace {

// The speech service as the tests hear it: what it was asked to say, and an utterance that lasts
// until finish().
class FakeSpeaker final : public Speaker
{
public:
    bool available = true;
    bool speaking = false;
    QStringList said;
    double rate = 0;

    bool isAvailable() const override { return available; }
    void prepare() override
    {
        if (!available)
            Q_EMIT failed(QStringLiteral("no speech-dispatcher"));
    }
    void say(const QString &text) override
    {
        said << text;
        speaking = true;
    }
    bool isSpeaking() const override { return speaking; }
    void setRate(double r) override { rate = r; }
    void finish()
    {
        speaking = false;
        Q_EMIT finished();
    }
};

struct Fixture
{
    test::FakeClock clock;
    Settings settings;
    test::FakePrompt prompt;
    Bands bands{prompt, settings.errorColour};
    FakeSpeaker speaker;
    SpeechAlerts speech{settings, clock, prompt};

    Fixture()
    {
        settings.speechEnabled = true;
        speech.setSpeaker(speaker);
    }
    void note(Notable why, const char *call, const char *khz, const char *spotter = "DL1XX")
    {
        const SpotFields fields{QString::fromLatin1(spotter), QString::fromLatin1(khz), QString::fromLatin1(call),
                                QStringLiteral("CQ"), {}, {}};
        speech.spotNoted(why, Spot(fields, bands, 0));
    }
    void later(int seconds) { clock.now = clock.now.addSecs(seconds); }
    // Each utterance ends at once.
    void sayAll()
    {
        while (speaker.speaking)
            speaker.finish();
    }
};

} // namespace

class TestSpeechAlerts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // What is said, in words a speech engine reads well: the call spelled, the band in metres.
    void eachAlertIsSaidInWords_data()
    {
        QTest::addColumn<int>("why");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("khz");
        QTest::addColumn<QString>("said");
        QTest::newRow("alert call") << int(Notable::AlertCall) << "K1ABC" << "14025.0"
                                    << "Alert call K 1 A B C, 20 metres, 14025.0";
        QTest::newRow("own call") << int(Notable::OwnCall) << "G0TST" << "7012.5" << "Your call spotted by D L 1 X X, 7012.5";
        QTest::newRow("NEW, a portable call") << int(Notable::NewEntity) << "VP8/G4ABC" << "21025.0"
                                              << "New one, V P 8 stroke G 4 A B C, 15 metres";
        QTest::newRow("BAND on 70 cm") << int(Notable::NewBand) << "DL1AB" << "432100.0"
                                       << "New band, D L 1 A B, 70 centimetres";
    }
    void eachAlertIsSaidInWords()
    {
        QFETCH(int, why);
        QFETCH(QString, call);
        QFETCH(QString, khz);
        QFETCH(QString, said);
        Fixture f;
        f.note(Notable(why), call.toLatin1().constData(), khz.toLatin1().constData());
        QCOMPARE(f.speaker.said, QStringList{said});
    }

    // One at a time; a newer alert takes the place of the one waiting; the marks at most one per
    // 3 s, which never holds back an alert call; the same call and band once within the minutes.
    void oneAtATimeTheNewestWaiting()
    {
        Fixture f;
        f.note(Notable::AlertCall, "K1ABC", "14025.0");
        f.note(Notable::AlertCall, "JA1XYZ", "14025.0");
        f.note(Notable::AlertCall, "W1AW", "7025.0");
        QCOMPARE(f.speaker.said.size(), 1);
        f.sayAll();
        QCOMPARE(f.speaker.said.size(), 2);
        QVERIFY(f.speaker.said[1].contains(QStringLiteral("W 1 A W")));

        f.speaker.said.clear();
        f.later(60);
        f.note(Notable::NewEntity, "VK2BBB", "14025.0");
        f.sayAll();
        f.later(2);
        f.note(Notable::NewBand, "PY2CCC", "14025.0"); // 2 s after a mark: dropped
        f.note(Notable::AlertCall, "ZS6DDD", "14025.0"); // never held back
        f.sayAll();
        f.later(1);
        f.note(Notable::NewBand, "UA9EEE", "14025.0"); // 3 s after the mark
        f.sayAll();
        f.note(Notable::AlertCall, "K1ABC", "14026.0"); // said on 20 m a minute ago
        f.sayAll();
        QCOMPARE(f.speaker.said.size(), 3);
        QVERIFY(f.speaker.said[0].startsWith(QStringLiteral("New one, V K 2")));
        QVERIFY(f.speaker.said[1].startsWith(QStringLiteral("Alert call Z S 6")));
        QVERIFY(f.speaker.said[2].startsWith(QStringLiteral("New band, U A 9")));
        f.later(10 * 60);
        f.note(Notable::AlertCall, "K1ABC", "14026.0");
        QCOMPARE(f.speaker.said.size(), 4);
    }

    // "What" chooses; off says nothing; the look-for text is never said; the rate follows.
    void theSettingsChoose()
    {
        Fixture f;
        f.settings.speechWhat = QStringLiteral("alert calls, Timers");
        f.note(Notable::NewEntity, "VK2BBB", "14025.0");
        f.note(Notable::OwnCall, "G0TST", "14025.0");
        f.note(Notable::LookFor, "W1AW", "14025.0");
        QVERIFY(f.speaker.said.isEmpty());
        f.speech.timerEnded(QStringLiteral("Sked with JA1XYZ"));
        QCOMPARE(f.speaker.said, QStringList{"Timer, Sked with JA1XYZ"});
        f.sayAll();
        f.settings.speechEnabled = false;
        f.note(Notable::AlertCall, "K1ABC", "14025.0");
        f.speech.timerEnded(QStringLiteral("Sked"));
        QCOMPARE(f.speaker.said.size(), 1);
        f.settings.speechRate = 5;
        f.speech.apply();
        QCOMPARE(f.speaker.rate, 0.5);
        f.settings.speechRate = 99;
        f.speech.apply();
        QCOMPARE(f.speaker.rate, 1.0);
    }

    // No speech service is a notice, once, not a question; nothing is said and nothing waits.
    void noServiceIsANotice()
    {
        Fixture f;
        f.speaker.available = false;
        f.speech.apply();
        f.speech.apply();
        QCOMPARE(f.prompt.notices.size(), 1);
        QVERIFY(f.prompt.notices.first().prompt.contains(QStringLiteral("no speech-dispatcher")));
        QVERIFY(f.prompt.calls.isEmpty());
        f.note(Notable::AlertCall, "K1ABC", "14025.0");
        QVERIFY(f.speaker.said.isEmpty());
        f.speech.sayTest();
        QCOMPARE(f.prompt.notices.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestSpeechAlerts)
#include "tst_speechalerts.moc"
