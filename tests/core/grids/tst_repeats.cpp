#include "../lines/nodelines.h"
#include "../lines/spotpathparts.h"
#include "gridparts.h"
#include "spot/currentspot.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kyv;

namespace {

constexpr quint32 start = 1'800'000'000;

// One spot of a case: "call khz spotter seconds [comment...]".
struct Heard
{
    QString call;
    QString khz;
    QString spotter;
    quint32 at;
    QString comment;
};

Heard heard(const QString &text)
{
    const QStringList w = text.split(u' ');
    return {w[0], w[1], w[2], start + w[3].toUInt(), w.mid(4).join(u' ')};
}

struct Fixture : test::GridParts
{
    SpotGrid &all = grids.StringGridall;
    // The tester checks the whole model at each change: the long runs go without it.
    std::unique_ptr<QAbstractItemModelTester> tester;
    explicit Fixture(bool tested = true)
    {
        if (tested)
            tester = std::make_unique<QAbstractItemModelTester>(&all, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    bool add(const Heard &h, SpotGrid *grid = nullptr, quint32 flags = 0)
    {
        const CurrentSpot spot{h.spotter, h.khz, h.call, h.comment, QStringLiteral("1200"), QString()};
        const SpotRow row = grids.spotRow(spot);
        SpotFacts facts = grids.factsOf(spot, row, h.at);
        facts.flags = flags;
        return grids.addSpot(grid ? *grid : all, row, facts);
    }
    // "call khz spotters snr" of each row, oldest first.
    QStringList rows() const
    {
        QStringList out;
        for (int r = 1; r < all.rowCount() - 1; ++r) {
            out << QStringList{all.cell(int(GridColumn::Call), r), all.cell(int(GridColumn::Frequency), r),
                               all.cell(int(GridColumn::Spotters), r), all.cell(int(GridColumn::SNR), r)}
                       .join(u' ')
                       .trimmed();
        }
        return out;
    }
};

} // namespace

class TestRepeats : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void repeatsMergeAndMovesStayApart_data()
    {
        QTest::addColumn<QStringList>("spots");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<bool>>("fresh");

        const QString x = QString(QChar(0x00D7));
        QTest::newRow("skimmers within seconds")
            << QStringList{"K1ABC 14025.0 A-# 0 CW 10 dB 20 WPM CQ", "K1ABC 14025.1 B-# 2 CW 24 dB 20 WPM CQ",
                           "K1ABC 14024.9 C-# 5 CW 12 dB 20 WPM CQ"}
            << QStringList{"K1ABC 14024.9 " + x + "3 24"} << QList<bool>{true, false, false};
        QTest::newRow("one skimmer twice is one spotter")
            << QStringList{"K1ABC 14025.0 A-# 0", "K1ABC 14025.0 A-# 60"} << QStringList{"K1ABC 14025.0 " + x + "1"}
            << QList<bool>{true, false};
        QTest::newRow("1 kHz off merges")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14026.0 B 1"} << QStringList{"K1ABC 14026.0 " + x + "2"}
            << QList<bool>{true, false};
        QTest::newRow("beyond 1 kHz is a move")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14026.2 B 1"}
            << QStringList{"K1ABC 14025.0 " + x + "1", "K1ABC 14026.2 " + x + "1"} << QList<bool>{true, true};
        QTest::newRow("voice within 3 kHz merges")
            << QStringList{"K1ABC 14250.0 A 0", "K1ABC 14253.0 B 1"} << QStringList{"K1ABC 14253.0 " + x + "2"}
            << QList<bool>{true, false};
        QTest::newRow("voice beyond 3 kHz is a move")
            << QStringList{"K1ABC 14250.0 A 0", "K1ABC 14253.5 B 1"}
            << QStringList{"K1ABC 14250.0 " + x + "1", "K1ABC 14253.5 " + x + "1"} << QList<bool>{true, true};
        QTest::newRow("another band")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 7025.0 A 1"}
            << QStringList{"K1ABC 14025.0 " + x + "1", "K1ABC 7025.0 " + x + "1"} << QList<bool>{true, true};
        QTest::newRow("heard again at the end of the window")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14025.0 B 600"} << QStringList{"K1ABC 14025.0 " + x + "2"}
            << QList<bool>{true, false};
        QTest::newRow("heard again after the window")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14025.0 B 601"}
            << QStringList{"K1ABC 14025.0 " + x + "1", "K1ABC 14025.0 " + x + "1"} << QList<bool>{true, true};
        QTest::newRow("the window counts from the last repeat")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14025.0 B 500", "K1ABC 14025.0 C 1000"}
            << QStringList{"K1ABC 14025.0 " + x + "3"} << QList<bool>{true, false, false};
        QTest::newRow("a repeat moves to the newest end")
            << QStringList{"K1ABC 14025.0 A 0", "DL1XYZ 7010.0 A 1", "K1ABC 14025.0 B 2"}
            << QStringList{"DL1XYZ 7010.0 " + x + "1", "K1ABC 14025.0 " + x + "2"} << QList<bool>{true, true, false};
        QTest::newRow("a move leaves the old row, repeats join the new one")
            << QStringList{"K1ABC 14025.0 A 0", "K1ABC 14030.0 B 10", "K1ABC 14030.1 C 20"}
            << QStringList{"K1ABC 14025.0 " + x + "1", "K1ABC 14030.1 " + x + "2"} << QList<bool>{true, true, false};
    }
    void repeatsMergeAndMovesStayApart()
    {
        QFETCH(QStringList, spots);
        QFETCH(QStringList, rows);
        QFETCH(QList<bool>, fresh);
        Fixture f;
        QList<bool> added;
        for (const QString &s : spots)
            added << f.add(heard(s));
        QCOMPARE(f.rows(), rows);
        QCOMPARE(added, fresh);
    }

