/*
 * Checks the facts a Spot derives from its line: frequency, band, mode, phone or digital, and
 * signal ratio. Each row's line goes through Spot::fromLine() with a band table, a time and a
 * flag, and the getters are compared with the row. The mode comes from the comment if it names
 * one, otherwise from the place in the band. A second test builds a date row with
 * Spot::dateMark(), which has no line to read.
 */
#include "fakes.h"
#include "spot/bands.h"
#include "spot/spot.h"

#include <QTest>

using namespace kyv;

// What a spot works out of its line, once, from lines of real node sessions.
class TestSpot : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void factsOfTheLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("khz");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("digital");
        QTest::addColumn<int>("snr");
        // Expected where the comment gives no ratio. The int copy gives each row a value of the
        // column's exact type.
        const int none = Spot::noSnr;
        QTest::newRow("skimmer, CW") << "DX de LZ3CB-#:   7018.20  RW1M           CW    10 dB  18 WPM  CQ      2259Z"
                                    << true << 7018.2 << "40" << "CW" << false << false << 10;
        // The stray 14 before the time and 4 after it must not disturb the ratio, -9.
        QTest::newRow("skimmer, FT8 in the sub-band")
            << "DX de WE9V-#:      7074.0 EA7ALL       FT8 -9dB Q:2+ Z:5           14 0641Z  4" << true << 7074.0 << "40"
            << "FT8" << false << true << -9;
        QTest::newRow("mode named in the comment") << "DX de DJ1TO:      3780.0  OH5Z         LSB                            2200Z JO62"
                                                  << true << 3780.0 << "80" << "LSB" << true << false << none;
        // With an empty comment, 14076.0 alone makes the mode FT8 and the spot digital.
        QTest::newRow("FT8 sub-band, no mode named") << "DX de W9KXQ:     14076.0  HB9AOF                                      1629Z"
                                                    << true << 14076.0 << "20" << "FT8" << false << true << none;
        // The report 599 is not taken for a signal ratio; CW follows from 14025.0.
        QTest::newRow("CW part of the band") << "DX de KE8GX:     14025.0  3B9FR        599 into N. MI                 1812Z"
                                            << true << 14025.0 << "20" << "CW" << false << false << none;
        QTest::newRow("phone part of the band") << "DX de UA3ZBK:    14170.0  UR8EW/QRP    POWER 2-GU81+SPYDER            1211Z"
                                               << true << 14170.0 << "20" << "USB" << true << false << none;
        // The frequency is a valid number, but without a band there is no mode either.
        QTest::newRow("microwave, off every band")
            << "DX de DL6NAA: 10368887.0  DL7VTX/B     55s in JO50VFjo62 never hrd B4 1505Z" << true << 10368887.0 << ""
            << "" << false << false << none;
        // 14025.0 gave CW two spots earlier in the same band; without a spotter the mode stays
        // empty, though the band is still found.
        QTest::newRow("no spotter: no mode") << "DX de:           14025.0  JA1XYZ" << true << 14025.0 << "20" << "" << false
                                             << false << none;
        // The letter O in 14O25.0 spoils the number: the frequency is 0, and band and mode stay
        // empty.
        QTest::newRow("frequency no number") << "DX de G0TST:     14O25.0  K1ABC        cq                             1038Z"
                                             << false << 0.0 << "" << "" << false << false << none;
    }
    void factsOfTheLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, numeric);
        QFETCH(double, khz);
        QFETCH(QString, band);
        QFETCH(QString, mode);
        QFETCH(bool, phone);
        QFETCH(bool, digital);
        QFETCH(int, snr);
        test::FakePrompt prompt;
        // Locals are destroyed in reverse order, so prompt and colour outlive the band table built
        // from them.
        const Colour error = 0;
        const Bands bands(prompt, error);
        const Spot spot = Spot::fromLine(line, bands, 1'800'000'000, Spot::SecondFeed);
        QCOMPARE(spot.hasFrequency(), numeric);
        // QCOMPARE allows doubles a tolerance relative to their size, so the expected 0.0 is met
        // by nothing but zero.
        QCOMPARE(spot.khz(), khz);
        QCOMPARE(spot.bandName(), band);
        QCOMPARE(spot.mode(), mode);
        QCOMPARE(spot.isPhone(), phone);
        QCOMPARE(spot.inDigitalSubBand(), digital);
        QCOMPARE(spot.snr(), snr);
        QCOMPARE(spot.heard(), 1'800'000'000u);
        // The flags must come back exactly as given, with none added; the cast matches the types
        // QCOMPARE compares.
        QCOMPARE(spot.flags(), quint32(Spot::SecondFeed));
        QVERIFY(!spot.isBackfilled());
        // The texts are the line's, as the line reader has them.
        QCOMPARE(spot.fields(), readSpotLine(line));
        // Nothing of the band table is asked for again.
        QVERIFY(prompt.errors.isEmpty());
    }

    // A date row's spot: frequency "0", no spotter, no mode, no band.
    void dateMarkHoldsItsText()
    {
        test::FakePrompt prompt;
        const Colour error = 0;
        const Bands bands(prompt, error);
        const Spot mark = Spot::dateMark(QStringLiteral("Date is now 2027-01-03"), QStringLiteral("0005"), bands, 7);
        QCOMPARE(mark.comment(), QStringLiteral("Date is now 2027-01-03"));
        QCOMPARE(mark.time(), QStringLiteral("0005"));
        QCOMPARE(mark.frequencyText(), QStringLiteral("0"));
        // The text "0" counts as a number, unlike 14O25.0 above, so hasFrequency() does not tell a
        // date row from a spot.
        QVERIFY(mark.hasFrequency());
        QVERIFY(mark.mode().isEmpty());
        QVERIFY(mark.bandName().isEmpty());
        QCOMPARE(mark.heard(), 7u);
    }
};

QTEST_MAIN(TestSpot)
#include "tst_spot.moc"
