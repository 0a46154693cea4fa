#include "corefixture.h"
#include "lines/bandmapsource.h"
#include "spot/bandplan.h"

#include <QSignalSpy>
#include <QTest>

using namespace kyv;
using test::spotLine;

namespace {
struct Fixture : test::SpotPathFixture
{
    BandMapSource source{core.grids(), core.criteria(), core.settings(), core.bands(), core.worked()};

    void at(int minutes, const QByteArray &line)
    {
        clock.now = QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC).addSecs(minutes * 60);
        feed(line);
    }
    quint32 now() const { return quint32(clock.now.toSecsSinceEpoch()); }
    QStringList calls(double mhz, int minutes) const
    {
        QStringList out;
        for (const MapSpot &s : source.spotsOn(bandPlanIndexOf(mhz), now(), minutes))
            out << s.call + u' ' + QString::number(s.khz, 'f', 1);
        return out;
    }
};
} // namespace

class TestBandMapSource : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The calls of the band within the minutes, the newest spot of each, newest first.
    void theMapShowsEachCallsNewestSpotOnItsBand()
    {
        Fixture f;
        QSignalSpy arrived(&f.source, &BandMapSource::spotArrived);
        f.at(0, spotLine("G0TST", "14040.0", "W1AW", ""));
        f.at(31, spotLine("G0TST", "14025.0", "K1ABC", "") + spotLine("G0TST", "7025.0", "JA1XYZ", ""));
        f.at(32, spotLine("G0TST", "14030.0", "DL1AB", ""));
        f.at(33, spotLine("G0TST", "14026.0", "K1ABC", ""));
        QCOMPARE(f.calls(14.0, 30), (QStringList{"K1ABC 14026.0", "DL1AB 14030.0"}));
        QCOMPARE(f.calls(7.0, 30), (QStringList{"JA1XYZ 7025.0"}));
        QCOMPARE(f.calls(14.0, 40), (QStringList{"K1ABC 14026.0", "DL1AB 14030.0", "W1AW 14040.0"}));
        QVERIFY(f.calls(21.0, 30).isEmpty());
        QCOMPARE(arrived.size(), 5);
        QCOMPARE(arrived[2][0].toInt(), bandPlanIndexOf(7.0));
    }

    // The map follows "All" as its rows leave, are sorted or cleared, without reading it back.
    void theMapFollowsTheRowsOfAll()
    {
        Fixture f;
        f.core.settings().keepHours = 1;
        f.core.settings().mergeRepeats = true;
        f.at(0, spotLine("G0TST", "14040.0", "W1AW", ""));
        f.at(61, spotLine("G0TST", "14025.0", "K1ABC", ""));
        f.at(62, spotLine("G0TST", "14030.0", "DL1AB", ""));
        f.at(63, spotLine("G0TST", "14035.0", "OH2BH", ""));
        // W1AW's row left "All" after the hour kept: a map of two hours no longer shows it.
        QCOMPARE(f.calls(14.0, 120), (QStringList{"OH2BH 14035.0", "DL1AB 14030.0", "K1ABC 14025.0"}));
        f.core.grids().sortGrid(&f.core.grids().allGrid, int(GridColumn::Call));
        QCOMPARE(f.calls(14.0, 30), (QStringList{"OH2BH 14035.0", "DL1AB 14030.0", "K1ABC 14025.0"}));
        // An older spot of a call, filled in from the node's list, leaves its newest standing.
        f.core.settings().backfill = true;
        f.feed("14021.0  OH2BH       15-Dec-2026 1055Z  cq            <W1AW>\r\n");
        QCOMPARE(f.calls(14.0, 30).first(), QStringLiteral("OH2BH 14035.0"));
        // A repeat written over its row while the operator aims at the grid moves the call too.
        SpotGrid &all = f.core.grids().allGrid;
        const int rows = all.rowCount();
        all.holdRows(true);
        f.at(64, spotLine("W3LPL", "14025.5", "K1ABC", ""));
        QCOMPARE(all.rowCount(), rows);
        QCOMPARE(f.calls(14.0, 30).first(), QStringLiteral("K1ABC 14025.5"));
        f.core.grids().allGrid.holdRows(false);
        QCOMPARE(f.calls(14.0, 30).first(), QStringLiteral("K1ABC 14025.5"));
        f.core.grids().allGrid.clearRows();
        QVERIFY(f.calls(14.0, 30).isEmpty());
    }

    // A call is coloured as its call cell: an alert call stands out.
    void aCallTakesItsCellsColour()
    {
        Fixture f;
        f.core.criteria().alertCalls.add(QStringLiteral("K1ABC"));
        f.at(0, spotLine("G0TST", "14025.0", "K1ABC", "") + spotLine("G0TST", "14030.0", "DL1AB", ""));
        const std::vector<MapSpot> spots = f.source.spotsOn(bandPlanIndexOf(14.0), f.now(), 30);
        QCOMPARE(spots.size(), size_t(2));
        QCOMPARE(spots[1].colour, f.core.settings().alertCallBoxColour);
        QCOMPARE(spots[0].colour, f.core.settings().dxCallColour);
    }
};

QTEST_GUILESS_MAIN(TestBandMapSource)
#include "tst_bandmapsource.moc"
