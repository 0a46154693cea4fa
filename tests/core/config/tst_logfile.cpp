/*
 * Reads contact logs from a temporary folder through LogFile and checks the marks WorkedLog then
 * gives for calls. Setting a source starts a read that goes on in the event loop and ends with the
 * loaded signal, so the tests wait for that signal before they look at new marks. A source that
 * cannot be read reports at once instead. For a watched file a change starts the settle timer, and
 * its timeout starts the next read.
 */
#include "../lines/corefixture.h"
#include "config/logfile.h"
#include "diag/debuglog.h"
#include "spot/countryfile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kyv;

namespace {
// Two countries are enough: the logs hold German calls, so KH6AA from Hawaii stays New until a
// Hawaiian contact is added.
const QByteArray kCty = "Germany:                  14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\r\n"
                        "    DA,DB,DC,DD,DF,DG,DH,DJ,DK,DL,DM,DO,DP,DQ,DR;\r\n"
                        "Hawaii:                   31:  61:  OC:   21.12:   157.48:    10.0:  KH6:\r\n"
                        "    AH6,KH6,NH6,WH6;\r\n";

// Builds one ADIF record. The number in a tag must equal the length of its data, so DL1AB on 20m
// gives <CALL:5>DL1AB<BAND:3>20m.
QByteArray contact(const QByteArray &call, const QByteArray &band)
{
    return "<CALL:" + QByteArray::number(call.size()) + ">" + call + "<BAND:" + QByteArray::number(band.size()) + ">"
        + band + "<MODE:2>CW<QSL_RCVD:1>Y<EOR>\n";
}

// Members are built in the order declared: the log needs the countries, and the file needs the
// log, the countries and the debug log, so those must stand before it.
struct Fixture
{
    bool debugOn = true;
    bool radio = false;
    QString port;
    QString time = QStringLiteral("UTC: 12:00:00");
    DebugLog debug{DebugSources{debugOn, radio, port, port, port, port}, time};
    CountryFile countries;
    WorkedLog log{countries};
    LogFile file{log, countries, debug};
    QTemporaryDir dir;