    void mergingOffKeepsEverySpot()
    {
        Fixture f;
        f.settings.mergeRepeats = false;
        QVERIFY(f.add(heard("K1ABC 14025.0 A 0")));
        QVERIFY(f.add(heard("K1ABC 14025.0 B 1")));
        QCOMPARE(f.rows(), (QStringList{"K1ABC 14025.0", "K1ABC 14025.0"}));
    }

    // A filled-in spot never doubles a row that is there, and never moves it.
    void filledInSpotsJoinNoRowTwice()
    {
        Fixture f;
        f.all.setNow(start + 100);
        QVERIFY(f.add(heard("K1ABC 14025.0 A 90")));
        QVERIFY(f.add(heard("DL1XYZ 7010.0 A 95")));
        QVERIFY(!f.add(heard("K1ABC 14025.0 A 30"), nullptr, SpotFacts::Backfilled));
        QVERIFY(f.add(heard("JA1XX 21025.0 B 40"), nullptr, SpotFacts::Backfilled));
        QCOMPARE(f.all.rowCount(), 5);
        QCOMPARE(f.all.cell(int(GridColumn::Call), 1), QStringLiteral("K1ABC"));
        QCOMPARE(f.all.flagsAt(3), quint32(SpotFacts::Backfilled));
        // Shown dimmer than a live row.
        QVERIFY(f.all.data(f.all.index(3, 3), Qt::ForegroundRole) != f.all.data(f.all.index(1, 3), Qt::ForegroundRole));
        // Older than the rows kept: not taken at all.
        f.settings.keepHours = 1;
        f.all.setNow(start + 4000);
        QVERIFY(!f.add(heard("W1AW 14030.0 B 300"), nullptr, SpotFacts::Backfilled));
        QCOMPARE(f.all.rowCount(), 5);
    }

    void oldRowsLeaveFromTheOldEnd()
    {
        Fixture f;
        f.settings.keepRows = 100;
        f.settings.keepHours = 1;
        QSignalSpy removed(&f.all, &QAbstractItemModel::rowsRemoved);
        for (int i = 0; i < 250; ++i)
            f.add(heard(QStringLiteral("C%1 14025.0 A %2").arg(i).arg(i)));
        QCOMPARE(f.all.rowCount(), 102);
        QCOMPARE(f.all.cell(int(GridColumn::Call), 1), QStringLiteral("C150"));
        QCOMPARE(f.all.cell(int(GridColumn::Call), 100), QStringLiteral("C249"));
        // An hour later the rows heard before then go, the newest stays.
        f.add(heard(QStringLiteral("LATE 14025.0 A %1").arg(249 + 3600)));
        QCOMPARE(f.all.rowCount(), 2 + 2);
        QCOMPARE(f.all.cell(int(GridColumn::Call), 1), QStringLiteral("C249"));
        QVERIFY(removed.count() >= 150);
    }

