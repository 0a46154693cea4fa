/*
 * Checks the two readers that turn a node's text into spot fields: readSpotLine() for live "DX de"
 * lines and parseListedSpot() for rows of a list of past spots. Lines are written out whole or
 * built column by column with the helpers below, and the results are compared as lists of strings
 * in a fixed field order. The cases go from the standard layout to overrun columns, displaced
 * times and near misses, and end with recorded lines held in a pair of data files.
 */
#include "spot/spotfields.h"
#include "sourcepaths.h"
#include "spot/listedspot.h"

#include <QFile>
#include <QTest>

using namespace kyv;

namespace {
// Puts text at a 1-based column of a line, padding with blanks.
void put(QString &line, int column, const QString &text)
{
    // The line must reach the end of the new text first, so that the replacement below has
    // characters to overwrite.
    if (line.size() < column - 1 + text.size())
        line = line.leftJustified(column - 1 + text.size(), u' ');
    // Overwrites as many characters as it writes, so later columns do not shift; text already
    // standing there is lost.
    line.replace(column - 1, text.size(), text);
}

// Builds a spot line in the standard columns. The parts go in from left to right and a later one
// overwrites an earlier one, so a comment of more than 31 characters (columns 40 to 70) loses its
// end to the time.
QString standardLine(const QString &spotter, const QString &freq, const QString &call, const QString &comment,
                     const QString &time, const QString &grid)
{
    QString line = QStringLiteral("DX de ") + spotter + u':';
    // Aligns the frequency to end in column 24: "14025.0" has 7 characters and starts at 25 - 7 =
    // 18.
    put(line, 25 - freq.size(), freq);
    put(line, 27, call);
    put(line, 40, comment);
    put(line, 71, time + u'Z');
    // Without a locator the line ends with the Z in column 75, as no blanks are added.
    if (!grid.isEmpty())
        put(line, 77, grid);
    return line;
}
} // namespace

