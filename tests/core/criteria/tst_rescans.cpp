/*
 * Checks that pages rebuilt from the spots held in "All" get the right rows and that nothing meant
 * for live spots happens again. The fixture feeds five spots, then listens to the signals that ask
 * for tuning, sounds, log checks and the like. A test sets its criteria, calls a Rescans method
 * and compares the rows of the page, often with the hit counter of its tab. Rows are expected in
 * the order they were fed, so moving a spot in the fixture changes the expected lists.
 */
#include "../lines/corefixture.h"

#include <QTest>

using namespace kyv;
using test::SpotPathFixture;
using test::spotLine;

namespace {

// A history in "All" and a record of every live-only action, which a re-scan must never take.
struct Fixture : SpotPathFixture
{
    QStringList live;

    Fixture()
    {
        core.settings().autoLogCheck = false;
        core.criteria().autotuneoption = -1;
        core.criteria().ignoredSpotter = QStringLiteral("IGNORED");
        // The spots cover the borders the tests need: K1ABCD begins with K1ABC, "tnx CQ" holds CQ
        // but does not start with it, and one K1ABC is reported by the ignored spotter, whose row
        // is still kept in "All".
        feed(spotLine("G0TST", "14025.0", "K1ABC", "CQ up 2") + spotLine("DL0TST", "14074.9", "JA1XYZ", "tnx CQ")
             + spotLine("IGNORED", "14070.0", "K1ABC", "CQ") + spotLine("DL0TST", "7074.0", "K1ABC", "FT8")
             + spotLine("G0TST", "14033.0", "K1ABCD", "QRP"));
        // Connected after the feed, so the actions the live spots themselves cause are not
        // recorded and the list starts out empty.
        const auto autoQsySeen = [this] { live << QStringLiteral("radio"); };
        QObject::connect(&core.router(), &LineRouter::tuneAsked, autoQsySeen);
        QObject::connect(&core.classifier(), &SpotClassifier::tuneAsked, autoQsySeen);
        QObject::connect(&core.classifier(), &SpotClassifier::hitForwarded, [this](Page, const Spot &) { live << QStringLiteral("forward"); });
        const auto sendCalltoLogSeen = [this] { live << QStringLiteral("log"); };
        QObject::connect(&core.router(), &LineRouter::logCheckAsked, sendCalltoLogSeen);
        QObject::connect(&core.classifier(), &SpotClassifier::logCheckAsked, sendCalltoLogSeen);
        QObject::connect(&core.classifier(), &SpotClassifier::commentSeen, [this](const QString &, const QString &, const QString &) { live << "comment"; });
        const auto playsoundSeen = [this](Sound) { live << QStringLiteral("sound"); };
        QObject::connect(&core.classifier(), &SpotClassifier::soundAsked, playsoundSeen);
        QObject::connect(&core.intake(), &LineIntake::soundAsked, playsoundSeen);
    }

    // The page's rows as "spotter call".
    QStringList rows(const SpotGrid &grid) const
    {
        QStringList out;
        for (int r = 0; r < grid.rowCount(); ++r)
            out << grid.cell(int(GridColumn::WhoHeardIt), r) + u' ' + grid.cell(int(GridColumn::Call), r);
        return out;
    }
};

} // namespace

