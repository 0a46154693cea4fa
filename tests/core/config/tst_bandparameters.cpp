/*
 * Loads small INI texts into a fresh core and checks what reaches the band table, the mode names,
 * the error prompt and the debug log. The built-in table is the starting point, so an entry that a
 * text does not name can be compared with its value before the load. Loading and naming the
 * digital tab are separate steps: loadFile fills the band data, then syncDigitalModeTabs carries
 * the mode name to the tabs.
 */
#include "configfixture.h"

#include <QFile>
#include <QTest>

using namespace kyv;

namespace {
struct Fixture : test::ConfigFixture
{
    // Uses a name other than the settings file's, so loadFile is tried apart from loadSettings.
    QString file(const QByteArray &bytes) const { return writeFile(bytes, QStringLiteral("FT8.ini")); }
};
} // namespace

class TestBandParameters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builtInTableIsKeptWithoutASection()
    {
        Fixture f;
        // A file without the [DX Alert] section counts as loaded, and the built-in values stay.
        QVERIFY(f.core.bandParameters().loadFile(f.file("[Other]\nx=1\n")));
        QCOMPARE(f.core.bands().bandCount, 14);
        QCOMPARE(f.core.bands().table[1].name, QStringLiteral("2"));
        QCOMPARE(f.core.bands().table[14].digitalLowMhz, 1.84);
        QCOMPARE(f.core.bands().table[11].modeAbove, QStringLiteral("LSB"));
        QVERIFY(f.prompt.calls.isEmpty());
    }

    void oneBandLineChangesItsEntryOnly()
    {
        Fixture f;
        const auto before = f.core.bands().table;
        // The fields are name, mode limit, digital low and digital high, the last three in MHz.
        // Here 14.080 becomes digitalHighMhz.
        QVERIFY(f.core.bandParameters().loadFile(
            f.file("[DX Alert]\n20m Band Information=20,14.15,14.074,14.080\n")));
        QCOMPARE(f.core.bands().table[9].digitalHighMhz, 14.08);
        for (int i = 1; i <= 17; ++i) {
            if (i != 9)
                QCOMPARE(f.core.bands().table[i], before[i]);
        }
        // Frequencies are asked in kHz but stored in MHz: 14079.0 is 14.079, inside the new range
        // 14.074 to 14.080.
        QVERIFY(f.core.bands().isDigitalMode(QStringLiteral("14079.0")));
        QVERIFY(f.prompt.calls.isEmpty());
    }

    // A bad field keeps the fields before it and stops the reading, naming the line.
    void badLineIsReported_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("n");
        // The name and limit before "abc" are stored, and the upper edge after it is not. The
        // expected n is the entry less one, here 1 - 1 = 0, and not a line number of the file.
        QTest::newRow("2m lower edge") << QByteArray("2m Band Information=2x,144.3,abc,144.176") << 1 << "2x" << 144.3 << 0;
        // A lone field leaves the name empty, not "160". The limit 1.82 is not in the line, so it
        // is the value the table already had.
        QTest::newRow("160m single field") << QByteArray("160m Band Information=160") << 14 << "" << 1.82 << 13;
        // Decimal commas split the numbers into extra fields: 7,1 reads as 7 and then 1, so the
        // limit becomes 7.0.
        QTest::newRow("40m comma decimals") << QByteArray("40m Band Information=40,7,1,7,05,7,076") << 11 << "40" << 7.0 << 10;
        // A fifth field makes the line bad even though the first four are sound, and the upper
        // edge keeps its old value.
        QTest::newRow("30m too many fields") << QByteArray("30m Band Information=30,10.15,10.136,10.138,1") << 10 << "30" << 10.15 << 9;
    }
    void badLineIsReported()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, entry);
        QFETCH(QString, name);
        QFETCH(double, limit);
        QFETCH(int, n);
        Fixture f;
        f.core.settings().debugOn = true;
        // Needed along with debugOn for the error to show among the debug lines checked below.
        f.core.debug().showUdpOut = true;
        f.core.settings().errorColour = 0x1234;
        // Copied before the load, because the table is changed in place.
        const BandTableRow before = f.core.bands().table[entry];
        QVERIFY(f.core.bandParameters().loadFile(
            f.file("[DX Alert]\nDefault Digital mode=FT4\n" + line + "\nMode below Limit=XX\n")));
        const BandTableRow &after = f.core.bands().table[entry];
        QCOMPARE(after.name, name);
        QCOMPARE(after.modeLimitMhz, limit);
        QCOMPARE(after.digitalHighMhz, before.digitalHighMhz);
        QCOMPARE(f.prompt.errors.size(), 1);
        QCOMPARE(f.prompt.errors[0].Question, QStringLiteral("KYV Cluster error"));
        // The expected name is FT4.ini, after the mode value in the text, while the file on disk
        // is FT8.ini.
        QCOMPARE(f.prompt.errors[0].prompt, QStringLiteral("In FT4.ini Line %1").arg(n));
        QCOMPARE(f.prompt.errors[0].Fcolour, Colour(0x1234));
        QVERIFY(f.core.debug().lines().last().endsWith(QStringLiteral("Mtype 6: Line %1").arg(n)));
        QVERIFY(f.core.debug().lines().last().startsWith(QStringLiteral("Band inf:")));
        // The keys after the failing one are not read.
        QCOMPARE(f.core.bands().lowMode, QStringLiteral("CW"));
    }

    void absentKeyAfterPresentOneChangesNothing()
    {
        Fixture f;
        QVERIFY(f.core.bandParameters().loadFile(
            f.file("[DX Alert]\n2m Band Information=2,144.2,144.1,144.3\n6m Band Information=6,50.1,50.2,50.3\n")));
        QCOMPARE(f.core.bands().table[1].digitalLowMhz, 144.1);
        // Entry 2 lies between the two given bands and has no line. It must keep 70.154 and not
        // pick up the 2m values read just before.
        QCOMPARE(f.core.bands().table[2].digitalLowMhz, 70.154);
        QCOMPARE(f.core.bands().table[3].digitalHighMhz, 50.3);
        QVERIFY(f.prompt.calls.isEmpty());
    }

    void modeNameNamesTheDigitalTab_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("mode");
        // The cut touches the caption alone: 15 characters become the first 12, while the mode
        // keeps its full name.
        QTest::newRow("long name cut to 12") << QByteArray("Default Digital mode=FT8-SUPERFAST-X") << "FT8-SUPERFAS"
                                             << "FT8-SUPERFAST-X";
        // Value 0 brings back the general caption but does not discard the mode name.
        QTest::newRow("switched off") << QByteArray("Default Digital mode=JS8\nDigital mode=0") << "Digital mode" << "JS8";
        QTest::newRow("plain") << QByteArray("Default Digital mode=FT4") << "FT4" << "FT4";
    }
    void modeNameNamesTheDigitalTab()
    {
        QFETCH(QByteArray, keys);
        QFETCH(QString, caption);
        QFETCH(QString, mode);
        Fixture f;
        QVERIFY(f.core.bandParameters().loadFile(f.file("[DX Alert]\n" + keys + "\n")));
        // Comes after the load, since the tab takes its name from the mode just read.
        f.core.bandParameters().syncDigitalModeTabs(f.core.tabs());
        QCOMPARE(f.core.tabs().caption(2), caption);
        QCOMPARE(f.core.tabs().tabCaptions[2], caption);
        QCOMPARE(f.core.bands().defaultDigitalMode, mode);
        QVERIFY(f.core.bands().isDigitalMode(QStringLiteral("14074.0")));
        // The current mode must be the full name, not the shortened caption.
        QCOMPARE(f.core.bands().currentMode, mode);
    }

    void settingsFileCarriesTheSectionToo()
    {
        Fixture f;
        // One loadSettings call must take both the band section and the UDP section from the same
        // file.
        f.writeFile("[DX Alert]\n15m Band Information=15,21.2,21.09,21.1\n[UDP]\nPortLog=7000\n");
        QVERIFY(f.core.loadSettings());
        QCOMPARE(f.core.bands().table[7].digitalLowMhz, 21.09);
        QCOMPARE(f.core.settings().logPort, QStringLiteral("7000"));
    }

    void missingFileChangesNothing()
    {
        Fixture f;
        const auto before = f.core.bands().table;
        // A file that does not exist is no failure: the call returns true and the table stays.
        QVERIFY(f.core.bandParameters().loadFile(f.dir.filePath(QStringLiteral("none.ini"))));
        QCOMPARE(f.core.bands().table, before);
    }
};

QTEST_GUILESS_MAIN(TestBandParameters)
#include "tst_bandparameters.moc"
