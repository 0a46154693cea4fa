/*
 * Checks how a frequency written as text in kHz becomes a number, a band name, a band key and a
 * yes or no for digital modes. frequencyValue() is tested alone; the Bands tests hand in texts and
 * read the outcome from return values and from foundBand and currentMode, which the object keeps
 * after the call. A fake prompt records what was asked, so a test can tell a silent miss from a
 * bad number that was reported.
 */
#include "fakes.h"
#include "spot/bands.h"
#include "spot/frequency.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

using namespace kyv;

class TestBands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A comma locale must not change how frequencies read.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void bandNameAndKey_data()
    {
        QTest::addColumn<QString>("khz");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("key");
        // Inside a band the key is a fixed number wherever the frequency lies, so 19999.0 still
        // gives 18.0. Outside the bands it is the frequency in MHz: 11500.0 gives 11.5.
        QTest::newRow("160 m") << "1840.0" << "160" << 1.0;
        QTest::newRow("just above 160 m") << "2000.0" << "" << 2.0;
        QTest::newRow("30 m") << "10136.0" << "30" << 10.0;
        QTest::newRow("20 m") << "14074.0" << "20" << 14.0;
        QTest::newRow("17 m upper part") << "19999.0" << "17" << 18.0;
        QTest::newRow("8 m top") << "44999.0" << "8" << 40.0;
        // The upper limit is not part of the band: 44999.0 keeps key 40.0, while 45000.0 has no
        // name and falls back to its own 45.0.
        QTest::newRow("8 m end excluded") << "45000.0" << "" << 45.0;
        QTest::newRow("6 m") << "50313.0" << "6" << 50.0;
        QTest::newRow("2 m") << "144300.0" << "2" << 144.0;
        QTest::newRow("1.25 m has key only") << "222100.0" << "" << 222.0;
        QTest::newRow("70 cm") << "432100.0" << "70c" << 432.0;
        QTest::newRow("70 cm upper") << "435000.0" << "70c" << 432.0;
        QTest::newRow("outside keeps fraction") << "11500.0" << "" << 11.5;
        QTest::newRow("23 cm") << "1296200.0" << "" << 1296.2;
    }
    void bandNameAndKey()
    {
        QFETCH(QString, khz);
        QFETCH(QString, name);
        QFETCH(double, key);
        test::FakePrompt prompt;
        Colour errorColour = 0xFF;
        Bands bands(prompt, errorColour);
        bands.findBand(khz);
        QCOMPARE(bands.foundBand, name);
        QCOMPARE(Bands::bandKey(khz), key);
    }

    void digitalSubBands_data()
    {
        QTest::addColumn<QString>("khz");
        QTest::addColumn<bool>("digital");
        QTest::newRow("160 m entry searched too") << "1840.0" << true;
        QTest::newRow("160 m outside") << "1843.0" << false;
        // Both edges count as inside: 14074.0 and 14076.0 match, 14076.5 does not.
        QTest::newRow("20 m lower edge") << "14074.0" << true;
        QTest::newRow("20 m upper edge") << "14076.0" << true;
        QTest::newRow("20 m above") << "14076.5" << false;
        QTest::newRow("6 m") << "50313.0" << true;
        QTest::newRow("2 m") << "144175.0" << true;
        QTest::newRow("40 m wide sub-band") << "7074.0" << true;
    }
    void digitalSubBands()
    {
        QFETCH(QString, khz);
        QFETCH(bool, digital);
        test::FakePrompt prompt;
        Colour errorColour = 0xFF;
        Bands bands(prompt, errorColour);
        QCOMPARE(bands.isDigitalMode(khz), digital);
        // A new object starts with an empty mode and a miss does not write one, so the empty text
        // is expected for the rows outside.
        QCOMPARE(bands.currentMode, digital ? QStringLiteral("FT8") : QString());
        QVERIFY(prompt.calls.isEmpty());
    }

    void currentModeIsKeptWhenNoSubBandMatches()
    {
        test::FakePrompt prompt;
        Colour errorColour = 0xFF;
        Bands bands(prompt, errorColour);
        QVERIFY(bands.isDigitalMode(QStringLiteral("14074.0")));
        // Changed after the hit, to show that the miss below neither clears currentMode nor takes
        // the new default.
        bands.defaultDigitalMode = QStringLiteral("FT4");
        QVERIFY(!bands.isDigitalMode(QStringLiteral("14025.0")));
        QCOMPARE(bands.currentMode, QStringLiteral("FT8"));
    }

    void badNumberAsksOnceAndReadsAsZero()
    {
        test::FakePrompt prompt;
        Colour errorColour = 0x1234;
        Bands bands(prompt, errorColour);
        // With a comma the text is no number: it counts as no digital frequency, and one error is
        // shown with the text as typed and the colour given to the constructor.
        QVERIFY(!bands.isDigitalMode(QStringLiteral("14,074")));
        QCOMPARE(prompt.errors.size(), 1);
        QCOMPARE(prompt.errors[0].Question, QStringLiteral("Bad number "));
        QCOMPARE(prompt.errors[0].prompt, QStringLiteral("14,074"));
        QCOMPARE(prompt.errors[0].Fcolour, Colour(0x1234));

        // Empty text is a miss without a question, so the count stays at the one error from above.
        QVERIFY(!bands.isDigitalMode(QString()));
        QCOMPARE(prompt.errors.size(), 1);
    }

    void emptyTableFindsNothing()
    {
        test::FakePrompt prompt;
        Colour errorColour = 0;
        Bands bands(prompt, errorColour);
        // 14074.0 matches with the full table, so a miss here can come only from the count of 0.
        bands.bandCount = 0;
        QVERIFY(!bands.isDigitalMode(QStringLiteral("14074.0")));
    }

    void frequencyTextReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << "14025.0" << true << 14025.0;
        QTest::newRow("blanks around") << "  7018.30 " << true << 7018.3;
        QTest::newRow("comma") << "14025,0" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("garbage") << "abc" << false << 0.0;
        QTest::newRow("infinite") << "inf" << false << 0.0;
        QTest::newRow("huge") << "9330368887.0" << true << 9330368887.0;
        QTest::newRow("exponent") << "1.4025e4" << true << 14025.0;
        QTest::newRow("trailing point") << "14025." << true << 14025.0;
        QTest::newRow("two points") << "14.025.0" << false << 0.0;
        // The extra digits are finer than a double can hold, so the nearest value is exactly
        // 14025.0.
        QTest::newRow("many digits") << "14025.00000000000000001" << true << 14025.0;
    }
    // The quick reading of node-style numbers gives exactly what the full conversion gives.
    void plainDecimalsReadExactly()
    {
        // The fixed seed gives the same 100000 texts on each run, so a failure can be repeated.
        QRandomGenerator gen(99);
        for (int i = 0; i < 100000; ++i) {
            // Up to 8 digits before the point and 1 to 6 after it. The padding puts zeros in front
            // of short fractions, as 42 at width 5 becomes "00042"; these are easily misread when
            // the digits are gathered as a whole number.
            const QString text = QString::number(gen.bounded(100000000)) + u'.'
                + QString::number(gen.bounded(1000000)).rightJustified(gen.bounded(1, 7), u'0');
            bool ok = false;
            const double expected = text.toDouble(&ok);
            QVERIFY(ok);
            // Compared without a tolerance on purpose: even a difference in the last bit is a
            // failure.
            if (frequencyValue(text, nullptr) != expected)
                QFAIL(qPrintable(text));
        }
    }

    void frequencyTextReading()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // Starts as the opposite of the expected flag, so the test fails if the function leaves it
        // unwritten.
        bool parsed = !ok;
        QCOMPARE(frequencyValue(text, &parsed), value);
        QCOMPARE(parsed, ok);
    }
};

QTEST_GUILESS_MAIN(TestBands)
#include "tst_bands.moc"
