/*
 * Checks the way from a callsign to a country and on to the text shown for a spot. Most tests
 * parse the small table below and look calls up in it; others load a file from disk, or start a
 * whole core without one. The geography tests turn locators into positions and measure between
 * them, and describeSpot() at the end joins both halves: country, continent and zone from the
 * table, distance and bearing from the positions.
 */
#include "../lines/corefixture.h"
#include "spot/countryfile.h"
#include "spot/spotgeography.h"

#include <QTest>

using namespace kyv;

namespace {
// A few entities as cty.dat writes them.
const QByteArray kCty =
    "Germany:                  14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\r\n"
    "    DA,DB,DC,DD,DF,DG,DH,DJ,DK,DL,DM,DO,DP,DQ,DR,=DL0XX(15)[29]<48.0/-11.0>{EU};\r\n"
    "England:                  14:  27:  EU:   52.77:     1.47:     0.0:  G:\r\n"
    "    2E,G,M,=GB2RN;\r\n"
    "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\r\n"
    "    AA,AB,K,N,W,\r\n"
    "    =K1XX(4)[7];\r\n"
    "Hawaii:                   31:  61:  OC:   21.12:   157.48:    10.0:  KH6:\r\n"
    "    AH6,KH6,NH6,WH6;\r\n"
    "British Virgin Islands:   08:  11:  NA:   18.45:    64.62:     4.0:  VP2V:\r\n"
    "    VP2V,=VP2V/W1ABCD;\r\n";
} // namespace

