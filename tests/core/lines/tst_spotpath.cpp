/*
 * Feeds raw cluster lines into a whole program core and checks what comes out: grid rows, page
 * counters, terminal and trace lines, activity lists and the signals for tuning and log checks. A
 * helper builds spots with fixed columns. Each test makes its own fixture and sets options, clock
 * and signal connections before the feed they are meant for, because a line is judged by the state
 * at that moment. The results are read as soon as feed() returns, without waiting.
 */
#include "corefixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kyv;
using test::CoreFixture;
using test::SpotPathFixture;

namespace {
// Columns count from 0: the frequency ends at 23, the call starts at 26, the comment at 39 and the
// time at 70. For G0TST on 14025.0 the start is 12 characters long and is padded to 24 - 7 = 17,
// so the frequency fills 17 to 23. leftJustified() pads but does not cut here, so a spotter or
// comment too long for its field pushes the rest to the right.
QByteArray spot(const char *spotter, const char *freq, const char *call, const char *time, const char *comment = "")
{
    QByteArray line = QByteArray("DX de ") + spotter + ':';
    line = line.leftJustified(24 - int(qstrlen(freq)), ' ') + freq;
    line = line.leftJustified(26, ' ') + call;
    line = line.leftJustified(39, ' ') + comment;
    line = line.leftJustified(70, ' ') + time + 'Z';
    // Two bells and the line end make four characters, which newUtcDayWritesDateRowsEverywhere()
    // chops off to get the text the terminal keeps.
    return line + "\a\a\r\n";
}
} // namespace

