/*
 * Checks that TabSet turns hits into captions such as "All [25]" and into page switches. The bool
 * given to the constructor is followed afterwards, so a test can flip counting mid-run, and that
 * variable must outlive the TabSet. Signal spies count the announcements that go with a change.
 */
#include "base/tabset.h"

#include <QSignalSpy>
#include <QTest>

using namespace kyv;

class TestTabSet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captionsCarryTheCountOnceCounted()
    {
        bool counting = true;
        TabSet tabs(counting);
        QCOMPARE(tabs.caption(0), QStringLiteral("Terminal"));
        QCOMPARE(tabs.caption(17), QStringLiteral("Micro"));
        QSignalSpy captions(&tabs, &TabSet::captionChanged);
        // One announcement per hit is expected, 25 in total, while the caption holds just the
        // latest total.
        for (int i = 0; i < 25; ++i)
            tabs.countHit(1);
        QCOMPARE(tabs.caption(1), QStringLiteral("All [25]"));
        QCOMPARE(captions.count(), 25);
        QCOMPARE(captions.last().at(0).toInt(), 1);
        tabs.setBaseCaption(1, QStringLiteral("Everything"));
        QCOMPARE(tabs.caption(1), QStringLiteral("Everything [25]"));
        tabs.zeroCount(1);
        QCOMPARE(tabs.caption(1), QStringLiteral("Everything"));
        QCOMPARE(tabs.hitCounts[1], 0);
    }

    void countersOffStillSwitchPages()
    {
        bool counting = false;
        TabSet tabs(counting);
        tabs.autoSwitchTabs = true;
        QSignalSpy captions(&tabs, &TabSet::captionChanged);
        QSignalSpy shown(&tabs, &TabSet::pageShown);
        // With counting off, the hit still moves the shown page to 4 but leaves caption and signal
        // alone.
        tabs.countHit(4);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(tabs.shownPage(), 4);
        QCOMPARE(captions.count(), 0);
        QCOMPARE(tabs.caption(4), QStringLiteral("Filtered-1"));
        // Counts already shown stay when the counters are switched off.
        counting = true;
        // This is the second hit on page 4 but the first one counted, hence [1] and not [2].
        tabs.countHit(4);
        counting = false;
        tabs.countHit(4);
        QCOMPARE(tabs.caption(4), QStringLiteral("Filtered-1 [1]"));
    }

    void resetAllAndOutOfRangePages()
    {
        bool counting = true;
        TabSet tabs(counting);
        for (int p = 1; p <= 17; ++p)
            tabs.countHit(p);
        // Pages 0, 18 and -3 lie outside 1 to 17 and must leave the counts untouched.
        tabs.countHit(0);
        tabs.countHit(18);
        tabs.countHit(-3);
        QCOMPARE(tabs.hitCounts[0], 0);
        QCOMPARE(tabs.hitCounts[18], 0);
        QCOMPARE(tabs.caption(15), QStringLiteral("WWV/WCY [1]"));
        QSignalSpy captions(&tabs, &TabSet::captionChanged);
        tabs.resetAllCounts();
        QCOMPARE(captions.count(), 17);
        for (int p = 1; p <= 17; ++p) {
            QCOMPARE(tabs.hitCounts[p], 0);
            QCOMPARE(tabs.caption(p), TabSet::designCaption(p));
        }
    }
};

QTEST_GUILESS_MAIN(TestTabSet)
#include "tst_tabset.moc"