    // A page no spot reaches any more still lets its old rows go, on the clock's minute.
    void quietPagesLetOldRowsGoOnTheClock()
    {
        Fixture f;
        f.settings.keepHours = 1;
        SpotGrid &quiet = f.grids.StringGriddxpx;
        QAbstractItemModelTester tester(&quiet, QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.add(heard("W1AW 14025.0 A 0"), &quiet);
        f.add(heard("K1ABC 7010.0 A 1000"), &quiet);
        f.grids.setNow(start + 3599);
        QCOMPARE(quiet.rowCount(), 2 + 2);
        f.grids.setNow(start + 3660);
        QCOMPARE(quiet.rowCount(), 2 + 1);
        QCOMPARE(quiet.cell(int(GridColumn::Call), 1), QStringLiteral("K1ABC"));
        // "Keep hours" 0 keeps rows by their number only.
        f.settings.keepHours = 0;
        f.grids.setNow(start + 9000);
        QCOMPARE(quiet.rowCount(), 2 + 1);
    }

    // Rows that keep merging and leaving: the places of the rows are packed again and again,
    // and the repeats still find their rows.
    void repeatsFindTheirRowsThroughManyPackings()
    {
        Fixture f(false);
        f.settings.keepRows = 300;
        quint32 t = 0;
        for (int round = 0; round < 40; ++round) {
            for (int c = 0; c < 200; ++c)
                f.add(heard(QStringLiteral("C%1 14025.0 S%2 %3").arg(c).arg(round).arg(++t / 50)));
        }
        QCOMPARE(f.all.rowCount(), 2 + 200);
        QStringList calls;
        for (int r = 1; r <= 200; ++r) {
            calls << f.all.cell(int(GridColumn::Call), r);
            QCOMPARE(f.all.cell(int(GridColumn::Spotters), r), QString(QChar(0x00D7)) + QStringLiteral("40"));
        }
        QCOMPARE(calls.first(), QStringLiteral("C0"));
        QCOMPARE(calls.last(), QStringLiteral("C199"));
    }

    // Every spot counts on its pages; the sound, the tuning, the log check and the forward go
    // once for a merged row.
    void aRepeatCountsButActsOnce_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("acts");
        QTest::newRow("merged") << true << 1 << 1;
        QTest::newRow("kept apart") << false << 3 << 3;
    }
    void aRepeatCountsButActsOnce()
    {
        QFETCH(bool, merge);
        QFETCH(int, rows);
        QFETCH(int, acts);
        test::SpotPathParts p;
        p.settings.mergeRepeats = merge;
        p.criteria.alertCalls.setItems({QStringLiteral("K1ABC")});
        p.settings.flagsoundalertcallseen = true;
        p.settings.flagautologcheck = true;
        p.criteria.autotuneoption = 2;
        p.classifier.followPage(int(Page::AlertCalls));
        QSignalSpy sounds(&p.classifier, &SpotClassifier::soundAsked);
        QSignalSpy tunes(&p.classifier, &SpotClassifier::tuneAsked);
        QSignalSpy checks(&p.router, &LineRouter::logCheckAsked);
        QSignalSpy forwards(&p.classifier, &SpotClassifier::hitForwarded);
        for (const char *skimmer : {"A-#", "B-#", "C-#"})
            p.feed(test::spotLine(QString::fromLatin1(skimmer), "14025.0", "K1ABC", "CW 10 dB 20 WPM CQ"));
        QCOMPARE(p.tabs.tabhitcount[size_t(Page::AlertCalls)], 3);
        QCOMPARE(p.tabs.tabhitcount[size_t(Page::All)], 3);
        QCOMPARE(p.grids.StringGridalertcall.rowCount(), 2 + rows);
        QCOMPARE(p.grids.StringGridall.rowCount(), 2 + rows);
        QCOMPARE(sounds.count(), acts);
        QCOMPARE(tunes.count(), acts);
        QCOMPARE(checks.count(), acts);
        QCOMPARE(forwards.count(), acts);
    }

