/*
 * Checks how CriteriaEditor carries the text of a box into the criteria, the tab and combination
 * captions and a page rebuilt from spots already received. The fixture feeds a small history;
 * textChanged then stores what is typed, and apply rebuilds the page from that history. The tests
 * read the outcome from the core's grids, tabs, marks and settings and from the editor's signals.
 * A spot must be fed before the rebuild that is to find it, but after the criterion it is to hit
 * live.
 */
#include "../lines/corefixture.h"

#include "shippedsounds.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kyv;
using test::spotLine;

namespace {
// Three spots by two spotters: 14025.0 and 14033.0 on 20 m, 7025.0 on 40 m. K1ABCD begins with
// K1ABC, so a test can tell a whole-call match (one row) from a match by the beginning (two rows).
struct Fixture : test::SpotPathFixture
{
    CriteriaEditor &editor = core.criteriaEditor();
    Criteria &c = core.criteria();

    Fixture()
    {
        core.criteria().autotuneoption = -1;
        core.criteria().ignoredSpotter = QStringLiteral("IGNORED");
        feed(spotLine("G0TST", "14025.0", "K1ABC", "CQ") + spotLine("DL0TST", "14033.0", "K1ABCD", "QRP")
             + spotLine("DL0TST", "7025.0", "JA1XYZ", "tnx"));
    }
    int rows(const SpotGrid &grid) const { return grid.rowCount(); }
    int count(Page page) const { return core.tabs().hitCounts[size_t(page)]; }
    QString caption(Page page) const { return core.tabs().tabCaptions[size_t(page)]; }
};
} // namespace

class TestCriteriaEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Typing a call and pressing Enter: the list gains it, page 3 takes it as caption and is rebuilt
    // with the rows whose call is exactly it.
    void alertCallAppliedRebuildsItsPage()
    {
        Fixture f;
        QSignalSpy changed(&f.editor, &CriteriaEditor::changed);
        f.editor.textChanged(CriterionBox::AlertCall, QStringLiteral(" K1ABC "));
        QCOMPARE(f.c.alertCall, QStringLiteral("K1ABC"));
        QCOMPARE(f.caption(Page::AlertCalls), QStringLiteral("K1ABC"));
        QCOMPARE(f.editor.combinationCaption(ComboTick::AlertCall), QStringLiteral("K1ABC"));
        // Applied twice, once with blanks and once without: the list must still hold one K1ABC,
        // which needs the trimming to come before the check for duplicates.
        f.editor.apply(CriterionBox::AlertCall, QStringLiteral(" K1ABC "));
        f.editor.apply(CriterionBox::AlertCall, QStringLiteral("K1ABC"));
        QCOMPARE(f.c.alertCalls.items(), QStringList{"K1ABC"});
        // One row after two applies shows that the page is emptied before it is filled; K1ABCD
        // stays out because the call is compared whole.
        QCOMPARE(f.rows(f.core.grids().alertCallGrid), 1);
        QCOMPARE(f.count(Page::AlertCalls), 1);
        QVERIFY(changed.count() >= 3);
        // New spots of the call land there as well.
        f.feed(spotLine("G0TST", "21025.0", "k1abc", ""));
        QCOMPARE(f.rows(f.core.grids().alertCallGrid), 2);
    }

    void emptyCriteriaTakeTheirDefaultCaptions_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("rows");
        QTest::newRow("DX px") << int(CriterionBox::DxPrefix) << int(Page::DXpx) << "Dx px" << 0;
        QTest::newRow("look for") << int(CriterionBox::LookFor) << int(Page::LookFor) << "Look for" << 0;
        QTest::newRow("spotter px") << int(CriterionBox::SpotterPrefix) << int(Page::Prefix) << "Spotter Px" << 0;
        // An empty text compared whole matches no spot.
        QTest::newRow("spotter call") << int(CriterionBox::SpotterCall) << int(Page::Spotter) << "Spotter Call"
                                      << 0;
        QTest::newRow("ignore") << int(CriterionBox::IgnoredSpotter) << int(Page::IgnoreDXSpotter)
                                << "Ignore DX Spotter" << 0;
        QTest::newRow("frequency") << int(CriterionBox::Frequency) << int(Page::Frequency) << "Frequency"
                                   << 0;
    }

    void emptyCriteriaTakeTheirDefaultCaptions()
    {
        QFETCH(int, box);
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(int, rows);
        Fixture f;
        // Every string begins with an empty one, so a plain comparison by the beginning would
        // bring all three spots. The expected count is 0 for the two prefix boxes as well.
        f.editor.textChanged(CriterionBox(box), QString());
        f.editor.apply(CriterionBox(box), QString());
        QCOMPARE(f.caption(Page(page)), caption);
        QCOMPARE(f.count(Page(page)), rows);
    }

    void historyOffEmptiesTheAppliedPage()
    {
        Fixture f;
        f.editor.textChanged(CriterionBox::DxPrefix, QStringLiteral("K1"));
        f.editor.apply(CriterionBox::DxPrefix, QStringLiteral("K1"));
        QCOMPARE(f.rows(f.core.grids().dxPrefixGrid), 2);
        QCOMPARE(f.editor.combinationCaption(ComboTick::DxPrefix), QStringLiteral("K1"));
        // With the history off, apply still empties the page and its counter but copies nothing
        // back; the two rows seen before make the zero meaningful.
        f.c.historyOnTabChange = false;
        f.editor.apply(CriterionBox::DxPrefix, QStringLiteral("K1"));
        QCOMPARE(f.rows(f.core.grids().dxPrefixGrid), 0);
        QCOMPARE(f.count(Page::DXpx), 0);
        // Emptying the prefix empties the combination box's caption too.
        f.editor.textChanged(CriterionBox::DxPrefix, QString());
        QCOMPARE(f.editor.combinationCaption(ComboTick::DxPrefix), QString());
    }

    void typedFrequencyIsWholeUntilApplied()
    {
        Fixture f;
        // While typing, 14074.5 is watched as 14074. apply then stores the full text and adds it
        // to the list, which must not have picked up the typed 14074.
        f.editor.textChanged(CriterionBox::Frequency, QStringLiteral("14074.5"));
        QCOMPARE(f.c.watchedFrequency, QStringLiteral("14074"));
        f.editor.apply(CriterionBox::Frequency, QStringLiteral("14074.5"));
        QCOMPARE(f.c.watchedFrequency, QStringLiteral("14074.5"));
        QCOMPARE(f.c.frequencyItems, QStringList{"14074.5"});
        QCOMPARE(f.caption(Page::Frequency), QStringLiteral("14074.5"));
    }

    void appliedPageComesToFrontWhenAsked()
    {
        Fixture f;
        f.editor.apply(CriterionBox::SpotterPrefix, QStringLiteral("DL"));
        QCOMPARE(f.core.tabs().shownPage(), 0);
        f.c.showAppliedPage = true;
        f.editor.apply(CriterionBox::SpotterPrefix, QStringLiteral("DL"));
        QCOMPARE(f.core.tabs().shownPage(), int(Page::Prefix));
    }

    // The two watched bands form one pair and the spotter's prefix and call another: the last box
    // ticked stays and its partner is cleared.
    void combinationPairsExcludeEachOther()
    {
        Fixture f;
        f.editor.tickCombination(ComboTick::WatchedBand1, true);
        f.editor.tickCombination(ComboTick::WatchedBand2, true);
        QVERIFY(!f.c.combination.filtered1);
        QVERIFY(f.c.combination.filtered2);
        f.editor.tickCombination(ComboTick::SpotterPrefix, true);
        f.editor.tickCombination(ComboTick::SpotterCall, true);
        QVERIFY(f.c.combination.spotterCall);
        QVERIFY(!f.c.combination.spotterPrefix);
        f.editor.tickCombination(ComboTick::AlertCall, true);
        QVERIFY(f.c.combination.spotterCall && f.c.combination.filtered2);
    }

    // A hit colours the box; pointing at it or opening its page sets it back.
    void boxColoursAreAcknowledged()
    {
        Fixture f;
        f.core.settings().ignoredSpotterColour = clRed;
        f.core.settings().frequencyColour = clLime;
        f.editor.textChanged(CriterionBox::Frequency, QStringLiteral("7025"));
        f.feed(spotLine("IGNORED", "7025.0", "K1ABC", ""));
        f.feed(spotLine("G0TST", "7025.0", "K1ABC", ""));
        QCOMPARE(f.core.marks().colour(CriterionBox::IgnoredSpotter), clRed);
        QCOMPARE(f.core.marks().colour(CriterionBox::Frequency), clLime);
        QSignalSpy tabList(&f.editor, &CriteriaEditor::tabListChanged);
        f.editor.tabClicked(Page::IgnoreDXSpotter);
        f.editor.tabClicked(Page::Frequency);
        QCOMPARE(f.core.marks().colour(CriterionBox::IgnoredSpotter), clWindow);
        // Opening the Frequency page leaves its box coloured, and only the pointer sets it back
        // below; the ignored spotter's box is already reset by opening its page.
        QCOMPARE(f.core.marks().colour(CriterionBox::Frequency), clLime);
        QCOMPARE(tabList.count(), 2);
        f.editor.pointerEntered(CriterionBox::Frequency);
        QCOMPARE(f.core.marks().colour(CriterionBox::Frequency), clWindow);
    }

    void deleteCallWithoutSelectionOnlyEmptiesTheBox()
    {
        Fixture f;
        // The list is not kept in the order given here: index 0 further down removes 3B9FR, which
        // was passed second. The index given to deleteCall therefore counts in the list's own
        // order.
        f.c.alertCalls.setItems({QStringLiteral("K1ABC"), QStringLiteral("3B9FR")});
        QSignalSpy shown(&f.editor, &CriteriaEditor::boxTextSet);
        // -1 stands for no selected entry: the list keeps both calls, but the box is still told
        // its new text through boxTextSet.
        f.editor.deleteCall(-1);
        QCOMPARE(f.c.alertCalls.items().size(), 2);
        QCOMPARE(shown.count(), 1);
        f.editor.deleteCall(0);
        QCOMPARE(f.c.alertCalls.items(), QStringList{"K1ABC"});
        QVERIFY(!f.c.alertCalls.contains(u"3b9fr"));
    }

    void bandChoiceRebuildsItsPage()
    {
        Fixture f;
        QSignalSpy tabList(&f.editor, &CriteriaEditor::tabListChanged);
        // The first argument picks watched band 1 or 2, the second is a position in the band list.
        // Position 9 gives "20M" with the key 14, the band in whole MHz.
        f.editor.selectBand(1, 9); // "20M"
        QCOMPARE(f.c.watchedBand1Key, 14);
        QCOMPARE(f.caption(Page::Filtered1), QStringLiteral("20M"));
        QCOMPARE(f.editor.combinationCaption(ComboTick::WatchedBand1), QStringLiteral("20M"));
        QCOMPARE(f.core.settings().soundFiles[43], f.core.settings().soundFiles[37]);
        QCOMPARE(f.rows(f.core.grids().filtered1Grid), 2);
        f.editor.selectBand(1, 9);
        // A second choice adds the two 20 m spots again, 2 + 2 = 4. Once filtered1Clear is set,
        // the page is emptied first and is back at 2.
        QCOMPARE(f.rows(f.core.grids().filtered1Grid), 4);
        f.c.filtered1Clear = true;
        f.editor.selectBand(1, 9);
        QCOMPARE(f.rows(f.core.grids().filtered1Grid), 2);
        QCOMPARE(tabList.count(), 3);
        // Live spots of the band land there too.
        f.feed(spotLine("G0TST", "14010.0", "W1AW", ""));
        QCOMPARE(f.rows(f.core.grids().filtered1Grid), 3);
    }

    // The band's sound file is looked for in the program's folder; a missing one is said and the
    // band is watched all the same.
    void missingBandSoundIsSaid_data()
    {
        QTest::addColumn<bool>("shipped");
        QTest::newRow("sounds shipped") << true;
        QTest::newRow("no sounds folder") << false;
    }
    void missingBandSoundIsSaid()
    {
        QFETCH(bool, shipped);
        QTemporaryDir dir;
        QVERIFY(!shipped || test::linkSounds(dir.path()));
        test::FakeClock clock;
        test::FakePrompt prompt;
        // Built by hand because the program's folder is a constructor argument. dir is declared
        // first, so the folder outlives the core.
        ClusterCore core{prompt, clock, dir.path()};
        core.criteriaEditor().selectBand(2, 1); // "2M"
        QCOMPARE(core.criteria().watchedBand2Key, 144);
        QCOMPARE(core.tabs().tabCaptions[size_t(Page::Filtered2)], QStringLiteral("2M"));
        // Checked for both data rows: the name is stored whether or not the file exists. It keeps
        // its backslash, and the shipped row shows that the file is found all the same.
        QCOMPARE(core.settings().soundFiles[44], QStringLiteral("sounds\\2M.mp3"));
        if (shipped) {
            QVERIFY(prompt.errors.isEmpty());
            return;
        }
        QCOMPARE(prompt.errors.size(), 1);
        QCOMPARE(prompt.errors[0].Question, QStringLiteral("KYV Cluster error"));
        QCOMPARE(prompt.errors[0].prompt, QStringLiteral("sounds\\2M.mp3 not found!"));
        QVERIFY(!prompt.errors[0].FEnable);
    }

    void widthBelowZeroIsZero()
    {
        Fixture f;
        QSignalSpy changed(&f.editor, &CriteriaEditor::changed);
        f.editor.setFreqbandwidth(12);
        QCOMPARE(f.c.frequencyWidth, 12);
        f.editor.setFreqbandwidth(-3);
        // -3 is raised to 0 rather than refused, and the change is signalled like any other.
        QCOMPARE(f.c.frequencyWidth, 0);
        QCOMPARE(changed.count(), 2);
    }

    void gridCellCopiedIntoACriterion()
    {
        Fixture f;
        QSignalSpy shown(&f.editor, &CriteriaEditor::boxTextSet);
        f.editor.copyToSpotterCall(QStringLiteral("DL0"));
        QCOMPARE(f.c.spotterCall, QStringLiteral("DL0"));
        QCOMPARE(f.rows(f.core.grids().spotterCallGrid), 2); // by the beginning of the cell
        // Counted before the copy, because live spots may already have landed there. QRP is the
        // comment of a fed spot, so a re-scan would have something to find.
        const int lookForRows = f.rows(f.core.grids().lookForGrid);
        f.editor.copyToLookFor(QStringLiteral("QRP"));
        QCOMPARE(f.c.lookFor, QStringLiteral("QRP"));
        QCOMPARE(f.rows(f.core.grids().lookForGrid), lookForRows); // no re-scan
        f.editor.ignoreSpotter(QString());
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.at(0).at(1).toString(), QStringLiteral("DL0"));
    }
};

QTEST_MAIN(TestCriteriaEditor)
#include "tst_criteriaeditor.moc"