class TestParseDXalert : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Lines of a node's list of past spots, in the two common layouts, and lines that are not.
    void listedSpots_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields"); // spotter, frequency, call, comment, time, or none
        QTest::addColumn<QString>("heard");

        QTest::newRow("DX Spider")
            << "  14025.0  DL1ABC      16-Dec-2026 0649Z  cq cq     <G0TST>"
            << QStringList{"G0TST", "14025.0", "DL1ABC", "cq cq", "0649"} << "2026-12-16T06:49:00Z";
        // Single blanks put nothing in the columns of the row above, yet the same fields must come
        // out.
        QTest::newRow("compact layout")
            << "14222.0 9L5M 04-Dec-2023 1655Z TNX <EB1DJ>"
            << QStringList{"EB1DJ", "14222.0", "9L5M", "TNX", "1655"} << "2023-12-04T16:55:00Z";
        QTest::newRow("no comment, one-digit day")
            << "  1851.4  XE1RCS       1-Mar-2026 0333Z   <XE1TS>"
            << QStringList{"XE1TS", "1851.4", "XE1RCS", "", "0333"} << "2026-03-01T03:33:00Z";
        // The comment holds a "<x>" of its own, which must stay in the comment and not be taken
        // for the spotter.
        QTest::newRow("skimmer, two decimals, comment with <>")
            << " 7018.20  RW1M        16-Dec-2026 2347Z  CW 10 dB <x> 18 WPM  <LZ3CB-#>"
            << QStringList{"LZ3CB-#", "7018.20", "RW1M", "CW 10 dB <x> 18 WPM", "2347"} << "2026-12-16T23:47:00Z";
        QTest::newRow("month in capitals")
            << "14222.0 9L5M 04-DEC-2023 1655Z TNX <EB1DJ>"
            << QStringList{"EB1DJ", "14222.0", "9L5M", "TNX", "1655"} << "2023-12-04T16:55:00Z";
        // This row and the next two have the right shape but an impossible month, day or time; the
        // whole line is refused, with no field guessed.
        QTest::newRow("no such month") << "14222.0 9L5M 04-Dex-2023 1655Z TNX <EB1DJ>" << QStringList() << "";
        QTest::newRow("no such day") << "14222.0 9L5M 31-Feb-2023 1655Z TNX <EB1DJ>" << QStringList() << "";
        QTest::newRow("no such time") << "14222.0 9L5M 04-Dec-2023 2460Z TNX <EB1DJ>" << QStringList() << "";
        QTest::newRow("no spotter") << "14222.0 9L5M 04-Dec-2023 1655Z TNX" << QStringList() << "";
        QTest::newRow("a spot line") << "DX de G0TST:     14025.0  JA1XYZ       cq                  1038Z"
                                     << QStringList() << "";
        // A prompt carries a date and a time too, so these alone must not make a line a listed
        // spot.
        QTest::newRow("a prompt") << "N0CALL de NODE-1 15-Dec-2026 1330Z >" << QStringList() << "";
        QTest::newRow("a number alone") << "14025 <G0TST>" << QStringList() << "";
        // As AR-Cluster and CC Cluster list them: the spotter is the line's last "<...>".
        QTest::newRow("CC Cluster, one-digit day")
            << " 3525.0  K1ABC        7-Dec-2026 0915Z  <TR> up 2 <unknown>  <W3LPL>"
            << QStringList{"W3LPL", "3525.0", "K1ABC", "<TR> up 2 <unknown>", "0915"} << "2026-12-07T09:15:00Z";
        // The short year 26 is read as 2026, and FN42 after the spotter is dropped, not added to
        // the comment.
        QTest::newRow("AR-Cluster, short year, words after the spotter")
            << "14025.0 JA1XYZ 16-Dec-26 2101Z cq <N0ABC> FN42"
            << QStringList{"N0ABC", "14025.0", "JA1XYZ", "cq", "2101"} << "2026-12-16T21:01:00Z";
    }
    void listedSpots()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QFETCH(QString, heard);
        const std::optional<ListedSpot> listed = parseListedSpot(line);
        // An empty list in a row stands for a line that must be refused.
        QCOMPARE(listed.has_value(), !fields.isEmpty());
        if (!listed)
            return;
        const SpotFields &s = listed->spot;
        // The extra parentheses keep the commas between the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{s.spotter, s.frequency, s.call, s.comment, s.time}), fields);
        // The expected text ends in Z, so the date and time of the list are compared as UTC.
        QCOMPARE(listed->heard, QDateTime::fromString(heard, Qt::ISODate));
    }

    // The expected lists hold spotter, frequency, call, comment, time and locator in that order,
    // with empty text for a field the line does not have.
    void fieldsByPosition_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");

        QTest::newRow("standard with locator")
            << standardLine("G0TST", "14025.0", "JA1XYZ", "cq test tnx", "1038", "JO62")
            << QStringList{"G0TST", "14025.0", "JA1XYZ", "cq test tnx", "1038", "JO62"};
        // A spotter or frequency that overran its column is read word by word.
        QString noColon = QStringLiteral("DX de GW3TKH  10368961.9  GB3CCX/B");
        // Padding out to column 71 leaves blanks where the comment would be, so the comment is
        // expected empty.
        put(noColon, 71, QStringLiteral("1905Z"));
        QTest::newRow("microwave frequency in the colon's place")
            << noColon << QStringList{"GW3TKH", "10368961.9", "GB3CCX/B", "", "1905", ""};
        // The colon is in column 19 and the frequency runs to column 26, past its usual end at 24,
        // so fixed columns would cut it.
        QTest::newRow("no blank after the spotter's colon")
            << QStringLiteral("DX de EA8/DF4UE-12:21149.0  EA8XYZ       FT8 -12 dB from IL18            1212Z")
            << QStringList{"EA8/DF4UE-12", "21149.0", "EA8XYZ", "FT8 -12 dB from IL18", "1212", ""};
        // Here the time is far left of column 71 as well, and must be found as a word, with the
        // locator behind it.
        QTest::newRow("overrun with a locator after the time")
            << QStringLiteral("DX de EA8/DF4UE-12:21149.0  EA8XYZ  tnx 1212Z IL18")
            << QStringList{"EA8/DF4UE-12", "21149.0", "EA8XYZ", "tnx", "1212", "IL18"};
        // What DXSpider may add after the time: a locator is one, a CQ zone is not.
        QTest::newRow("CQ zones after the time")
            << QStringLiteral("DX de W3LPL-#:   14025.0  K1ABC        CW 23dB Q:9* Z:20              2102Z 14")
            << QStringList{"W3LPL-#", "14025.0", "K1ABC", "CW 23dB Q:9* Z:20", "2102", ""};
        QTest::newRow("spotter's locator after the time")
            << standardLine("G4ABC", "7025.0", "K1ABC", "tnx", "2102", "IO91")
            << QStringList{"G4ABC", "7025.0", "K1ABC", "tnx", "2102", "IO91"};
        QTest::newRow("colon at 6: empty spotter")
            << QStringLiteral("DX de:           14025.0  JA1XYZ")
            << QStringList{"", "14025.0", "JA1XYZ", "", "", ""};
        // The line ends at column 30, so the call, starting in column 27, has 4 characters left.
        QTest::newRow("30 characters: call cut, rest empty")
            << QStringLiteral("DX de G0TST:      7012.5  DL0T")
            << QStringList{"G0TST", "7012.5", "DL0T", "", "", ""};
        QTest::newRow("long spotter: colon at 25")
            << QStringLiteral("DX de VERYLONGSPOTTERCALL: 14025.0 X")
            << QStringList{"VERYLONGSPOTTERCALL", "14025.0", "X", "", "", ""};
        // The colon before "Rene" must not end the spotter, and 0230 without a Z is no time, so
        // both stay in the comment.
        QTest::newRow("no colon, the first in the comment")
            << QStringLiteral("DX de G0TST       7012.5  DL0TST       onff 0230 : Rene")
            << QStringList{"G0TST", "7012.5", "DL0TST", "onff 0230 : Rene", "", ""};
        // "tnx" is no frequency, so reading by words fails and the columns decide; the text is
        // then passed on as it stands.
        QTest::newRow("by position when words do not make a spot")
            << QStringLiteral("DX de G0TST       tnx     DL0TST       onff")
            << QStringList{"G0TST", "tnx", "DL0TST", "onff", "", ""};
        QTest::newRow("only DX de") << QStringLiteral("DX de") << QStringList{"", "", "", "", "", ""};
        QTest::newRow("comment with bells and tabs trimmed")
            << standardLine("K1ABC", "3525.0", "W1AW", "\tup 2\x07", "0001", "")
            << QStringList{"K1ABC", "3525.0", "W1AW", "up 2", "0001", ""};
    }
    void fieldsByPosition()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        const SpotFields s = readSpotLine(line);
        QCOMPARE((QStringList{s.spotter, s.frequency, s.call, s.comment, s.time, s.grid}),
                 fields);
    }

    // Skimmer and older node layouts put HHMMZ one or two columns off.
    void displacedTimeIsFound_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("grid");
        QTest::newRow("72 (raw skimmer)") << 72 << QString() << QString();
        QTest::newRow("70 with locator") << 70 << QStringLiteral(" JO62") << QStringLiteral("JO62");
        QTest::newRow("69") << 69 << QStringLiteral(" FN31  ") << QStringLiteral("FN31");
        // Eight characters after the time are not taken as a locator, nor cut down to one, so the
        // field stays empty.
        QTest::newRow("73, a tail that is no locator") << 73 << QStringLiteral(" IO91WMXX") << QString();
    }
    void displacedTimeIsFound()
    {
        QFETCH(int, column);
        QFETCH(QString, after);
        QFETCH(QString, grid);
        QString line = QStringLiteral("DX de LZ3CB-#:   7018.20  RW1M");
        // Columns 40 to 62, which leaves it clear of the earliest time tested, at column 69.
        put(line, 40, QStringLiteral("CW    10 dB  18 WPM  CQ"));
        put(line, column, QStringLiteral("2259Z") + after);
        const SpotFields s = readSpotLine(line);
        QCOMPARE(s.time, QStringLiteral("2259"));
        QCOMPARE(s.grid, grid);
        // The blanks inside the comment are kept, and no part of the displaced time may slip into
        // it.
        QCOMPARE(s.comment, QStringLiteral("CW    10 dB  18 WPM  CQ"));
    }

    void tokenWithoutBlanksAroundIsNotTaken()
    {
        QString line = QStringLiteral("DX de LZ3CB-#:   7018.20  RW1M");
        put(line, 40, QStringLiteral("CW 10 dB 18 WPM"));
        // The eleven x fill columns 61 to 71, so 2259Z starts at 72 with no blank before it.
        put(line, 61, QStringLiteral("xxxxxxxxxxx2259Z"));
        const SpotFields s = readSpotLine(line);
        // The joined token is not accepted as a time, so the fixed columns 71 to 74 are read as
        // they are: one x and then 225.
        QCOMPARE(s.time, QStringLiteral("x225"));
        // Columns 40 to 70, the fixed place of the comment, including the ten x that fall there.
        QCOMPARE(s.comment, line.mid(39, 31).trimmed());
    }

    // Every spot line recorded from real nodes reads as a person reads it.
    void realLinesReadAsWritten_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QFile lines(test::testData() + QStringLiteral("/spots-real.txt"));
        QFile expected(test::testData() + QStringLiteral("/spots-real.fields"));
        QVERIFY(lines.open(QIODevice::ReadOnly));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        // Counts the skipped lines too, so that a row's name gives the line's number in the text
        // file.
        int n = 0;
        while (!lines.atEnd()) {
            // Cuts the line end, a single character; the last line of both files must have one
            // too, or it loses its last letter.
            const QString line = QString::fromLatin1(lines.readLine()).chopped(1);
            ++n;
            if (!line.startsWith(u"DX de"))
                continue;
            // Read only after the check above, as the second file has a line for each spot line
            // and none for the rest; reading earlier would shift the pairs.
            const QString want = QString::fromLatin1(expected.readLine()).chopped(1);
            // Splitting keeps empty parts, so a missing comment or locator still holds its place
            // among the six fields.
            QTest::addRow("line %d", n) << line << want.split(u'|');
        }
        // Expected lines left over mean that the two files have gone out of step.
        QVERIFY(expected.atEnd());
    }
    void realLinesReadAsWritten()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        const SpotFields s = readSpotLine(line);
        QCOMPARE((QStringList{s.spotter, s.frequency, s.call, s.comment, s.time, s.grid}),
                 fields);
    }
};

QTEST_GUILESS_MAIN(TestParseDXalert)
#include "tst_parsedxalert.moc"
