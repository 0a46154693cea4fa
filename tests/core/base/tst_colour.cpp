/*
 * Checks the colour arithmetic that keeps cell text readable. Contrast ratios are compared with
 * known figures first. The choice of text colour is then tested on top of them, with
 * contrastRatio() used again to judge its result. The last test converts stored colour numbers to
 * Qt colours and back, including the two that are looked up in the palette.
 */
#include "base/colour.h"

#include <QTest>

using namespace kyv;

class TestColour : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Figures as the WCAG formula gives them for well-known pairs.
    void contrastOfKnownPairs_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // The ratio is (lighter + 0.05) / (darker + 0.05) of the luminances, here 1.05 / 0.05 =
        // 21, the highest possible.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(12, 200, 90) << QColor(12, 200, 90) << 1.0;
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("#777 on white, just under AA") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        // Pure red has luminance 0.2126, so 0.2626 / 0.05 gives 5.25. Blue has just 0.0722 and
        // reaches 2.44.
        QTest::newRow("pure red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.25;
        QTest::newRow("pure blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.44;
    }

    void contrastOfKnownPairs()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The expected figures are rounded to two decimals, hence the tolerance; a failure prints
        // the ratio really computed.
        QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
    }

    // The wanted text colour stays where it reads; elsewhere black or white, whichever reads better.
    void readableTextColour_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("black on pale yellow") << QColor(255, 255, 200) << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("dark blue text kept") << QColor(Qt::white) << QColor(0, 0, 128) << QColor(0, 0, 128);
        QTest::newRow("desktop's light text on a pale cell") << QColor(220, 240, 255) << QColor(230, 230, 230) << QColor(Qt::black);
        QTest::newRow("black text on a dark cell") << QColor(30, 30, 30) << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("black on pure blue") << QColor(Qt::blue) << QColor(Qt::black) << QColor(Qt::white);
        // White on this grey reaches about 3.95 and black about 5.3, so the wanted white is given
        // up.
        QTest::newRow("mid grey") << QColor(128, 128, 128) << QColor(Qt::white) << QColor(Qt::black);
    }

    void readableTextColour()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, wanted);
        QFETCH(QColor, shown);
        QCOMPARE(readableOn(background, wanted), shown);
        // Holds for replaced colours too. The better of black and white reaches at least about
        // 4.58 on any background, so a limit above that could not be met everywhere.
        QVERIFY(contrastRatio(readableOn(background, wanted), background) >= readableContrast);
    }

    // Stored colours are 0x00BBGGRR; the window colours follow the palette.
    void storedColoursRoundTrip()
    {
        QPalette palette;
        // Base and Text get different colours, so mixing up the two window colours would show.
        palette.setColor(QPalette::Base, QColor(10, 20, 30));
        palette.setColor(QPalette::Text, QColor(200, 210, 220));
        QCOMPARE(toQColor(clWindow, palette), QColor(10, 20, 30));
        QCOMPARE(toQColor(clWindowText, palette), QColor(200, 210, 220));
        // Red is the lowest byte: 0x99 is red, 0x66 green and 0x33 blue.
        QCOMPARE(toQColor(0x00336699, palette), QColor(0x99, 0x66, 0x33));
        QCOMPARE(fromQColor(QColor(0x99, 0x66, 0x33)), Colour(0x00336699));
    }
};

QTEST_MAIN(TestColour)
#include "tst_colour.moc"