class TestRescans : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void extractRebuildsFromAll_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QStringList>("rows");
        // Three rows of "All" have the call K1ABC; the one by IGNORED is dropped and K1ABCD fails
        // the whole comparison, which leaves two.
        QTest::newRow("whole call, the ignored spotter's row left out")
            << int(GridColumn::Call) << "K1ABC" << true << QStringList{"G0TST K1ABC", "DL0TST K1ABC"};
        QTest::newRow("call beginning") << int(GridColumn::Call) << "K1ABC" << false
                                        << QStringList{"G0TST K1ABC", "DL0TST K1ABC", "G0TST K1ABCD"};
        // "CQ up 2" is the one row left: "tnx CQ" does not begin with CQ, and the bare "CQ" is
        // from the ignored spotter.
        QTest::newRow("comment beginning, case kept")
            << int(GridColumn::Comments) << "CQ" << false << QStringList{"G0TST K1ABC"};
        QTest::newRow("empty beginning matches nothing") << int(GridColumn::Comments) << "" << false << QStringList{};
        QTest::newRow("whole spotter") << int(GridColumn::WhoHeardIt) << "DL0TST" << true
                                       << QStringList{"DL0TST JA1XYZ", "DL0TST K1ABC"};
    }

    void extractRebuildsFromAll()
    {
        QFETCH(int, column);
        QFETCH(QString, element);
        QFETCH(bool, whole);
        QFETCH(QStringList, rows);
        Fixture f;
        // The look-for page is the target for every data row: what is matched depends on the
        // column passed, not on the page's own criterion.
        SpotGrid &page = f.core.grids().lookForGrid;
        f.core.rescans().rebuildPage(page, Page::LookFor, GridColumn(column), element, whole);
        QCOMPARE(f.rows(page), rows);
        QCOMPARE(f.core.tabs().hitCounts[size_t(Page::LookFor)], rows.size());
        // Applied again, the page is rebuilt, not doubled.
        f.core.rescans().rebuildPage(page, Page::LookFor, GridColumn(column), element, whole);
        QCOMPARE(f.rows(page), rows);
        QCOMPARE(f.core.tabs().hitCounts[size_t(Page::LookFor)], rows.size());
        QVERIFY(f.live.isEmpty());
    }

    void ignorePageTakesTheIgnoredSpottersRows()
    {
        Fixture f;
        // The row that the look-for page drops is the one wanted here, so the page passed decides
        // whether the ignored spotter's spots are taken.
        f.core.rescans().rebuildPage(f.core.grids().ignoredSpotterGrid, Page::IgnoreDXSpotter,
                                    GridColumn::WhoHeardIt, QStringLiteral("IGNORED"), true);
        QCOMPARE(f.rows(f.core.grids().ignoredSpotterGrid), QStringList{"IGNORED K1ABC"});
    }

    void historyOffEmptiesThePage()
    {
        Fixture f;
        SpotGrid &page = f.core.grids().dxPrefixGrid;
        f.core.rescans().rebuildPage(page, Page::DXpx, GridColumn::Call, QStringLiteral("K1"), false);
        QVERIFY(!f.rows(page).isEmpty());
        f.core.criteria().historyOnTabChange = false;
        f.core.rescans().rebuildPage(page, Page::DXpx, GridColumn::Call, QStringLiteral("K1"), false);
        QVERIFY(f.rows(page).isEmpty());
        QCOMPARE(f.core.tabs().hitCounts[size_t(Page::DXpx)], 0);
    }

    // The re-scan reads the whole frequency cell, so 14074.9 is no longer within 14074 - 5 .. 14074
    // as it was live, when read to the typed precision.
    void frequencyRescanReadsTheWholeCell()
    {
        Fixture f;
        f.core.criteria().watchedFrequency = QStringLiteral("14074");
        f.core.rescans().reloadfrequencytab();
        // 14074.9 lies above 14074, and 14070.0 is within the range but comes from the ignored
        // spotter, so no row is left.
        QCOMPARE(f.rows(f.core.grids().frequencyGrid), QStringList{});
        f.core.criteria().watchedFrequency = QStringLiteral("14030");
        f.core.rescans().reloadfrequencytab();
        // 14030 - 5 = 14025, and the lower end counts, so 14025.0 is in; 14033.0 lies above 14030
        // and stays out.
        QCOMPARE(f.rows(f.core.grids().frequencyGrid), QStringList{"G0TST K1ABC"});
    }

    // By the band table only, and without changing the mode the live tuning options read.
    void digitalRescanKeepsTheCurrentMode()
    {
        Fixture f;
        f.core.bands().currentMode = QStringLiteral("CW");
        f.core.rescans().reloaddigitalmodetab();
        // 14074.9 and 7074.0 are taken by frequency, even though the comment "tnx CQ" names no
        // mode.
        QCOMPARE(f.rows(f.core.grids().digitalModeGrid), (QStringList{"DL0TST JA1XYZ", "DL0TST K1ABC"}));
        QCOMPARE(f.core.bands().currentMode, QStringLiteral("CW"));
    }

    void bandPageAppendsUnlessCleared()
    {
        Fixture f;
        SpotGrid &page = f.core.grids().filtered1Grid;
        const auto choose20m = [&](bool reset, bool clear) {
            f.core.rescans().reloadBandPage(page, Page::Filtered1, reset, clear, QStringLiteral("14"));
        };
        choose20m(false, false);
        // Four of the five spots are on 20 m; the ignored spotter's 14070.0 is left out, giving 3.
        // The same choice without clearing adds them again, 3 + 3 = 6, and the counter has to
        // follow the doubled rows.
        QCOMPARE(f.rows(page).size(), 3);
        choose20m(false, false);
        QCOMPARE(f.rows(page).size(), 6);
        QCOMPARE(f.core.tabs().hitCounts[size_t(Page::Filtered1)], 6);
        choose20m(true, true);
        QCOMPARE(f.rows(page).size(), 3);
        QCOMPARE(f.core.tabs().hitCounts[size_t(Page::Filtered1)], 3);
        QCOMPARE(f.core.tabs().shownPage(), int(Page::Filtered1));
    }

    // A rebuilt page keeps its rows' times, for the ages and for leaving by age, and the next
    // repeat merges into the row it copied.
    void rebuiltRowsKeepTheirTimesAndRepeats()
    {
        Fixture f;
        f.core.settings().mergeRepeats = true;
        f.feed(spotLine("A-#", "14025.5", "K9XYZ", "CW 10 dB 20 WPM CQ"));
        Grids &grids = f.core.grids();
        SpotGrid &page = grids.lookForGrid;
        f.core.rescans().rebuildPage(page, Page::LookFor, GridColumn::Call, QStringLiteral("K9XYZ"), true);
        QCOMPARE(f.rows(page), QStringList{"A-# K9XYZ"});
        // K9XYZ was fed last and matches no earlier call, so it is the last row of "All".
        const int inAll = grids.allGrid.rowCount() - 1;
        // A time of 0 in both grids would let the next comparison pass without a time having been
        // copied.
        QVERIFY(grids.allGrid.heardAt(inAll) != 0);
        QCOMPARE(page.heardAt(0), grids.allGrid.heardAt(inAll));

        // Another spotter reports the same call 0.1 kHz lower and 60 after the copied row's time.
        // Added straight to the page, it tests the merge there without going through the live
        // path.
        const Spot again(SpotFields{QStringLiteral("B-#"), QStringLiteral("14025.4"), QStringLiteral("K9XYZ"),
                                    QStringLiteral("CW 12 dB 20 WPM CQ"), QStringLiteral("1200"), QString()},
                         f.core.bands(), page.heardAt(0) + 60);
        // addSpot returns false when the spot went into an existing row, so the row count stays 1.
        QVERIFY(!grids.addSpot(page, grids.spotRow(again), again));
        QCOMPARE(page.rowCount(), 1);
        QCOMPARE(page.cell(int(GridColumn::Spotters), 0), QStringLiteral("\u00D72"));
        QCOMPARE(page.cell(int(GridColumn::SNR), 0), QStringLiteral("12"));
    }

    void combinationRescan_data()
    {
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QStringList>("rows");
        // No ticked box means no condition, and that gives an empty page, not a copy of "All".
        QTest::newRow("nothing ticked") << QStringList{} << QStringList{};
        // The single current alert call, the ignored spotter's row included.
        QTest::newRow("alert call") << QStringList{"alert"}
                                    << QStringList{"G0TST K1ABC", "IGNORED K1ABC", "DL0TST K1ABC"};
        // Both boxes must hold: DL0TST's K1ABC has the comment FT8 and drops out, while JA1XYZ has
        // CQ but is not the alert call.
        QTest::newRow("alert call and look-for in the comment, case kept")
            << QStringList{"alert", "lookfor"} << QStringList{"G0TST K1ABC", "IGNORED K1ABC"};
        QTest::newRow("spotter prefix and digital mode") << QStringList{"spotterpx", "digital"}
                                                         << QStringList{"DL0TST JA1XYZ", "DL0TST K1ABC"};
    }

    void combinationRescan()
    {
        QFETCH(QStringList, ticks);
        QFETCH(QStringList, rows);
        Fixture f;
        Criteria &c = f.core.criteria();
        // The three texts are set for every data row and just the ticks differ, so a filled
        // criterion without its tick must have no effect.
        c.alertCall = QStringLiteral("K1ABC");
        c.lookFor = QStringLiteral("CQ");
        c.spotterPrefix = QStringLiteral("DL");
        c.combination.alertCall = ticks.contains("alert");
        c.combination.lookFor = ticks.contains("lookfor");
        c.combination.spotterPrefix = ticks.contains("spotterpx");
        c.combination.digitalMode = ticks.contains("digital");
        c.historyOnTabChange = false; // the combination re-scan reads the history regardless
        f.core.rescans().rescanCombination();
        QCOMPARE(f.rows(f.core.grids().combinationGrid), rows);
        QCOMPARE(f.core.tabs().hitCounts[size_t(Page::Combo)], rows.size());
        QVERIFY(f.live.isEmpty());
    }
};

QTEST_MAIN(TestRescans)
#include "tst_rescans.moc"
