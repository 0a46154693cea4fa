#include "../lines/corefixture.h"
#include "../alerts/fakenotifier.h"
#include "config/logfile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kyv;
using test::spotLine;

namespace {
const QByteArray kCty = "Germany:                  14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\r\n"
                        "    DA,DB,DC,DD,DF,DG,DH,DJ,DK,DL,DM,DO,DP,DQ,DR;\r\n"
                        "Hawaii:                   31:  61:  OC:   21.12:   157.48:    10.0:  KH6:\r\n"
                        "    AH6,KH6,NH6,WH6;\r\n"
                        "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\r\n"
                        "    AA,K,N,W;\r\n";

// DL confirmed on 20 m in CW; KH6 worked on 40 m in phone, nothing confirmed.
const QByteArray kLog = "Test log <EOH>\n"
                        "<CALL:5>DL1AB <BAND:3>20m <MODE:2>CW <QSL_RCVD:1>Y <EOR>\n"
                        "<call:5>KH6AA <mode:3>SSB <freq:5>7.150 <eor>\n";

// Every spot its own row; the log's marks by the time the test starts.
struct Fixture : test::CoreFixture
{
    QTemporaryDir dir;

    explicit Fixture(const QByteArray &log = kLog)
    {
        core.settings().ctyFile = write(QStringLiteral("cty.dat"), kCty);
        core.settings().adifFile = log.isEmpty() ? QString() : write(QStringLiteral("log.adi"), log);
        QSignalSpy loaded(&core.logFile(), &LogFile::loaded);
        core.loadCountries();
        if (!log.isEmpty())
            loaded.wait();
    }
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    void feedSpots()
    {
        feed(spotLine("G0TST", "14025.0", "DL1AB", "") + spotLine("G0TST", "14025.0", "DL2XX", "")
             + spotLine("G0TST", "7025.0", "DL2XX", "") + spotLine("G0TST", "7150.0", "KH6AA", "")
             + spotLine("DL0XX-#", "7025.0", "KH6AA", "CW 23 dB 25 WPM CQ") + spotLine("G0TST", "14025.0", "W1AW", ""));
    }
    // The rows of a page as "call mark".
    QStringList marks(const SpotGrid &grid) const
    {
        QStringList out;
        for (int r = 0; r < grid.rowCount(); ++r)
            out << grid.cell(int(GridColumn::Call), r) + u' ' + grid.cell(int(GridColumn::Need), r);
        return out;
    }
};

const QStringList kAllMarks{"DL1AB DUPE", "DL2XX ", "DL2XX BAND", "KH6AA UNCNF", "KH6AA MODE", "W1AW NEW"};
} // namespace