    Fixture()
    {
        countries.parse(kCty);
        debug.showUdpOut = true; // where connection events and caught errors show
    }
    // Replaces the whole content if the file exists. The data is flushed and the file closed when
    // f goes out of scope, so a caller can read it straight after the return.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    bool debugSays(const QString &text) const
    {
        const QStringList lines = debug.lines();
        return std::any_of(lines.cbegin(), lines.cend(), [&text](const QString &line) { return line.contains(text); });
    }
};
} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A log larger than a slice is read over several turns of the event loop, and the marks come
    // from all of it.
    void aLongLogIsReadInSlices()
    {
        Fixture f;
        QByteArray adi = "Log <EOH>\n";
        int contacts = 0;
        // Stops as soon as the text is longer than two slices, so at least three are needed. The
        // counter then holds the number of contacts added, without the one appended below.
        for (; adi.size() <= 2 * LogFile::sliceBytes; ++contacts)
            adi += contact("DL" + QByteArray::number(contacts) + "AB", "20m");
        // Stands at the very end, so its mark shows that the last slice was read too.
        adi += contact("DL9ZZ", "40m");
        QSignalSpy loaded(&f.file, &LogFile::loaded);
        f.file.setSource(f.write(QStringLiteral("log.adi"), adi), false);
        QVERIFY(f.file.isReading());
        QCOMPARE(f.log.contacts(), 0); // nothing yet: the first slice waits for the loop
        QVERIFY(loaded.wait());
        QCOMPARE(f.log.contacts(), contacts + 1);
        // 7025.0 kHz in CW matches the 40m CW contact, which makes the call a Dupe.
        QCOMPARE(f.log.markOf(u"DL9ZZ", 7025.0, u"CW"), NeedMark::Dupe);
        QCOMPARE(f.log.markOf(u"KH6AA", 7025.0, u"CW"), NeedMark::New);
        QVERIFY(f.debugSays(QStringLiteral("contacts")));

        // Read again: the marks of the last read stand until the new one is complete.
        f.file.setSource(f.dir.filePath(QStringLiteral("log.adi")), false);
        QVERIFY(f.file.isReading());
        // Still the full count from the first read, neither zero nor a partial sum.
        QCOMPARE(f.log.contacts(), contacts + 1);
        QVERIFY(loaded.wait());
        QCOMPARE(f.log.contacts(), contacts + 1);
    }

    void aLogThatCannotBeReadGivesNoMarks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << "gone.adi" << false << "gone.adi";
        QTest::newRow("not an .adi file") << "log.adx" << true << "only .adi files are read";
    }
    void aLogThatCannotBeReadGivesNoMarks()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(QString, says);
        Fixture f;
        QSignalSpy loaded(&f.file, &LogFile::loaded);
        // A good log comes first, so that the missing marks later prove they were cleared and not
        // merely never made.
        f.file.setSource(f.write(QStringLiteral("good.adi"), contact("DL1AB", "20m")), false);
        QVERIFY(loaded.wait());
        QCOMPARE(f.log.contacts(), 1);
        // The .adx file holds the same valid contact as the good log, so its name is the reason
        // for refusing it.
        const QString path = exists ? f.write(name, contact("DL1AB", "20m")) : f.dir.filePath(name);
        f.file.setSource(path, false);
        // The signal comes from within setSource, so the spy has it without the event loop
        // running.
        QCOMPARE(loaded.size(), 2); // at once: nothing to wait for
        QCOMPARE(loaded.last().at(0).value<qsizetype>(), 0);
        // With a readable log this call would be New. None means that there is no log to judge by.
        QCOMPARE(f.log.markOf(u"KH6AA", 14025.0, u"CW"), NeedMark::None);
        QVERIFY(f.debugSays(says));
    }

    // The logger adds a contact: the log is read again once the file has been quiet, and until
    // then the marks of the last read stand.
    void aWatchedLogIsReadAgainWhenWritten()
    {
        Fixture f;
        const QString path = f.write(QStringLiteral("log.adi"), contact("DL1AB", "20m"));
        QSignalSpy loaded(&f.file, &LogFile::loaded);
        f.file.setSource(path, true);
        QVERIFY(loaded.wait());
        QCOMPARE(f.log.markOf(u"KH6AA", 14025.0, u"CW"), NeedMark::New);
        // Looked up by object name, so renaming the timer in LogFile breaks this test.
        auto *settle = f.file.findChild<QTimer *>(QStringLiteral("settle"));
        QVERIFY(settle);
        f.write(QStringLiteral("log.adi"), contact("DL1AB", "20m") + contact("KH6AA", "20m"));
        // The file system's notice arrives through the event loop, which this macro keeps running
        // while it polls.
        QTRY_VERIFY(settle->isActive()); // the write is noticed
        // Must be checked before start(0) below, which overwrites the interval.
        QCOMPARE(settle->interval(), LogFile::settleMs);
        QCOMPARE(f.log.markOf(u"KH6AA", 14025.0, u"CW"), NeedMark::New);
        settle->start(0); // the quiet is over
        QTRY_COMPARE(loaded.size(), 2);
        QCOMPARE(f.log.markOf(u"KH6AA", 14025.0, u"CW"), NeedMark::Dupe);
    }

    // The program reads the log its settings name, after the country file its marks need.
    void theProgramReadsTheLogOfItsSettings()
    {
        // Used here for its folder and its write function. The objects under test are those of the
        // core in f.
        Fixture files;
        test::CoreFixture f;
        f.core.settings().ctyFile = files.write(QStringLiteral("cty.dat"), kCty);
        f.core.settings().adifFile = files.write(QStringLiteral("log.adi"), contact("DL1AB", "20m"));
        QSignalSpy loaded(&f.core.logFile(), &LogFile::loaded);
        // Both paths must be set before this call, which reads the countries and leads on to the
        // log.
        f.core.loadCountries();
        QVERIFY(loaded.wait());
        QCOMPARE(f.core.worked().markOf(u"DL1AB", 14025.0, u"CW"), NeedMark::Dupe);
        QCOMPARE(f.core.worked().markOf(u"KH6AA", 14025.0, u"CW"), NeedMark::New);
        QVERIFY(f.prompt.calls.isEmpty());
    }

    void anUnwatchedLogIsNotReadAgain()
    {
        Fixture f;
        const QString path = f.write(QStringLiteral("log.adi"), contact("DL1AB", "20m"));
        QSignalSpy loaded(&f.file, &LogFile::loaded);
        f.file.setSource(path, false);
        QVERIFY(loaded.wait());
        // Nothing watches it: no change can bring it back.
        const auto *watch = f.file.findChild<QFileSystemWatcher *>(QStringLiteral("watch"));
        QVERIFY(watch);
        QVERIFY(watch->files().isEmpty() && watch->directories().isEmpty());
        // The new content has a Hawaiian contact, yet neither the settle timer nor the loaded
        // signal may react.
        f.write(QStringLiteral("log.adi"), contact("KH6AA", "20m"));
        QVERIFY(!f.file.findChild<QTimer *>(QStringLiteral("settle"))->isActive());
        QCOMPARE(loaded.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_logfile.moc"