    // The node's list after a login: what was missed fills in dimmer, what is there stays
    // once, and nothing rings, tunes, checks the log or goes to the contest program.
    void listedSpotsFillInQuietly()
    {
        test::SpotPathParts p;
        p.clock.now = QDateTime(QDate(2026, 12, 16), QTime(7, 0), Qt::UTC);
        p.criteria.alertCalls.setItems({QStringLiteral("K1ABC"), QStringLiteral("DL1ABC")});
        p.settings.flagsoundalertcallseen = true;
        p.settings.flagautologcheck = true;
        p.criteria.autotuneoption = 0;
        p.classifier.followPage(int(Page::AlertCalls));
        p.feed(test::spotLine(QStringLiteral("G0TST"), "14025.0", "K1ABC", "cq"));
        QSignalSpy sounds(&p.classifier, &SpotClassifier::soundAsked);
        QSignalSpy tunes(&p.router, &LineRouter::tuneAsked);
        QSignalSpy checks(&p.router, &LineRouter::logCheckAsked);
        QSignalSpy forwards(&p.classifier, &SpotClassifier::hitForwarded);
        p.feed("  14025.0  K1ABC       16-Dec-2026 0650Z  cq            <W1AW>\r\n"
               "  14030.0  DL1ABC      16-Dec-2026 0649Z  up 2          <G0TST>\r\n"
               "14222.0 9L5M 16-Dec-2026 0640Z TNX <EB1DJ>\r\n");
        const SpotGrid &all = p.grids.StringGridall;
        QCOMPARE(all.rowCount(), 2 + 3);
        QCOMPARE(all.cell(int(GridColumn::Call), 2), QStringLiteral("DL1ABC"));
        QCOMPARE(all.cell(int(GridColumn::Comments), 2), QStringLiteral("up 2"));
        QCOMPARE(all.flagsAt(1), 0u);
        QCOMPARE(all.flagsAt(2), quint32(SpotFacts::Backfilled));
        QCOMPARE(all.heardAt(3), quint32(QDateTime(QDate(2026, 12, 16), QTime(6, 40), Qt::UTC).toSecsSinceEpoch()));
        QCOMPARE(p.grids.StringGridalertcall.rowCount(), 2 + 2);
        QCOMPARE(p.tabs.tabhitcount[size_t(Page::AlertCalls)], 2);
        QCOMPARE(sounds.count(), 0);
        QCOMPARE(tunes.count(), 0);
        QCOMPARE(checks.count(), 0);
        QCOMPARE(forwards.count(), 0);
        // Switched off, the list is only text in the terminal.
        p.settings.backfill = false;
        p.feed("21025.0 JA1XX 16-Dec-2026 0641Z TNX <EB1DJ>\r\n");
        QCOMPARE(all.rowCount(), 2 + 3);
        QVERIFY(p.terminal.lines().contains(QStringLiteral("21025.0 JA1XX 16-Dec-2026 0641Z TNX <EB1DJ>")));
    }

    void ageCountsMinutesAndOldRowsFade()
    {
        Fixture f;
        f.settings.columnsShown[size_t(int(GridColumn::Age) - gridColumnCount)] = true;
        f.grids.applyColumns();
        f.all.setVisibleRowCount(3);
        f.all.setNow(start);
        for (int i = 0; i < 6; ++i)
            f.add(heard(QStringLiteral("C%1 14025.0 A %2").arg(i).arg(i * 10)));
        f.all.update_stringgriddisplay(f.all.rowCount() - 2, true);
        const QVariant fresh = f.all.data(f.all.index(6, 3), Qt::ForegroundRole);

        QSignalSpy changed(&f.all, &QAbstractItemModel::dataChanged);
        f.all.setNow(start + 50);
        QCOMPARE(changed.count(), 0); // within the same minute
        f.all.setNow(start + 31 * 60 + 5);
        QCOMPARE(f.all.cell(int(GridColumn::Age), 6), QStringLiteral("31"));
        QCOMPARE(f.all.cell(int(GridColumn::Age), 1), QStringLiteral("31"));
        QVERIFY(f.all.data(f.all.index(6, 3), Qt::ForegroundRole) != fresh);
        // Only the rows in sight repaint.
        QVERIFY(changed.count() > 0);
        for (const QList<QVariant> &args : changed)
            QVERIFY(args.at(0).toModelIndex().row() >= f.all.topRow());
    }
};

QTEST_GUILESS_MAIN(TestRepeats)
#include "tst_repeats.moc"
