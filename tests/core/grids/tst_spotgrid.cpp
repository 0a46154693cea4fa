/*
 * Checks the spot grids from the text of a spot to what a view, a sort or a CSV file gets from it.
 * A test that needs a grid builds its own Fixture, so no rows, settings or recorded prompts carry
 * over from one test to the next. The fixture turns texts into a Spot, the Spot into a SpotRow and
 * appends that row to the chosen grid; the test then reads cells back, or sorts, saves, selects,
 * scrolls or clears. SpotRow is also tested without a grid, for its frequency value and for cells
 * of awkward length and content. Cells are addressed column first, cell(column, row), while the
 * model's index() takes the row first.
 */
#include "gridparts.h"
#include "grids/gridcsv.h"
#include "spot/spotfields.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kyv;

namespace {
// Adds to the shared grid parts a one-call way to put a spot in a grid.
struct Fixture : test::GridParts
{
    // The row add() built last, replaced on each call. Tests use it to put the very same row in a
    // second grid or to ask for its frequency value.
    SpotRow last;

    // Returns whether the frequency text was read as a number, not whether a row was added: the
    // row is appended either way. A text of "0" counts as a number here, although the row made
    // from it has no frequency value.
    bool add(SpotGrid &grid, const QString &spotter, const QString &freq, const QString &call,
             const QString &comment = QString(), const QString &time = QStringLiteral("1200"))
    {
        const Spot spot(SpotFields{spotter, freq, call, comment, time, QString()}, bands, 0);
        last = grids.spotRow(spot);
        grids.addRow(grid, last);
        return spot.hasFrequency();
    }
};

// Reads a row as plain texts, so that it can be compared in one go. A row number equal to
// rowCount() is allowed and gives nine empty texts, which the tests use to check the blank row
// after the last spot.
QStringList rowCells(const SpotGrid &grid, int row)
{
    QStringList out;
    for (int c = 0; c < gridColumnCount; ++c)
        out << grid.cell(c, row);
    return out;
}
} // namespace

class TestSpotGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The blank row is not part of rowCount(): with three spots the count is 3, and row 3 still
    // reads as empty cells.
    void rowsAppendOldestFirstBeforeTheEmptyRow()
    {
        Fixture f;
        SpotGrid &g = f.grids.allGrid;
        // The tester follows the model's signals and fails the test when they don't fit its
        // contents. It has to exist before the first row is added, or it would miss that
        // insertion.
        QAbstractItemModelTester tester(&g, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(g.rowCount(), 0);
        QCOMPARE(g.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Who heard it")));
        QCOMPARE(g.headerData(4, Qt::Horizontal), QVariant(QStringLiteral("Comments")));

        QVERIFY(f.add(g, "G0TST", "14025.0", "JA1XYZ", "cq test"));
        QVERIFY(f.add(g, "DL0TST", "7074.0", "K1ABC"));
        QVERIFY(f.add(g, "W1TST", "432100.0", "OZ1ABC"));
        QCOMPARE(g.rowCount(), 3);
        // The last two cells are derived: 14025.0 kHz gives "14" for MHz, and the digital mark
        // stays empty. The row below, at 7074.0 kHz, gets a "D".
        QCOMPARE(rowCells(g, 0), (QStringList{"DX de ", "G0TST", "14025.0", "JA1XYZ", "cq test", "1200", "", "14", ""}));
        QCOMPARE(g.cell(3, 1), QStringLiteral("K1ABC"));
        QCOMPARE(g.cell(8, 1), QStringLiteral("D"));
        QCOMPARE(g.cell(7, 2), QStringLiteral("432"));
        QCOMPARE(rowCells(g, 3), QStringList(9, QString()));
        // index() takes row 0, then column 3, so this is the same cell as cell(3, 0), read the way
        // a view reads it.
        QCOMPARE(g.data(g.index(0, 3)), QVariant(QStringLiteral("JA1XYZ")));
    }

    // The value is cut, not rounded: 1840.0 kHz is 1.84 MHz and shows "1", and 234.0 kHz shows "0"
    // rather than an empty cell.
    void mhzColumnDropsTheFraction_data()
    {
        QTest::addColumn<QString>("khz");
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QString>("digital");
        QTest::newRow("40 m") << "7074.0" << "7" << "D";
        QTest::newRow("160 m") << "1840.0" << "1" << "D";
        QTest::newRow("20 m CW") << "14025.0" << "14" << "";
        QTest::newRow("10 GHz") << "10368100.0" << "10368" << "";
        QTest::newRow("below 1 MHz") << "234.0" << "0" << "";
    }
    void mhzColumnDropsTheFraction()
    {
        QFETCH(QString, khz);
        QFETCH(QString, mhz);
        QFETCH(QString, digital);
        Fixture f;
        QVERIFY(f.add(f.grids.allGrid, "G0TST", khz, "K1ABC"));
        QCOMPARE(f.grids.allGrid.cell(7, 0), mhz);
        QCOMPARE(f.grids.allGrid.cell(8, 0), digital);
    }

    // With no spotter the "DX de " marker is left out, and the frequency given as "0" shows as an
    // empty cell. The MHz cell still reads "0", and add() returns true because "0" is a number.
    void dateRowHasNoMarkerAndNoFrequency()
    {
        Fixture f;
        QVERIFY(f.add(f.grids.allGrid, QString(), "0", QString(), "Date is now 2026-12-15", "0005"));
        QCOMPARE(rowCells(f.grids.allGrid, 0),
                 (QStringList{"", "", "", "", "Date is now 2026-12-15", "0005", "", "0", ""}));
    }

    // The second text has a letter O in it. Both rows are kept with their text as it came, the MHz
    // and digital cells stay empty, and the operator is not asked anything.
    void frequencyThatIsNoNumberKeepsTheTextCells()
    {
        Fixture f;
        QVERIFY(!f.add(f.grids.allGrid, "G0TST", "", "K1ABC", "cut"));
        QVERIFY(!f.add(f.grids.allGrid, "G0TST", "14O25", "K1ABC"));
        QCOMPARE(rowCells(f.grids.allGrid, 0), (QStringList{"DX de ", "G0TST", "", "K1ABC", "cut", "1200", "", "", ""}));
        QCOMPARE(f.grids.allGrid.cell(2, 1), QStringLiteral("14O25"));
        QCOMPARE(f.grids.allGrid.rowCount(), 2);
        QVERIFY(f.prompt.calls.isEmpty());
    }

    // Sharing goes by the row object, not by equal text: the second add() builds a new row from
    // the same words, and that one has its own data.
    void oneSpotRowIsSharedByTheGridsItLandsIn()
    {
        Fixture f;
        f.add(f.grids.allGrid, "G0TST", "14074.0", "K1ABC");
        f.grids.addRow(f.grids.digitalModeGrid, f.last);
        QVERIFY(f.grids.allGrid.row(0).sharesDataWith(f.grids.digitalModeGrid.row(0)));
        f.add(f.grids.digitalModeGrid, "G0TST", "14074.0", "K1ABC");
        QVERIFY(!f.grids.allGrid.row(0).sharesDataWith(f.grids.digitalModeGrid.row(1)));
    }

    // The frequency's value goes with the row: a date row and a text that is no number have none,
    // a merged repeat keeps the value, a changed frequency cell is read again.
    void rowKeepsItsFrequencyValue()
    {
        Fixture f;
        f.add(f.grids.allGrid, "G0TST", "14074.5", "K1ABC");
        bool ok = false;
        QCOMPARE(f.last.khz(&ok), 14074.5);
        QVERIFY(ok);
        // Only the spotters cell changes, so the value has to survive the copy that with() makes.
        // The next checks change the frequency cell itself: "7012.5" gives a new value, "cut"
        // gives 0.0 with ok set to false.
        QCOMPARE(f.last.with({{int(GridColumn::Spotters), u"\u00D72"}}).khz(&ok), 14074.5);
        QVERIFY(ok);
        QCOMPARE(f.last.with({{int(GridColumn::Frequency), u"7012.5"}}).khz(), 7012.5);
        QCOMPARE(f.last.with({{int(GridColumn::Frequency), u"cut"}}).khz(&ok), 0.0);
        QVERIFY(!ok);
        f.add(f.grids.allGrid, QString(), "0", QString(), "Date is now 2026-12-15", "0005");
        f.last.khz(&ok);
        QVERIFY(!ok);
        f.add(f.grids.allGrid, "G0TST", "14O25", "K1ABC");
        f.last.khz(&ok);
        QVERIFY(!ok);
        // This row never went through a Spot, so its value can only come from the text of its
        // frequency cell.
        SpotRow::Cells cells;
        cells[size_t(GridColumn::Frequency)] = QStringLiteral("3525.0");
        QCOMPARE(SpotRow(cells).khz(&ok), 3525.0);
        QVERIFY(ok);
        SpotRow().khz(&ok);
        QVERIFY(!ok);
    }

    // The lengths matter: 200 is more than a signed byte can count and 70,000 more than 16 bits
    // can, so a cell length stored too narrowly would show up here.
    void rowKeepsAnyCellWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("Latin-1") << QString::fromLatin1("caf\xe9 \xff\x07");
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("\xe2\x82\xac \xf0\x9f\x93\xbb");
        QTest::newRow("200 characters") << QString(200, u'a');
        QTest::newRow("70,000 characters") << QString(70000, u'b');
    }
    void rowKeepsAnyCellWhole()
    {
        QFETCH(QString, text);
        // The text takes each stored column in turn, among short cells that all differ. With
        // column 2 the row is c0, c1, text, c3 and so on, so a cell cut short or shifted into its
        // neighbour breaks the comparison.
        for (int column = 0; column < storedCellCount; ++column) {
            SpotRow::Cells cells;
            for (int c = 0; c < storedCellCount; ++c)
                cells[c] = c == column ? text : QStringLiteral("c%1").arg(c);
            QCOMPARE(SpotRow(cells).cells(), cells);
            // Changed in place of another text, beside a changed neighbour: the rest stays.
            SpotRow::Cells before = cells;
            before[column] = QStringLiteral("before");
            // Wraps round, so the last column is paired with column 0. In that case with() gets
            // its changes in falling column order and must still place both.
            const int neighbour = (column + 1) % storedCellCount;
            cells[neighbour] = QString(QChar(0x00D7)) + QStringLiteral("12");
            QCOMPARE(SpotRow(before).with({{column, text}, {neighbour, cells[neighbour]}}).cells(), cells);
        }
        QVERIFY(SpotRow(SpotRow::Cells{}).isEmpty());
        // Setting the last cell of a row that has none yet must leave the cells before it empty.
        SpotRow::Cells one;
        one[storedCellCount - 1] = text;
        QCOMPARE(SpotRow().with({{storedCellCount - 1, text}}).cells(), one);
    }

    // The date row has an empty call, yet it comes after the calls instead of before them. Spotter
    // and comment are checked at their new rows too, as a sort must move whole rows: "bb2BB" takes
    // "C" and "a@b@c" along to row 2.
    void sortIgnoresCaseAndKeepsEveryRow()
    {
        Fixture f;
        SpotGrid &g = f.grids.allGrid;
        QAbstractItemModelTester tester(&g, QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.add(g, "A", "14025.0", "zz9ZZ", "x@y");
        f.add(g, "B", "7025.0", "AA1AA", "@");
        f.add(g, QString(), "0", QString(), "Date is now 2026-12-15", "0001");
        f.add(g, "C", "10136.0", "bb2BB", "a@b@c");
        f.add(g, "D", "3525.0", "@mm", "m");
        f.grids.sortGrid(&g, 3);
        QCOMPARE(g.rowCount(), 5);
        QStringList calls;
        for (int r = 0; r < 4; ++r)
            calls << g.cell(3, r);
        QCOMPARE(calls, (QStringList{"@mm", "AA1AA", "bb2BB", "zz9ZZ"}));
        QCOMPARE(g.cell(4, 2), QStringLiteral("a@b@c"));
        QCOMPARE(g.cell(1, 2), QStringLiteral("C"));
        QCOMPARE(g.cell(4, 3), QStringLiteral("x@y"));
        QCOMPARE(g.cell(4, 4), QStringLiteral("Date is now 2026-12-15"));
        QCOMPARE(rowCells(g, 5), QStringList(9, QString()));

        // Frequencies sort as text.
        f.grids.sortGrid(&g, 2);
        // Compared character by character, "10136.0" comes before "3525.0" because "1" is less
        // than "3", though as numbers they would be the other way round.
        QCOMPARE((QStringList{g.cell(2, 0), g.cell(2, 1), g.cell(2, 2), g.cell(2, 3)}),
                 (QStringList{"10136.0", "14025.0", "3525.0", "7025.0"}));
    }

    // Descending is the same order turned round; rows without a spot stay last either way.
    void sortDescendingTurnsTheOrderRound()
    {
        Fixture f;
        SpotGrid &g = f.grids.allGrid;
        QAbstractItemModelTester tester(&g, QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.add(g, "A", "14025.0", "zz9ZZ", "x");
        f.add(g, QString(), "0", QString(), "Date is now 2026-12-15", "0001");
        f.add(g, "B", "7025.0", "AA1AA", "y");
        f.add(g, "C", "10136.0", "bb2BB", "z");
        f.grids.sortGrid(&g, 3, Qt::DescendingOrder);
        QCOMPARE((QStringList{g.cell(3, 0), g.cell(3, 1), g.cell(3, 2)}), (QStringList{"zz9ZZ", "bb2BB", "AA1AA"}));
        QCOMPARE(g.cell(1, 1), QStringLiteral("C"));
        QCOMPARE(g.cell(4, 3), QStringLiteral("Date is now 2026-12-15"));
        QCOMPARE(rowCells(g, 4), QStringList(9, QString()));
    }

    // A null grid is allowed: it gives one error message and no question. The colour is set first
    // so that the check shows the message takes it from the settings.
    void sortWithoutGridSaysSo()
    {
        Fixture f;
        f.settings.errorColour = 0x00FF00;
        f.grids.sortGrid(nullptr, 3);
        QVERIFY(f.prompt.calls.isEmpty());
        QCOMPARE(f.prompt.errors.size(), 1);
        QCOMPARE(f.prompt.errors[0].Question, QStringLiteral("KYV Cluster error"));
        QCOMPARE(f.prompt.errors[0].prompt, QStringLiteral("No grid selected"));
        QCOMPARE(f.prompt.errors[0].Fcolour, Colour(0x00FF00));
    }

    // A grid without spots still writes its blank row, so the file has a heading line and a line
    // of eight commas between nine empty fields. Texts with a blank in them are quoted, "DX Call"
    // for one, while GMT is not.
    void csvQuotesAndEndsLinesWithCrLf()
    {
        Fixture f;
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.csv"));
        QVERIFY(f.grids.saveCsv(fresh, f.grids.allGrid));
        QFile a(fresh);
        QVERIFY(a.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), QByteArray(",\"Who heard it\",\"DX Frequency\",\"DX Call\",Comments,GMT,Grid,MHz,\r\n"
                                         ",,,,,,,,\r\n"));

        f.add(f.grids.allGrid, "G0TST", "14025.0", "K1ABC", QString::fromLatin1("say \"hi\",\xe9"));
        const QString one = dir.filePath(QStringLiteral("one.csv"));
        QVERIFY(f.grids.saveCsv(one, f.grids.allGrid));
        QFile b(one);
        QVERIFY(b.open(QIODevice::ReadOnly));
        // Splitting at the line feed leaves the carriage return at the end of each line and an
        // empty piece after the last one: heading, spot, blank row and that piece make 4.
        const QList<QByteArray> lines = b.readAll().split('\n');
        QCOMPARE(lines.size(), 4);
        // Quotes inside a text are doubled, and the accented letter, one byte in the Latin-1
        // source, is written as two bytes of UTF-8.
        QCOMPARE(lines[1], QByteArray("\"DX de \",G0TST,14025.0,K1ABC,\"say \"\"hi\"\",\xc3\xa9\",1200,,14,\r"));
    }

    // A comment a spreadsheet would run as a formula is written as text; a number stays one.
    void csvCellsNeverRunAsFormulas_data()
    {
        // The comment goes in as typed; the other column is the exact bytes of its field. The
        // apostrophe that marks text goes inside the quotes when a field needs both.
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("equals") << "=cmd|calc" << QByteArray("'=cmd|calc");
        QTest::newRow("plus") << "+1+1" << QByteArray("'+1+1");
        QTest::newRow("minus, quoted for its blank") << "-12 dB" << QByteArray("\"'-12 dB\"");
        QTest::newRow("at") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
        QTest::newRow("plain text") << "cq" << QByteArray("cq");
        QTest::newRow("sign inside") << "5+5=10" << QByteArray("5+5=10");
        // A plain number stays a number.
        QTest::newRow("negative number") << "-12" << QByteArray("-12");
        QTest::newRow("signed decimal") << "+3.5" << QByteArray("+3.5");
        QTest::newRow("two points are text") << "-1.2.3" << QByteArray("'-1.2.3");
        QTest::newRow("a sign alone is text") << "-" << QByteArray("'-");
        QTest::newRow("a number and a formula") << "-1+cmd|calc" << QByteArray("'-1+cmd|calc");
    }
    void csvCellsNeverRunAsFormulas()
    {
        QFETCH(QString, comment);
        QFETCH(QByteArray, cell);
        Fixture f;
        f.add(f.grids.allGrid, "G0TST", "14025.0", "K1ABC", comment);
        const QList<QByteArray> lines = csvOf(f.grids.allGrid).split('\n');
        QCOMPARE(lines[1], QByteArray("\"DX de \",G0TST,14025.0,K1ABC,") + cell + ",1200,,14,\r");
    }

    // The directory does not exist, so the file cannot be opened; the caller must get both false
    // and a text to show.
    void csvFailureReachesTheCaller()
    {
        Fixture f;
        QString error;
        QVERIFY(!f.grids.saveCsv(QStringLiteral("/nonexistent-dir/x.csv"), f.grids.allGrid, &error));
        QVERIFY(!error.isEmpty());
    }

    // A click on the spotter counts as choosing a call: the spotter's own call is recorded with
    // kind "C", just as for the DX call.
    void selectionRecordsCallFrequencyAndComment_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("state"); // GridCall, Gridfrequency, gridcomments, Gridcol
        QTest::newRow("spotter") << 1 << QStringList{"G0TST", "f", "m", "C"};
        QTest::newRow("call") << 3 << QStringList{"K1ABC", "f", "m", "C"};
        QTest::newRow("frequency") << 2 << QStringList{"c", "14025.0", "m", "F"};
        QTest::newRow("comment") << 4 << QStringList{"c", "f", "up 2", "M"};
        QTest::newRow("time changes nothing else") << 5 << QStringList{"c", "f", "m", "X"};
    }
    void selectionRecordsCallFrequencyAndComment()
    {
        QFETCH(int, column);
        QFETCH(QStringList, state);
        Fixture f;
        f.add(f.grids.dxPrefixGrid, "G0TST", "14025.0", "K1ABC", "up 2");
        // These marks stand in for an earlier choice. A mark still there after the click proves
        // that the column left that field alone.
        f.grids.chosenCall = "c";
        f.grids.chosenFrequency = "f";
        f.grids.chosenComment = "m";
        f.grids.chosenKind = "X";
        f.grids.selectCell(f.grids.dxPrefixGrid, column, 0);
        QCOMPARE(f.grids.chosenGrid, &f.grids.dxPrefixGrid);
        // The column and the grid are recorded for each cell clicked, also for the time column,
        // which leaves the four texts as they were.
        QCOMPARE(f.grids.chosenColumn, column);
        QCOMPARE((QStringList{f.grids.chosenCall, f.grids.chosenFrequency, f.grids.chosenComment, f.grids.chosenKind}), state);
    }

    // Hiding is done by a width of 0 alone, so the cell can still be read. A change of the setting
    // reaches a grid only when its page is synced, and each grid is brought up to date separately.
    void debugColumnsHideButKeepValues()
    {
        Fixture f;
        SpotGrid &g = f.grids.allGrid;
        f.add(g, "G0TST", "14074.0", "K1ABC");
        QCOMPARE(g.columnWidth(7), 0);
        QCOMPARE(g.columnWidth(8), 0);
        QCOMPARE(g.cell(7, 0), QStringLiteral("14"));
        QSignalSpy widths(&g, &SpotGrid::columnWidthsChanged);
        f.settings.debugOn = true;
        f.grids.syncShownGrid(Page::To); // no grid on that page
        QCOMPARE(widths.count(), 0);
        f.grids.syncShownGrid(Page::All);
        QCOMPARE(widths.count(), 1);
        QCOMPARE(g.columnWidth(7), 40);
        QCOMPARE(g.columnWidth(8), 20);
        QCOMPARE(f.grids.filtered1Grid.columnWidth(7), 0);
        // Any grid catches up when its page is shown.
        f.grids.syncShownGrid(Page::AlertCalls);
        QCOMPARE(f.grids.alertCallGrid.columnWidth(7), 40);
        f.settings.debugOn = false;
        f.grids.syncShownGrid(Page::AlertCalls);
        QCOMPARE(f.grids.alertCallGrid.columnWidth(8), 0);
    }

    // The top row is kept between 0 and the row count less the visible rows. With 10 rows and 4
    // visible that is 0 to 6, so requests for 9 and 10 both end at 6 and -5 ends at 0. With 20
    // visible the upper limit would be negative, and the top stays 0.
    void scrollRequestsStayInsideTheGrid_data()
    {
        QTest::addColumn<int>("visible");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("top");
        // 10 spots: rows 0..9.
        QTest::newRow("all fit") << 20 << 9 << 0;
        QTest::newRow("end shown") << 4 << 9 << 6;
        QTest::newRow("middle") << 4 << 2 << 2;
        QTest::newRow("below 0") << 4 << -5 << 0;
        QTest::newRow("row count") << 4 << 10 << 6;
    }
    void scrollRequestsStayInsideTheGrid()
    {
        QFETCH(int, visible);
        QFETCH(int, requested);
        QFETCH(int, top);
        Fixture f;
        SpotGrid &g = f.grids.allGrid;
        for (int i = 0; i < 10; ++i)
            f.add(g, "G0TST", "14025.0", QStringLiteral("K%1AA").arg(i));
        g.setVisibleRowCount(visible);
        QSignalSpy spy(&g, &SpotGrid::topRowRequested);
        g.askForTop(requested);
        QCOMPARE(g.topRow(), top);
        QCOMPARE(spy.count(), 1);
        // -1 is not treated like -5: it is no request at all, so no signal is sent and the top row
        // is not moved to 0.
        g.askForTop(-1);
        QCOMPARE(spy.count(), 1);
    }

    void findScrollsToFirstExactCall()
    {
        Fixture f;
        SpotGrid &g = f.grids.allGrid;
        // With one visible row, each of the four rows can become the top row, so topRow() shows
        // exactly which one was found.
        g.setVisibleRowCount(1);
        for (const char *call : {"K1ABC", "k1abc", "DL0TST", "K1ABC"})
            f.add(g, "G0TST", "14025.0", QString::fromLatin1(call));
        // Case counts here, unlike in the sort: "k1abc" passes over row 0 and finds row 1. "K1ABC"
        // is in rows 0 and 3, and the first is taken. A call that isn't there gives -1 and leaves
        // the top row where the last find put it.
        QCOMPARE(g.findCall(u"k1abc"), 1);
        QCOMPARE(g.topRow(), 1);
        QCOMPARE(g.findCall(u"K1ABC"), 0);
        QCOMPARE(g.findCall(u"N0NE"), -1);
        QCOMPARE(g.topRow(), 0);
    }

    // The headings outlast the rows, and row 0 then reads as the blank row. The tester is there to
    // check that the removal is signalled properly to views.
    void clearLeavesNoRow()
    {
        Fixture f;
        SpotGrid &g = f.grids.allGrid;
        QAbstractItemModelTester tester(&g, QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.add(g, "G0TST", "14025.0", "K1ABC");
        g.clearRows();
        QCOMPARE(g.rowCount(), 0);
        QCOMPARE(g.headerData(3, Qt::Horizontal), QVariant(QStringLiteral("DX Call")));
        QCOMPARE(rowCells(g, 0), QStringList(9, QString()));
    }
};

// Runs the tests with a core application only, so nothing here may need a window or a widget. The
// include that follows is needed because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestSpotGrid)
#include "tst_spotgrid.moc"