class TestNeedMarks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eachSpotShowsItsMarkInTheNeedColumn()
    {
        Fixture f;
        f.feedSpots();
        QCOMPARE(f.marks(f.core.grids().allGrid), kAllMarks);
        QCOMPARE(f.core.grids().allGrid.headerData(int(GridColumn::Need), Qt::Horizontal), QVariant(QStringLiteral("Need")));
    }

    // The call cell takes its mark's colour; an alert call keeps the alert colour.
    void theCallCellTakesTheColourOfItsMark()
    {
        Fixture f;
        Settings &s = f.core.settings();
        s.needColours = {0x000000F1, 0x000000F2, 0x000000F3, 0x000000F4, 0x000000F5};
        f.core.criteria().alertCalls.add(QStringLiteral("DL2XX"));
        f.feedSpots();
        const SpotGrid &all = f.core.grids().allGrid;
        const auto background = [&all](int row, GridColumn column) {
            return all.data(all.index(row, int(column)), Qt::BackgroundRole).value<QColor>();
        };
        const QPalette palette;
        QCOMPARE(background(0, GridColumn::Call), toQColor(0x000000F5, palette));  // DUPE
        QCOMPARE(background(0, GridColumn::Need), toQColor(0x000000F5, palette));
        QCOMPARE(background(2, GridColumn::Call), toQColor(s.alertCallBoxColour, palette)); // BAND, but an alert call
        QCOMPARE(background(2, GridColumn::Need), toQColor(0x000000F2, palette));
        QCOMPARE(background(3, GridColumn::Call), toQColor(0x000000F4, palette));  // UNCNF
        QCOMPARE(background(5, GridColumn::Call), toQColor(0x000000F1, palette));  // NEW
        QCOMPARE(background(5, GridColumn::Comments), toQColor(s.commentsColour, palette));
    }

    void withoutALogNothingIsMarked()
    {
        Fixture f{QByteArray()};
        f.feedSpots();
        for (const QString &row : f.marks(f.core.grids().allGrid))
            QVERIFY2(row.endsWith(u' '), qPrintable(row));
        const SpotGrid &all = f.core.grids().allGrid;
        QCOMPARE(all.data(all.index(5, int(GridColumn::Call)), Qt::BackgroundRole).value<QColor>(),
                 toQColor(f.core.settings().dxCallColour, QPalette()));
    }

    // "Needed" in the combination: live, and again by "Rescan", the spots the log wants.
    void theCombinationCanAskForNeededSpots()
    {
        Fixture f;
        f.core.criteriaEditor().tickNeeded(true);
        f.feedSpots();
        const SpotGrid &combo = f.core.grids().combinationGrid;
        const QStringList needed{"DL2XX BAND", "KH6AA UNCNF", "KH6AA MODE", "W1AW NEW"};
        QCOMPARE(f.marks(combo), needed);
        QCOMPARE(f.core.tabs().hitCounts[size_t(Page::Combo)], 4);
        f.core.criteriaEditor().rescanCombination();
        QCOMPARE(f.marks(combo), needed);
        // With another box ticked, both must hold.
        f.core.criteriaEditor().tickCombination(ComboTick::DxPrefix, true);
        f.core.criteria().dxPrefix = QStringLiteral("KH6");
        f.core.criteriaEditor().rescanCombination();
        QCOMPARE(f.marks(combo), (QStringList{"KH6AA UNCNF", "KH6AA MODE"}));
        f.core.criteriaEditor().clearCombination();
        QVERIFY(!f.core.criteria().combination.needed);
    }

    // A new entity or a new band raises a notification; the other marks do not.
    void aNewEntityOrBandIsNotified()
    {
        Fixture f;
        test::FakeNotifier notifier;
        f.core.notifications().setNotifier(notifier);
        f.core.criteria().lookFor.clear();
        f.feed(spotLine("G0TST", "14025.0", "DL1AB", "") + spotLine("G0TST", "7025.0", "DL2XX", "")
               + spotLine("G0TST", "7150.0", "KH6AA", ""));
        f.clock.now = f.clock.now.addSecs(Notifications::frequentGapSeconds);
        f.feed(spotLine("G0TST", "14025.0", "W1AW", ""));
        QCOMPARE(notifier.summaries(), (QStringList{QStringLiteral("DL2XX \u2013 BAND"), QStringLiteral("W1AW \u2013 NEW")}));
    }

    // A contact logged: every row shows its new mark, and the grids say so to their views.
    void aNewReadOfTheLogRemarksTheRows()
    {
        Fixture f;
        f.feedSpots();
        const SpotGrid &all = f.core.grids().allGrid;
        QSignalSpy repaint(&all, &QAbstractItemModel::dataChanged);
        QSignalSpy loaded(&f.core.logFile(), &LogFile::loaded);
        f.write(QStringLiteral("log.adi"), kLog + "<CALL:4>W1AW <BAND:3>20m <MODE:3>FT8 <QSL_RCVD:1>N <EOR>\n");
        f.core.services().setLog(f.core.settings().adifFile, false);
        QVERIFY(loaded.wait());
        QVERIFY(!repaint.isEmpty());
        // Worked on 20 m in FT8 only: a spot in the CW part of 20 m is a new mode.
        QCOMPARE(f.marks(all).last(), QStringLiteral("W1AW MODE"));
        f.core.services().setLog(QString(), false);
        QCOMPARE(f.marks(all).last(), QStringLiteral("W1AW "));
        QCOMPARE(f.core.logFile().status(), QStringLiteral("No log: no marks"));
    }
};

QTEST_GUILESS_MAIN(TestNeedMarks)
#include "tst_needmarks.moc"
