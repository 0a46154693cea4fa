/*
 * Checks how requests for sounds become files handed to a player, and what the operator is told
 * when one can't play. The fixture fills a temporary folder with empty sound files and connects a
 * fake player and a fake prompt, whose records the tests compare. It is built around either the
 * sound code alone or the whole program, the latter for the test that feeds in spots. A sound
 * counts as playing until the test calls end() on the player, so the test decides when a waiting
 * one gets its turn. The on/off switch lives in the shared settings, where both the tests and the
 * sound code change it.
 */
#include "../lines/corefixture.h"

#include "fakeplayer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kyv;

namespace {
using test::FakePlayer;

// The sounds alone, with the settings and the folder the program hands them.
class SoundsAlone
{
public:
    // Takes the same three arguments as ClusterCore so that FixtureOf can build either one; the
    // clock isn't used here.
    SoundsAlone(Attention &attention, Clock &, const QString &folder)
        : m_sounds(m_settings, attention, folder)
    {
    }
    Settings &settings() { return m_settings; }
    SoundEvents &sounds() { return m_sounds; }

private:
    // Must stay above m_sounds: members are built in declaration order, and m_sounds is given the
    // settings when it is constructed.
    Settings m_settings;
    SoundEvents m_sounds;
};

// Program needs a constructor taking prompt, clock and folder, plus settings() and sounds(). The
// folder, clock and prompt are declared before core because core is built from them.
template<typename Program>
struct FixtureOf
{
    QTemporaryDir dir;
    test::FakeClock clock;
    test::FakePrompt prompt;
    Program core{prompt, clock, dir.path()};
    FakePlayer player;

    FixtureOf()
    {
        // hitsPlayTheirSounds feeds the same call twice, 1 kHz apart, and needs the second spot to
        // raise its sound as well.
        core.settings().mergeRepeats = false;
        QDir(dir.path()).mkdir(QStringLiteral("sounds"));
        // Opening for writing is enough to create each file; the contents don't matter to the fake
        // player. Names left out here, such as qtc.mp3 and 20M.mp3, serve the tests as missing
        // files.
        for (const char *name : {"dx.mp3", "newone.mp3", "alert.mp3", "ding.mp3"}) {
            QFile f(dir.filePath(QStringLiteral("sounds/") + QString::fromLatin1(name)));
            f.open(QIODevice::WriteOnly);
        }
        core.sounds().setPlayer(player);
        core.settings().soundsOn = true;
    }
};
using Fixture = FixtureOf<SoundsAlone>;
using ProgramFixture = FixtureOf<ClusterCore>; // for the spots that play them
} // namespace