// A test function whose name has a twin ending in _data runs once for each row that the twin adds.
class TestCountryFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void callsFindTheirCountry_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("continent");
        QTest::addColumn<int>("cq");
        QTest::newRow("plain") << "DL1ABC" << "Germany" << "EU" << 14;
        QTest::newRow("one-letter prefix") << "G0TST" << "England" << "EU" << 14;
        // Both K and KH6 begin this call; the longer one decides, so it is Hawaii and not the
        // United States.
        QTest::newRow("longest prefix wins") << "KH6ABC" << "Hawaii" << "OC" << 31;
        QTest::newRow("exact call") << "GB2RN" << "England" << "EU" << 14;
        // The (4) after =K1XX in the table replaces the entity's CQ zone 05 for this one call.
        QTest::newRow("exact call with its own zone") << "K1XX" << "United States" << "NA" << 4;
        // Lower case on purpose: the table has DL0XX, and the lookup must not depend on case.
        QTest::newRow("exact call with its own zone and place") << "dl0xx" << "Germany" << "EU" << 15;
        QTest::newRow("prefix/call") << "DL/G0TST" << "Germany" << "EU" << 14;
        // A country prefix decides on either side of the slash, against the home prefix G0.
        QTest::newRow("call/prefix") << "G0TST/DL" << "Germany" << "EU" << 14;
        QTest::newRow("exact portable call") << "VP2V/W1ABCD" << "British Virgin Islands" << "NA" << 8;
        QTest::newRow("/P ignored") << "G0TST/P" << "England" << "EU" << 14;
        QTest::newRow("/QRP ignored") << "DL1ABC/QRP" << "Germany" << "EU" << 14;
        // A lone digit after the slash names no other country, and the zone stays that of the
        // entity, 5.
        QTest::newRow("call area digit") << "W1AW/4" << "United States" << "NA" << 5;
        // At sea or in the air a station is in no country, so the lookup gives nothing although DL
        // and G are in the table.
        QTest::newRow("maritime mobile") << "DL1ABC/MM" << "" << "" << 0;
        QTest::newRow("aeronautical mobile") << "G0TST/AM" << "" << "" << 0;
        QTest::newRow("unknown") << "XX9ZZ" << "" << "" << 0;
        QTest::newRow("empty") << "" << "" << "" << 0;
    }
    void callsFindTheirCountry()
    {
        QFETCH(QString, call);
        QFETCH(QString, country);
        QFETCH(QString, continent);
        QFETCH(int, cq);
        CountryFile file;
        QVERIFY(file.parse(kCty));
        const std::optional<Country> found = file.lookup(call);
        // An empty country in a row means that no result at all is expected.
        QCOMPARE(found.has_value(), !country.isEmpty());
        // Needed before the lines below, which read through the optional and may not do so when it
        // is empty.
        if (!found)
            return;
        QCOMPARE(found->name, country);
        QCOMPARE(found->continent, continent);
        QCOMPARE(found->cqZone, cq);
    }

    // Longitudes in the file count west positive; places come out east positive.
    void placesAndOverrides()
    {
        CountryFile file;
        QVERIFY(file.parse(kCty));
        QCOMPARE(file.lookup(u"W1AW")->position.lon, -91.67);
        // Taken from the <48.0/-11.0> written after this call, not from Germany's own -10.00.
        QCOMPARE(file.lookup(u"DL0XX")->position.lon, 11.0);
        // The [29] after the call replaces the entity's ITU zone 28.
        QCOMPARE(file.lookup(u"DL0XX")->ituZone, 29);
    }

    // The file Debian's hamradio-files installs (scripts/setup brings it) reads whole.
    void debiansCountryFile()
    {
        // Needs that package on the machine. Its names differ from the table above, "Fed. Rep. of
        // Germany" where kCty has "Germany", so expected texts cannot be shared between the tests.
        CountryFile file;
        QString error;
        QVERIFY2(file.load(QStringLiteral("/usr/share/hamradio-files/cty.dat"), &error), qPrintable(error));
        QCOMPARE(file.lookup(u"DL1ABC")->name, QStringLiteral("Fed. Rep. of Germany"));
        QCOMPARE(file.lookup(u"KH6ABC")->name, QStringLiteral("Hawaii"));
        QCOMPARE(file.lookup(u"9M6ABC")->name, QStringLiteral("East Malaysia"));
        QCOMPARE(file.lookup(u"W1AW/4")->name, QStringLiteral("United States of America"));
    }

    void brokenOrMissingFilesKeepWhatWasLoaded()
    {
        CountryFile file;
        QString error;
        // A failed load on a new object leaves it empty, and the error begins with the path so
        // that the user can see which file is meant.
        QVERIFY(!file.load(QStringLiteral("/nonexistent/cty.dat"), &error));
        QVERIFY(error.startsWith(u"/nonexistent/cty.dat: "));
        QVERIFY(file.isEmpty());
        QVERIFY(!file.lookup(u"DL1ABC"));
        QVERIFY(file.parse(kCty));
        // Parsed over a good table: the refusal must leave the old entries in place, so DL1ABC is
        // still found below.
        QVERIFY(!file.parse("garbage without entities;;;\n:::", &error));
        QCOMPARE(file.lookup(u"DL1ABC")->name, QStringLiteral("Germany"));
    }

    // At start a missing country file is one debug line and no countries, never a question.
    void missingFileAtStart()
    {
        test::CoreFixture f;
        f.core.settings().debugOn = true;
        f.core.debug().showUdpOut = true;
        f.core.settings().ctyFile = QStringLiteral("/nonexistent/cty.dat");
        f.core.loadCountries();
        QCOMPARE(f.core.debug().lines().size(), 1);
        QVERIFY(f.core.debug().lines().first().startsWith(u"Country : "));
        QVERIFY(f.prompt.calls.isEmpty());
        // Without a table the description is empty text, not an error.
        QCOMPARE(f.core.describe(QStringLiteral("DL1ABC"), QString()), QString());
    }

    void distanceAndBearing_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("km");
        QTest::addColumn<double>("bearing");
        // Four characters name a field of 2 by 1 degrees: JN47 runs from 8 to 10 degrees east and
        // from 47 to 48 north.
        QTest::newRow("JN47 to FN31") << "JN47" << "FN31" << 6229.0 << 296.6;
        QTest::newRow("IO91wm to FN20xr (London to New York)") << "IO91wm" << "FN20xr" << 5570.0 << 288.0;
        QTest::newRow("same square") << "JN47pm" << "JN47pm" << 0.0 << 0.0;
    }
    void distanceAndBearing()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, km);
        QFETCH(double, bearing);
        const auto a = locatorCentre(from);
        const auto b = locatorCentre(to);
        QVERIFY(a && b);
        // One percent plus 1 km is allowed, about 63 km on 6229. The extra kilometre keeps a
        // margin for the row whose distance is 0.
        QVERIFY2(std::abs(distanceKm(*a, *b) - km) <= km * 0.01 + 1, qPrintable(QString::number(distanceKm(*a, *b))));
        // Two equal places have no direction between them, so the bearing is left unchecked there.
        if (km > 0)
            QVERIFY2(std::abs(bearingDegrees(*a, *b) - bearing) < 1.5, qPrintable(QString::number(bearingDegrees(*a, *b))));
    }

    void badLocators()
    {
        // In turn: empty, too short, letters past R in the first pair, five characters, letters
        // past X in the last pair, and a digit where a letter belongs.
        for (const char *text : {"", "JN4", "ZZ99", "JN47p", "JN47zz", "J147"})
            QVERIFY2(!locatorCentre(QString::fromLatin1(text)), text);
    }

    void spotDescriptions()
    {
        CountryFile file;
        QVERIFY(file.parse(kCty));
        // An unknown call gives no text at all, even when the user's own locator is known.
        QCOMPARE(describeSpot(file, QStringLiteral("JN47"), QStringLiteral("XX9ZZ"), QString()), QString());
        // Without an own locator there is nothing to measure from, so distance and bearing are
        // left out.
        QCOMPARE(describeSpot(file, QString(), QStringLiteral("DL1ABC"), QString()), QStringLiteral("Germany, EU, CQ 14"));
        const QString toCountry = describeSpot(file, QStringLiteral("JN47"), QStringLiteral("W1AW"), QString());
        // No locator came with the spot, so the country's position is used; only the start and the
        // closing degree sign are checked.
        QVERIFY2(toCountry.startsWith(u"United States, NA, CQ 5, ") && toCountry.endsWith(u"\u00B0"), qPrintable(toCountry));
        // A spot's own 6-character locator is nearer the truth than its country's middle.
        QCOMPARE(describeSpot(file, QStringLiteral("JN47"), QStringLiteral("W1AW"), QStringLiteral("FN31pr")),
                 QStringLiteral("United States, NA, CQ 5, 6194 km, 297\u00B0"));
    }
};

QTEST_GUILESS_MAIN(TestCountryFile)
#include "tst_countryfile.moc"
