/*
 * Checks how a skimmer's spot line breaks down into mode, signal ratio, speed and kind. A whole
 * line goes to readSpotLine() first, and the spotter and comment it finds are handed to
 * readSkimmerFields(), so the two readers are tested as a chain. The spotter decides whether the
 * comment yields fields at all, and a second table tests that decision alone through
 * isSkimmerSpotter(). Qt Test runs each slot ending in _data first, then its partner once for each
 * row.
 */
#include "spot/spotfields.h"
#include "spot/skimmerfields.h"

#include <QTest>

using namespace kyv;

class TestSkimmerFields : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Whole lines as skimmer feeds and nodes send them, through the same parser as every spot.
    void fieldsOfSkimmerLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("spot");   // spotter, frequency, call, time
        // Compared by position, so rows must keep this order. The ratio is a bare number, the
        // speed keeps its unit, and an empty text means the field was not found.
        QTest::addColumn<QStringList>("fields"); // mode, snr, speed, kind

        QTest::newRow("CW CQ")
            << QStringLiteral("DX de LZ3CB-#:    7018.20  RW1M         CW    10 dB  18 WPM  CQ      0649Z")
            << QStringList{"LZ3CB-#", "7018.20", "RW1M", "0649"} << QStringList{"CW", "10", "18 WPM", "CQ"};
        // The kind may be two words, and the SSID's 2 stays with the spotter.
        QTest::newRow("beacon of the NCDXF chain, SSID before the mark")
            << QStringLiteral("DX de KM3T-2-#:  14100.00  4U1UN        CW    24 dB  22 WPM  NCDXF B 2259Z")
            << QStringList{"KM3T-2-#", "14100.00", "4U1UN", "2259"} << QStringList{"CW", "24", "22 WPM", "NCDXF B"};
        QTest::newRow("RTTY in baud")
            << QStringLiteral("DX de DK9IP-#:   14083.90  UA9XX        RTTY  15 dB  45 BPS  CQ      1201Z")
            << QStringList{"DK9IP-#", "14083.90", "UA9XX", "1201"} << QStringList{"RTTY", "15", "45 BPS", "CQ"};
        // No speed is given here; its place stays empty and the kind behind the gap is still
        // found.
        QTest::newRow("FT8 below the noise")
            << QStringLiteral("DX de W3OA-#:    14074.00  JA1ABC       FT8   -12 dB         CQ      0001Z")
            << QStringList{"W3OA-#", "14074.00", "JA1ABC", "0001"} << QStringList{"FT8", "-12", "", "CQ"};
        QTest::newRow("beacon")
            << QStringLiteral("DX de OH6BG-#:   28222.50  OH9SIX       CW    7 dB   12 WPM  BEACON  1530Z")
            << QStringList{"OH6BG-#", "28222.50", "OH9SIX", "1530"} << QStringList{"CW", "7", "12 WPM", "BEACON"};
        QTest::newRow("calling DX")
            << QStringLiteral("DX de VE6WZ-#:    3525.10  K1ABC        CW    31 dB  27 WPM  DX      0415Z")
            << QStringList{"VE6WZ-#", "3525.10", "K1ABC", "0415"} << QStringList{"CW", "31", "27 WPM", "DX"};
        // The ratio is read with its unit closed up, and the node's Q: and Z: items fill no field.
        QTest::newRow("rewritten by a node")
            << QStringLiteral("DX de VE7CC-#:   21025.0  JA7XYZ       CW 23dB Q:9* Z:20              0120Z")
            << QStringList{"VE7CC-#", "21025.0", "JA7XYZ", "0120"} << QStringList{"CW", "23", "", ""};
        // Mode and units match in any case and come back in capitals, but a small cq gives no
        // kind.
        QTest::newRow("units in any case")
            << QStringLiteral("DX de VE7CC-#:   21025.0  JA7XYZ       cw 23 Db 20 wpm cq             0120Z")
            << QStringList{"VE7CC-#", "21025.0", "JA7XYZ", "0120"} << QStringList{"CW", "23", "20 WPM", ""};
        // The comment is shaped like a skimmer's, yet G0TST lacks the mark -#, so all four fields
        // stay empty.
        QTest::newRow("a person's spot keeps nothing")
            << QStringLiteral("DX de G0TST:     14025.0  JA1XYZ       CW 10 dB 18 WPM CQ             1038Z")
            << QStringList{"G0TST", "14025.0", "JA1XYZ", "1038"} << QStringList{"", "", "", ""};
        QTest::newRow("a skimmer's empty comment")
            << QStringLiteral("DX de LZ3CB-#:    7018.20  RW1M                                      0649Z")
            << QStringList{"LZ3CB-#", "7018.20", "RW1M", "0649"} << QStringList{"", "", "", ""};
        QTest::newRow("RTTY, its sign apart")
            << QStringLiteral("DX de DK9IP-#:   14083.90  UA9XX        RTTY  - 8 dB 45 BPS  CQ      1201Z")
            << QStringList{"DK9IP-#", "14083.90", "UA9XX", "1201"} << QStringList{"RTTY", "-8", "45 BPS", "CQ"};
        // A minus apart is joined to its number (- 8 gives -8 above); a plus is dropped, so + 9
        // gives 9.
        QTest::newRow("FT8, a plus sign apart")
            << QStringLiteral("DX de W3OA-#:    14074.00  JA1ABC       FT8   + 9 dB         CQ      0001Z")
            << QStringList{"W3OA-#", "14074.00", "JA1ABC", "0001"} << QStringList{"FT8", "9", "", "CQ"};
        QTest::newRow("a sign apart before a number with its unit")
            << QStringLiteral("DX de W3OA-#:    14074.00  JA1ABC       FT8   - 14dB         CQ      0001Z")
            << QStringList{"W3OA-#", "14074.00", "JA1ABC", "0001"} << QStringList{"FT8", "-14", "", "CQ"};
        // Near misses: 12345 has its unit and is still no ratio, 18 has no unit, and CQCQ is not
        // CQ.
        QTest::newRow("numbers without their units are no fields")
            << QStringLiteral("DX de LZ3CB-#:    7018.20  RW1M         12345 dB  18  CQCQ           0649Z")
            << QStringList{"LZ3CB-#", "7018.20", "RW1M", "0649"} << QStringList{"", "", "", ""};
    }
    void fieldsOfSkimmerLines()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, spot);
        QFETCH(QStringList, fields);
        const SpotFields s = readSpotLine(line);
        // The extra parentheses keep the list's commas from splitting the macro's arguments. A
        // failed QCOMPARE leaves the slot, so a misread line is reported here and not as wrong
        // fields below.
        QCOMPARE((QStringList{s.spotter, s.frequency, s.call, s.time}), spot);
        const SkimmerFields f = readSkimmerFields(s.spotter, s.comment);
        QCOMPARE((QStringList{f.mode, f.snr, f.speed, f.kind}), fields);
    }

    void skimmerMark_data()
    {
        QTest::addColumn<QString>("spotter");
        QTest::addColumn<bool>("skimmer");
        QTest::newRow("skimmer") << "LZ3CB-#" << true;
        QTest::newRow("with SSID") << "KM3T-2-#" << true;
        QTest::newRow("person") << "G0TST" << false;
        QTest::newRow("SSID only") << "G0TST-2" << false;
        // The mark needs a call before it.
        QTest::newRow("mark alone") << "-#" << false;
        QTest::newRow("hash inside") << "G0#ST" << false;
    }
    void skimmerMark()
    {
        QFETCH(QString, spotter);
        QFETCH(bool, skimmer);
        QCOMPARE(isSkimmerSpotter(spotter), skimmer);
    }
};

QTEST_GUILESS_MAIN(TestSkimmerFields)
#include "tst_skimmerfields.moc"