// QtTest runs each private slot as a test of its own. A slot ending in _data only fills the table
// for the slot named before that ending, so the two must be renamed together.
class TestSpotPath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every spot has a mode: the skimmer's, else a mode word of the comment, else the band
    // table's (the digital segment's mode, the band's mode below or above its limit).
    void everySpotHasAMode_data()
    {
        // The column types must match those in QFETCH. The byte columns therefore need an explicit
        // QByteArray, while the plain literal in the last place is stored as a QString.
        QTest::addColumn<QByteArray>("spotter");
        QTest::addColumn<QByteArray>("freq");
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<QString>("mode");
        // 14250.0 lies above the 20 m limit, where the band table says USB, so CW can only come
        // from the skimmer's report.
        QTest::newRow("skimmer") << QByteArray("LZ3CB-#") << QByteArray("14250.0") << QByteArray("CW 23 dB 22 WPM CQ") << "CW";
        // The reverse case: the band table gives CW at 14025.0, so SSB shows that the comment
        // wins.
        QTest::newRow("SSB in the comment") << QByteArray("G0TST") << QByteArray("14025.0") << QByteArray("cq SSB up 5") << "SSB";
        QTest::newRow("small letters, a point after") << QByteArray("G0TST") << QByteArray("7010.0") << QByteArray("lsb.") << "LSB";
        // With two mode words in one comment, the first is expected.
        QTest::newRow("FT4 named") << QByteArray("G0TST") << QByteArray("14080.0") << QByteArray("FT4/FT8 -12dB") << "FT4";
        QTest::newRow("PSK31") << QByteArray("G0TST") << QByteArray("14070.0") << QByteArray("psk31 cq") << "PSK31";
        QTest::newRow("DIGITALVOICE") << QByteArray("G0TST") << QByteArray("145500.0") << QByteArray("DIGITALVOICE")
                                      << "DIGITALVOICE";
        QTest::newRow("a word inside another is none") << QByteArray("G0TST") << QByteArray("14025.0")
                                                       << QByteArray("CWOPS member") << "CW";
        QTest::newRow("20 m below its limit") << QByteArray("G0TST") << QByteArray("14025.0") << QByteArray("tnx") << "CW";
        QTest::newRow("20 m above its limit") << QByteArray("G0TST") << QByteArray("14250.0") << QByteArray("tnx") << "USB";
        QTest::newRow("40 m above its limit") << QByteArray("G0TST") << QByteArray("7150.0") << QByteArray("") << "LSB";
        QTest::newRow("20 m digital segment") << QByteArray("G0TST") << QByteArray("14074.5") << QByteArray("") << "FT8";
        // Outside the band table nothing gives a mode, and the cell stays empty instead of getting
        // a default.
        QTest::newRow("off every band") << QByteArray("G0TST") << QByteArray("2400040.0") << QByteArray("") << "";
    }
    void everySpotHasAMode()
    {
        QFETCH(QByteArray, spotter);
        QFETCH(QByteArray, freq);
        QFETCH(QByteArray, comment);
        QFETCH(QString, mode);
        SpotPathFixture f;
        f.feed(spot(spotter.constData(), freq.constData(), "K1ABC", "1200", comment.constData()));
        const SpotGrid &all = f.core.grids().allGrid;
        // The spot is the last row; a date row, if one were written, would stand above it.
        QCOMPARE(all.cell(int(GridColumn::Mode), all.rowCount() - 1), mode);
    }

    // The page column names the one page whose counter may rise: 1 for a spot, 14 for talk, 15 for
    // WWV and WCY, and 0 for a line that shows in the terminal only.
    void linesLandOnTheirPages_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("page");
        QTest::newRow("WWV") << QByteArray("WWV de VE7CC <12>:   SFI=113, A=18, K=2\r\n") << 15;
        QTest::newRow("WCY") << QByteArray("WCY de DK0WCY-1 <17> : K=2 expK=3\r\n") << 15;
        QTest::newRow("talk") << QByteArray("To ALL de DL5ML: to DX0HQ pse lsn for EU\r\n") << 14;
        QTest::newRow("spot") << spot("G0TST", "14025.0", "JA1XYZ", "1038") << 1;
        // The propagation text wins over the spot form, so this line adds no row to allGrid.
        QTest::newRow("spot with WCY in comment") << spot("G0TST", "14025.0", "JA1XYZ", "1038", "WCY de X") << 15;
        QTest::newRow("WWV after another de") << QByteArray("G0TST de DL0TST: WWV de W0MU SFI=70\r\n") << 15;
        // Only the line end follows "de", so a match that wanted another word after it would miss
        // this line.
        QTest::newRow("WCY at the line's very end") << QByteArray("G0TST: see WCY de\r\n") << 15;
        QTest::newRow("propagation names are case-sensitive")
            << spot("G0TST", "14025.0", "JA1XYZ", "1038", "wwv de X") << 1;
        // Neither name is followed by a separate "de": after WWV comes dx, and WCYde lacks the
        // space.
        QTest::newRow("WWV not followed by de") << spot("G0TST", "14025.0", "JA1XYZ", "1038", "WWV dx WCYde") << 1;
        QTest::newRow("lower-case to") << QByteArray("to ALL de X: y\r\n") << 0;
        QTest::newRow("reply") << QByteArray("  1851.4  XE1RCS       1-Mar-2026 0333Z   <XE1TS>\r\n") << 0;
        QTest::newRow("talk to another call") << QByteArray("G0TST de DL0TST: hello\r\n") << 0;
        QTest::newRow("talk to me") << QByteArray("N0CALL de DL0TST: hello\r\n") << 14;
        // It starts like the talk line above, yet it is a node's prompt and not a message, so no
        // counter may rise.
        QTest::newRow("node prompt to me") << QByteArray("N0CALL de NODE-1 15-Dec-2026 1330Z >\r\n") << 0;
        // The whole call has to match: N0CALLX begins with N0CALL but is another station.
        QTest::newRow("my call as a prefix") << QByteArray("N0CALLX de DL0TST: hello\r\n") << 0;
    }
    void linesLandOnTheirPages()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, page);
        CoreFixture f;
        f.core.settings().myCall = QStringLiteral("N0CALL");
        QList<int> forwarded;
        QObject::connect(&f.core.classifier(), &SpotClassifier::hitForwarded, [&](Page p, const Spot &) { forwarded << int(p); });
        f.feed(line);
        QCOMPARE(f.terminal().size(), 1);
        QCOMPARE(f.core.wwvText().lines().size(), page == 15 ? 1 : 0);
        QCOMPARE(f.core.toMeText().lines().size(), page == 14 ? 1 : 0);
        QCOMPARE(f.core.grids().allGrid.rowCount(), page == 1 ? 1 : 0);
        // A page value of 0 matches no p, so for those lines all the counters checked must stay at
        // 0.
        for (int p = 1; p < pageCount; ++p)
            QCOMPARE(f.core.tabs().hitCounts[p], p == page ? 1 : 0);
        // Only spots go to the contest program; a WWV or talk line is no spot.
        if (page == 14 || page == 15)
            QVERIFY(forwarded.isEmpty());
        QCOMPARE(f.core.statusClock().InfoLabel, QStringLiteral("Since last alert: 00:00"));
    }

    // The first spot sets the day; the second comes after the clock has passed midnight. The date
    // rows are written before the second spot is filed, so allGrid holds JA1XYZ at row 0, the date
    // at row 1 and K1ABC at row 2.
    void newUtcDayWritesDateRowsEverywhere()
    {
        SpotPathFixture f;
        f.feed(spot("G0TST", "14025.0", "JA1XYZ", "2359"));
        QCOMPARE(f.core.grids().allGrid.rowCount(), 1); // the first spot writes no date row
        f.clock.now = QDateTime(QDate(2026, 12, 16), QTime(0, 5), Qt::UTC);
        QStringList order;
        // Connected after the first spot, so that order holds only the rows added by the second. A
        // page without a grid gives a null pointer and is passed over.
        for (int page = 1; page < pageCount; ++page) {
            if (SpotGrid *grid = f.core.grids().gridOfPage(Page(page)))
                QObject::connect(grid, &QAbstractItemModel::rowsInserted, [&order, grid] { order << grid->name(); });
        }
        f.feed(spot("DL0TST", "7074.0", "K1ABC", "0005"));
        // The first fifteen names are the date rows, one per grid, with microwaveGrid after the
        // alphabetical ones. The last two are the spot itself, filed in allGrid and
        // digitalModeGrid.
        QCOMPARE(order, (QStringList{"alertCallGrid", "allGrid", "combinationGrid", "digitalModeGrid",
                                     "dxPrefixGrid", "filtered1Grid", "filtered2Grid", "frequencyGrid",
                                     "ignoredSpotterGrid", "lookForGrid", "selfSpotGrid",
                                     "spottedMeGrid", "spotterCallGrid", "spotterPrefixGrid",
                                     "microwaveGrid", "allGrid",
                                     // 7074.0 kHz lies in the FT8 sub-band of 40 m
                                     "digitalModeGrid"}));
        // The date line follows the spot line that turned the day.
        QCOMPARE(f.terminal().mid(1), (QStringList{spot("DL0TST", "7074.0", "K1ABC", "0005").chopped(4), "Date is now 2026-12-16"}));
        for (SpotGrid *grid : f.core.grids().dateRowOrder()) {
            // Of these grids only allGrid took the first spot, so only there is the date row the
            // second one.
            const int dateRow = grid == &f.core.grids().allGrid ? 1 : 0;
            QCOMPARE(grid->cell(4, dateRow), QStringLiteral("Date is now 2026-12-16"));
            QCOMPARE(grid->cell(5, dateRow), QStringLiteral("0005"));
            QCOMPARE(grid->cell(0, dateRow), QString());
        }
        QCOMPARE(f.core.grids().allGrid.cell(3, 2), QStringLiteral("K1ABC"));
        // A date row does not pass for a spot: the last spot is K1ABC, and the counter stands at 2
        // although allGrid has three rows.
        QCOMPARE(f.lastSpot().call(), QStringLiteral("K1ABC"));
        QCOMPARE(f.core.tabs().hitCounts[1], 2);
    }

    // A new day is the clock's UTC date changing between two spots, whatever the spots' times say.
    void dayChangeFollowsTheClock_data()
    {
        QTest::addColumn<QStringList>("clock"); // the clock's UTC time at each spot
        QTest::addColumn<QByteArrayList>("times");
        QTest::addColumn<int>("dateRows");
        QTest::newRow("same hour") << QStringList{"2026-12-15T10:38", "2026-12-15T10:39"}
                                   << QByteArrayList{"1038", "1039"} << 0;
        // The spot's time goes back from 1100 to 1059, which must not look like a new day.
        QTest::newRow("late spot across the hour") << QStringList{"2026-12-15T11:00", "2026-12-15T11:00"}
                                                   << QByteArrayList{"1100", "1059"} << 0;
        QTest::newRow("midnight") << QStringList{"2026-12-15T23:59", "2026-12-16T00:00"}
                                  << QByteArrayList{"2359", "0000"} << 1;
        // The clock has changed its date while the spot still carries 2358, so a date row is due
        // although no spot time has passed midnight.
        QTest::newRow("late spot just after midnight") << QStringList{"2026-12-15T23:59", "2026-12-16T00:01"}
                                                       << QByteArrayList{"2359", "2358"} << 1;
        QTest::newRow("spot times across midnight, clock the same day")
            << QStringList{"2026-12-15T10:38", "2026-12-15T10:39"} << QByteArrayList{"2359", "0000"} << 0;
        // The date jumps from the 15th to the 17th, yet one row is written, not one for each day.
        QTest::newRow("a quiet day between two spots") << QStringList{"2026-12-15T10:38", "2026-12-17T10:38"}
                                                       << QByteArrayList{"1038", "1038"} << 1;
        QTest::newRow("spots without time") << QStringList{"2026-12-15T10:38", "2026-12-15T10:39"}
                                            << QByteArrayList{"1038", ""} << 0;
    }
    void dayChangeFollowsTheClock()
    {
        QFETCH(QStringList, clock);
        QFETCH(QByteArrayList, times);
        QFETCH(int, dateRows);
        SpotPathFixture f;
        // clock is indexed by the position in times, so a data row needs at least as many clock
        // values as times.
        for (qsizetype i = 0; i < times.size(); ++i) {
            f.clock.now = QDateTime::fromString(clock[i], Qt::ISODate);
            // A text without an offset is parsed as local time. setTimeSpec() keeps the digits and
            // relabels them as UTC, so 23:59 stays 23:59; a conversion would shift it by the time
            // zone of the machine.
            f.clock.now.setTimeSpec(Qt::UTC);
            QByteArray line = "DX de G0TST:     14025.0  JA1XYZ";
            // An empty time leaves the line ending right after the call, with no padding.
            if (!times[i].isEmpty())
                line = line.leftJustified(70, ' ') + times[i] + 'Z';
            f.feed(line + "\r\n");
        }
        // For "midnight" this is 2 spots + 1 date row = 3. The 14025.0 spots do not belong in
        // microwaveGrid, so its row count is that of the date rows alone.
        QCOMPARE(f.core.grids().allGrid.rowCount(), int(times.size()) + dateRows);
        QCOMPARE(f.core.grids().microwaveGrid.rowCount(), dateRows);
        QCOMPARE(f.nonEmptyTerminalLines().filter(QStringLiteral("Date is now")).size(), dateRows);
    }

    // Counting is on at the start, so the first toggle turns it off and the second on again. The
    // spot fed in between is not made up for: after two spots the caption says 1.
    void spotCountersMenuSwitchesCounting()
    {
        CoreFixture f;
        f.core.settingsEditor().toggleSpotCounters();
        f.feed(spot("G0TST", "14025.0", "JA1XYZ", "1038"));
        QCOMPARE(f.core.tabs().hitCounts[1], 0);
        QCOMPARE(f.core.tabs().caption(1), QStringLiteral("All"));
        f.core.settingsEditor().toggleSpotCounters();
        f.feed(spot("G0TST", "14025.0", "JA1XYZ", "1038"));
        QCOMPARE(f.core.tabs().caption(1), QStringLiteral("All [1]"));
    }

    // The long spotter puts its colon at column 18, where spot() would have a digit of the
    // frequency, and no number follows. The spot still gets its row, with the cell in column 7
    // empty, but no count, no tuning and no spotter entry. A debug line tells of it, and no prompt
    // is raised.
    void frequencyThatIsNoNumberSkipsTheRestOfItsSpot()
    {
        SpotPathFixture f;
        f.core.settings().debugOn = true;
        f.core.debug().showUdpOut = true;
        int qsy = 0;
        // Either object can ask for tuning, so both signals raise one counter, and a second
        // request for the same spot would show.
        const auto autoQsySeen = [&] { ++qsy; };
        QObject::connect(&f.core.router(), &LineRouter::tuneAsked, autoQsySeen);
        QObject::connect(&f.core.classifier(), &SpotClassifier::tuneAsked, autoQsySeen);
        // Both lines go in with one feed, which shows that the bad line ends only its own
        // handling: the count, the tuning and the spotter entry below belong to G0TST.
        f.feed("DX de VERYLONGSPOT:       X\r\n" + spot("G0TST", "14025.0", "JA1XYZ", "1038"));
        QCOMPARE(f.terminal().size(), 2);
        QCOMPARE(f.core.grids().allGrid.rowCount(), 2);
        QCOMPARE(f.core.grids().allGrid.cell(1, 0), QStringLiteral("VERYLONGSPOT"));
        QCOMPARE(f.core.grids().allGrid.cell(7, 0), QString());
        QCOMPARE(f.core.tabs().hitCounts[1], 1);
        QCOMPARE(qsy, 1);
        QCOMPARE(f.core.dxSpotters().entries(), QStringList{"G0TST"});
        QCOMPARE(f.core.debug().lines().size(), 1);
        QVERIFY(f.core.debug().lines()[0].startsWith(QStringLiteral("Telnet  :  Mtype 6: DX de VERYLONG")));
        QVERIFY(f.prompt.calls.isEmpty());
    }

    // Who spotted does not matter here: the spot of the ignored spotter and the normal one each
    // ask once for tuning and once for a log check, in the order fed. After both options are
    // changed, a third spot must leave the two lists as they were.
    void everySpotTunesAndChecksTheLogByOption()
    {
        SpotPathFixture f;
        QStringList qsy, logChecks;
        const auto autoQsySeen = [&](const QString &frequency) { qsy << frequency; };
        QObject::connect(&f.core.router(), &LineRouter::tuneAsked, autoQsySeen);
        QObject::connect(&f.core.classifier(), &SpotClassifier::tuneAsked, autoQsySeen);
        const auto sendCalltoLogSeen = [&](const QString &call) { logChecks << call; };
        QObject::connect(&f.core.router(), &LineRouter::logCheckAsked, sendCalltoLogSeen);
        QObject::connect(&f.core.classifier(), &SpotClassifier::logCheckAsked, sendCalltoLogSeen);
        f.core.criteria().ignoredSpotter = QStringLiteral("IGNORED");
        f.feed(spot("IGNORED", "7012.5", "DL0TST", "1039") + spot("G0TST", "14025.0", "JA1XYZ", "1040"));
        QCOMPARE(qsy, (QStringList{"7012.5", "14025.0"}));
        QCOMPARE(logChecks, (QStringList{"DL0TST", "JA1XYZ"}));

        f.core.criteria().autotuneoption = 3;
        f.core.settings().autoLogCheck = false;
        f.feed(spot("G0TST", "3525.0", "K1ABC", "1041"));
        QCOMPARE(qsy.size(), 2);
        QCOMPARE(logChecks.size(), 2);
        QCOMPARE(logChecks.last(), QStringLiteral("JA1XYZ"));
    }

    // Auto-QSY by mode (11: the mode below the limit, CW; 12: the one above, SSB) tunes to a spot
    // of that mode, whatever told its mode; voice modes are one family.
    void autoQsyByModeTunes_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QByteArray>("spotter");
        QTest::addColumn<QByteArray>("freq");
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<bool>("tunes");
        QTest::newRow("11, CW by the band table") << 11 << QByteArray("G0TST") << QByteArray("14025.0") << QByteArray("") << true;
        // The band table alone would say USB here; the skimmer's CW decides, so option 11 tunes.
        QTest::newRow("11, a CW skimmer above the limit") << 11 << QByteArray("LZ3CB-#") << QByteArray("14250.0")
                                                         << QByteArray("CW 23 dB 22 WPM CQ") << true;
        QTest::newRow("11, USB") << 11 << QByteArray("G0TST") << QByteArray("14250.0") << QByteArray("") << false;
        QTest::newRow("12, USB by the band table") << 12 << QByteArray("G0TST") << QByteArray("14250.0") << QByteArray("") << true;
        // SSB from the comment counts as voice even at 14025.0, where the band table alone says
        // CW.
        QTest::newRow("12, SSB in the comment") << 12 << QByteArray("G0TST") << QByteArray("14025.0") << QByteArray("SSB") << true;
        QTest::newRow("12, CW") << 12 << QByteArray("G0TST") << QByteArray("14025.0") << QByteArray("") << false;
        // Not being CW is not enough for option 12: a digital mode is no voice mode.
        QTest::newRow("12, FT8") << 12 << QByteArray("G0TST") << QByteArray("14074.5") << QByteArray("") << false;
    }
    void autoQsyByModeTunes()
    {
        QFETCH(int, option);
        QFETCH(QByteArray, spotter);
        QFETCH(QByteArray, freq);
        QFETCH(QByteArray, comment);
        QFETCH(bool, tunes);
        SpotPathFixture f;
        QStringList qsy;
        QObject::connect(&f.core.classifier(), &SpotClassifier::tuneAsked, [&](const QString &frequency) { qsy << frequency; });
        f.core.criteria().autotuneoption = option;
        f.feed(spot(spotter.constData(), freq.constData(), "K1ABC", "1200", comment.constData()));
        // Comparing the whole list catches a second request as well as a missing one. The
        // frequency has to arrive as it stood in the line, so 14025.0 keeps its ".0".
        QCOMPARE(qsy, tunes ? QStringList{QString::fromLatin1(freq)} : QStringList());
    }

    // The spot is counted on its own page and on page 1 but stays out of the list of spotted
    // calls. It still becomes the last spot, with no criteria marked as met.
    void ignoredSpotterGoesToItsPageOnly()
    {
        CoreFixture f;
        QList<int> forwarded;
        QObject::connect(&f.core.classifier(), &SpotClassifier::hitForwarded, [&](Page p, const Spot &) { forwarded << int(p); });
        // With this page chosen, the hit on page 11 is forwarded and the one on page 1 is not.
        f.core.link().setContestFilterTab(int(Page::IgnoreDXSpotter));
        // With no ignored spotter set, a spot without spotter is the ignored one.
        f.feed("DX de:           14025.0  JA1XYZ\r\n");
        QCOMPARE(f.core.grids().ignoredSpotterGrid.rowCount(), 1);
        QCOMPARE(f.core.tabs().hitCounts[11], 1);
        QCOMPARE(f.core.tabs().hitCounts[1], 1);
        QCOMPARE(forwarded, QList<int>{11});
        QVERIFY(f.core.callsSpotted().entries().isEmpty());
        QVERIFY(f.last.spot.has_value());
        QCOMPARE(f.last.met, CriteriaMet{});
    }

    // The line ends after the frequency. Page 1 still counts it, but its spotter does not reach
    // the activity list.
    void spotWithoutCallIsDroppedWhenAsked()
    {
        SpotPathFixture f;
        f.core.criteria().ignoreSpotsWithoutCall = true;
        f.feed("DX de G0TST:     14025.0\r\n");
        QCOMPARE(f.core.tabs().hitCounts[1], 1);
        QVERIFY(f.core.dxSpotters().entries().isEmpty());
    }

    // Calls are compared and sorted without regard to case, and the first spelling stays: JA1XYZ
    // in the third spot finds ja1xyz and adds nothing. A sort by character code would put K1ABC
    // before ja1xyz. The selection follows the newest spot, in the list of calls through rows 0,
    // 1, 0 and 0.
    void activityListsSortAndCountEachCallOnce()
    {
        SpotPathFixture f;
        // The testers check the models' signals against their rows as the spots come in, so they
        // must exist before the first feed.
        QAbstractItemModelTester t1(&f.core.callsSpotted(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(&f.core.dxSpotters(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy selected(&f.core.callsSpotted(), &ActivityList::selectionChanged);
        f.feed(spot("g0tst", "14025.0", "ja1xyz", "1038"));
        f.feed(spot("DL0TST", "7012.5", "K1ABC", "1038"));
        f.feed(spot("G0TST", "3525.0", "JA1XYZ", "1039"));
        f.feed(spot("W1TST", "3525.0", "3B9FR", "1039"));
        QCOMPARE(f.core.callsSpotted().entries(), (QStringList{"3B9FR", "ja1xyz", "K1ABC"}));
        QCOMPARE(f.core.dxSpotters().entries(), (QStringList{"DL0TST", "g0tst", "W1TST"}));
        QCOMPARE(f.core.callsSpotted().countText(), QStringLiteral("3"));
        QVERIFY(f.core.callsSpotted().contains(QStringLiteral("JA1XYZ")));
        QCOMPARE(f.core.callsSpotted().selectedRow(), 0);
        QCOMPARE(f.core.dxSpotters().selectedRow(), 2);
        // One signal for each spot, the last included: the selected row stays 0 there, but 3B9FR
        // has taken the place of ja1xyz.
        QCOMPARE(selected.count(), 4);
    }

    // The trace has to read the label before the incoming line resets it, so it must show 02:10
    // and not 00:00. A plain text line is enough for this; it need not be a spot.
    void timeBetweenAlertsTraceShowsTheLabelsBeforeTheReset()
    {
        CoreFixture f;
        f.core.settings().debugOn = true;
        f.core.debug().showTelnet = f.core.debug().showTelnetCluster = true;
        f.core.switches().timeBetweenAlerts = true;
        f.core.statusClock().clockText = QStringLiteral("UTC: 10:36:00");
        f.core.statusClock().InfoLabel = QStringLiteral("Since last alert: 02:10");
        f.core.statusClock().STR_systemtime = QStringLiteral("UTC: 10:36:00");
        f.feed("hello\r\n");
        QCOMPARE(f.core.debug().lines().last(),
                 QStringLiteral("Telnet  : 10:36:00 Mtype 5: UTC: 10:36:00 Since last alert: 02:10"));
    }

    // "DX freq" traces the band key each spot is tested with, only while debugging is on.
    void dxFreqTraceShowsTheBandKey_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("trace");
        // Inside a band the key is 14 for 14074.0; outside, it is the frequency in MHz, 12345.6 /
        // 1000 = 12.3456.
        QTest::newRow("in a band") << true << "14074.0" << "DX freq string = 14074.0 > 14";
        QTest::newRow("outside every band") << true << "12345.6" << "DX freq string = 12345.6 > 12.3456";
        QTest::newRow("debug off") << false << "14074.0" << QString();
    }
    void dxFreqTraceShowsTheBandKey()
    {
        QFETCH(bool, debug);
        QFETCH(QString, frequency);
        QFETCH(QString, trace);
        SpotPathFixture f;
        f.core.settings().debugOn = debug;
        f.core.debug().showTelnet = f.core.debug().showTelnetCluster = true;
        f.core.switches().showBandKeys = true;
        f.core.switches().lineLengthTrace = false;
        // The width of 8 aligns the frequency to the right, so one of seven characters gets a
        // leading space and ends one column further right than in spot().
        f.feed(QStringLiteral("DX de G0TST:     %1  K1ABC        FT8                            1036Z\r\n")
                   .arg(frequency, 8).toLatin1());
        QStringList bandLines = f.core.debug().lines();
        // Other traces of the same feed can stand in this list, so only those starting with "Band"
        // are compared.
        bandLines.removeIf([](const QString &line) { return !line.startsWith(u"Band"); });
        // In the trace of the test before this one a clock time stands between the two spaces;
        // here it is empty and they meet.
        QCOMPARE(bandLines, trace.isEmpty() ? QStringList() : QStringList{"Band    : " + QString(u' ') + "Mtype 5: " + trace});
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include has to follow
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestSpotPath)
#include "tst_spotpath.moc"