class TestSoundEvents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void soundsOffPlayAndAskNothing()
    {
        Fixture f;
        // The switch has to be looked at before the file: Qtc has none, so the other order would
        // bring up an error although sounds are off.
        f.core.settings().soundsOn = false;
        f.core.sounds().playSound(Sound::AlertCall);
        f.core.sounds().playSound(Sound::Qtc); // its file is missing
        f.core.sounds().playEvent(Sound::Qtc);
        QVERIFY(f.player.played.isEmpty());
        QVERIFY(f.prompt.calls.isEmpty());
    }

    // Table names use "\" as folder separator and are found in the program's folder, also the one
    // written with a leading backslash.
    void codesPlayTheirFiles()
    {
        Fixture f;
        f.core.sounds().playSound(Sound::AlertCall);
        // Without this the second request would only wait and the list would hold one name. Both
        // codes lead to dx.mp3, hence the same name twice.
        f.player.end();
        f.core.sounds().playSound(Sound::Dx);
        QCOMPARE(f.player.played, (QStringList{"dx.mp3", "dx.mp3"}));
        QCOMPARE(f.core.sounds().resolve(QStringLiteral("sounds\\dx.mp3")), f.dir.filePath(QStringLiteral("sounds/dx.mp3")));
    }

    // "how" picks the entry point: 0 is playSound, 1 playEvent, 2 playFile. All three meet the
    // same missing file, but each has its own caption and wording.
    void missingFilesAreSaid_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("Playsound") << 0 << "" << "sounds\\qtc.mp3 Does not exist";
        QTest::newRow("soundeventalarm") << 1 << "Warning" << "File does not exist";
        QTest::newRow("PlaySoundFile") << 2 << "Sorry" << "Sound file does not exist";
    }

    void missingFilesAreSaid()
    {
        QFETCH(int, how);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        Fixture f;
        QSignalSpy failed(&f.core.sounds(), &SoundEvents::soundFailed);
        if (how == 0)
            f.core.sounds().playSound(Sound::Qtc);
        else if (how == 1)
            f.core.sounds().playEvent(Sound::Qtc);
        else
            f.core.sounds().playFile(QStringLiteral("sounds\\qtc.mp3"));
        QCOMPARE(f.prompt.errors.size(), 1);
        QCOMPARE(f.prompt.errors[0].Question, caption);
        QCOMPARE(f.prompt.errors[0].prompt, text);
        QVERIFY(f.player.played.isEmpty());
        // A missing file concerns one sound only, so the switch stays on, unlike after a device
        // failure.
        QVERIFY(f.core.settings().soundsOn);
        // The status bar names the file.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toString(), QStringLiteral("sounds\\qtc.mp3 not found"));
    }

    // A burst of hits: one sound plays, the newest request waits, older waiting ones are dropped.
    void burstPlaysOneAtATime()
    {
        Fixture f;
        f.core.sounds().playSound(Sound::AlertCall);
        f.core.sounds().playSound(Sound::DxPrefix);
        f.core.sounds().playSound(Sound::LookFor);
        QCOMPARE(f.player.played, QStringList{"dx.mp3"});
        // The first request started at once, the second waited and the third took its place.
        // Ending the first therefore starts alert.mp3, and the next end() finds nothing left, so
        // the count stays at two.
        f.player.end();
        QCOMPARE(f.player.played, (QStringList{"dx.mp3", "alert.mp3"}));
        f.player.end();
        QCOMPARE(f.player.played.size(), 2);
    }

    void deviceFailureTurnsSoundsOff()
    {
        Fixture f;
        f.player.fails = true;
        f.player.cause = QStringLiteral("no audio device");
        QSignalSpy failed(&f.core.sounds(), &SoundEvents::soundFailed);
        f.core.sounds().playSound(Sound::AlertCall);
        QVERIFY(!f.core.settings().soundsOn);
        QCOMPARE(f.prompt.errors.size(), 1);
        QCOMPARE(f.prompt.errors[0].Question, QStringLiteral("Sound card problem"));
        QCOMPARE(f.prompt.errors[0].prompt, QStringLiteral("A sound could not play (no audio device). Sounds are off: "
                                                           "check the sound device, then switch them on again with the Sound button."));
        // The signal carries the bare cause, while the dialog wraps it in advice to the operator.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toString(), QStringLiteral("no audio device"));
        // The failure has already switched sounds off, so this request stops at the switch and the
        // operator isn't shown a second error.
        f.core.sounds().playSound(Sound::AlertCall);
        QCOMPARE(f.prompt.errors.size(), 1);
    }

    // A sound the operator's folder lacks is taken from the shipped ones; the operator's own
    // file of the same name wins.
    void shippedSoundsFillTheGaps()
    {
        Fixture f;
        QTemporaryDir shipped;
        QDir(shipped.path()).mkdir(QStringLiteral("sounds"));
        for (const char *name : {"dx.mp3", "20M.mp3"})
            QFile(shipped.filePath(QStringLiteral("sounds/") + QString::fromLatin1(name))).open(QIODevice::WriteOnly);
        f.core.sounds().setShippedFolder(shipped.path());
        // Three cases follow: only the shipped folder has the file, both have it, neither has it.
        // In the last one the path in the operator's own folder comes back.
        QCOMPARE(f.core.sounds().resolve(QStringLiteral("sounds\\20M.mp3")), shipped.filePath(QStringLiteral("sounds/20M.mp3")));
        QCOMPARE(f.core.sounds().resolve(QStringLiteral("\\sounds\\dx.mp3")), f.dir.filePath(QStringLiteral("sounds/dx.mp3")));
        QCOMPARE(f.core.sounds().resolve(QStringLiteral("sounds\\none.mp3")), f.dir.filePath(QStringLiteral("sounds/none.mp3")));
        f.core.sounds().playSound(Sound::Band20m); // "20M"
        QCOMPARE(f.player.played, QStringList{"20M.mp3"});
        QVERIFY(f.prompt.calls.isEmpty());
    }

    // The button, and a failed device, switch sounds and say so; switched off, nothing waits to play.
    void switchingSoundsIsSaid()
    {
        Fixture f;
        QSignalSpy switched(&f.core.sounds(), &SoundEvents::soundSwitched);
        f.core.sounds().playSound(Sound::AlertCall);
        f.core.sounds().playSound(Sound::DxPrefix);
        QVERIFY(!f.core.sounds().waiting().isEmpty());
        f.core.sounds().toggleSound();
        QVERIFY(!f.core.settings().soundsOn);
        QVERIFY(f.core.sounds().waiting().isEmpty());
        // Ends the sound that was running when the switch went off. The count stays at one because
        // the waiting request was dropped, and the player is idle again, so the later request
        // reaches the failing device instead of waiting.
        f.player.end();
        QCOMPARE(f.player.played.size(), 1);
        f.core.sounds().toggleSound();
        QVERIFY(f.core.settings().soundsOn);
        f.player.fails = true;
        f.core.sounds().playSound(Sound::AlertCall);
        // Off by the button, on by the button, off by the failed device: three signals, carrying
        // false, true, false.
        QCOMPARE(switched.count(), 3);
        QCOMPARE(switched.at(0).at(0).toBool(), false);
        QCOMPARE(switched.at(1).at(0).toBool(), true);
        QCOMPARE(switched.at(2).at(0).toBool(), false);
    }

    // A hit plays its criterion's sound when its switch is on; a sound error raised by a received
    // spot is a notice, never a question that stops the intake.
    void hitsPlayTheirSounds()
    {
        ProgramFixture f;
        f.core.criteria().alertCalls.setItems({QStringLiteral("K1ABC")});
        f.core.settings().alertCallSound = true;
        f.core.intake().takeBytes(test::spotLine("G0TST", "14025.0", "K1ABC", ""));
        QCOMPARE(f.player.played, QStringList{"dx.mp3"});
        // Points the alert sound at a file that isn't there. The first sound hasn't ended yet, so
        // the notice also shows that a missing file is noticed when the sound is requested, not
        // when its turn comes.
        f.core.settings().soundFile(Sound::AlertCall) = QStringLiteral("sounds\\gone.mp3");
        f.core.intake().takeBytes(test::spotLine("G0TST", "14026.0", "K1ABC", ""));
        QVERIFY(f.prompt.calls.isEmpty());
        QCOMPARE(f.prompt.notices.size(), 1);
        QCOMPARE(f.prompt.notices[0].prompt, QStringLiteral("sounds\\gone.mp3 Does not exist"));
    }
};

QTEST_MAIN(TestSoundEvents)
#include "tst_soundevents.moc"
