/*
 * Checks placeMapLabels(), which sets labels of one height along a map so that none covers
 * another. It takes wishes, each an anchor and a rank, with the label height and the map's two
 * ends, and returns places from top to bottom that point back to their wishes by index. Fixed
 * cases trace the exact positions, and random crowds check the rules that hold for any input.
 */
#include "grids/maplabels.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kyv;

using Tops = QList<double>;
using Wishes = QList<int>;

class TestMapLabels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Labels 10 px high on a map 100 px high.
    void labelsStandAtTheirFrequencyOrAsNearAsTheCrowdAllows_data()
    {
        // "anchors" and "ranks" go by wish. "tops" and "leaders" follow "order", which lists wish
        // indexes from the top of the map down.
        QTest::addColumn<QList<double>>("anchors");
        QTest::addColumn<QList<int>>("ranks");
        QTest::addColumn<Wishes>("order");
        QTest::addColumn<Tops>("tops");
        QTest::addColumn<QList<bool>>("leaders");
        QTest::newRow("none") << QList<double>{} << QList<int>{} << Wishes{} << Tops{} << QList<bool>{};
        // The anchor is the label's middle: 50 less half of 10 gives 45. A label at its own place
        // has no leader.
        QTest::newRow("alone, centred") << QList<double>{50} << QList<int>{0} << Wishes{0} << Tops{45} << QList<bool>{false};
        QTest::newRow("apart, in any order") << QList<double>{50, 20} << QList<int>{0, 0} << Wishes{1, 0} << Tops{15, 45}
                                             << QList<bool>{false, false};
        QTest::newRow("just touching") << QList<double>{20, 30} << QList<int>{0, 0} << Wishes{0, 1} << Tops{15, 25}
                                       << QList<bool>{false, false};
        // Two labels need 20 px, centred on the mean anchor of 51, so they run from 41 to 61.
        // Neither gets its own place of 45 or 47.
        QTest::newRow("overlapping pair spreads about its middle")
            << QList<double>{50, 52} << QList<int>{0, 0} << Wishes{0, 1} << Tops{41, 51} << QList<bool>{true, true};
        // The mean is 55 and the crowd runs from 40 to 70. The middle label lands on its own place
        // of 50 and needs no leader.
        QTest::newRow("a chain joins into one crowd") << QList<double>{60, 50, 55} << QList<int>{0, 0, 0} << Wishes{1, 2, 0}
                                                      << Tops{40, 50, 60} << QList<bool>{true, false, true};
        QTest::newRow("at the top edge") << QList<double>{2} << QList<int>{0} << Wishes{0} << Tops{0} << QList<bool>{true};
        // Centred on 98 the three would reach 113, so the crowd moves up as a whole to end at 100.
        QTest::newRow("a crowd at the bottom stays inside")
            << QList<double>{99, 98, 97} << QList<int>{0, 0, 0} << Wishes{2, 1, 0} << Tops{70, 80, 90}
            << QList<bool>{true, true, true};
        QTest::newRow("one at the bottom edge stays clear of the one above")
            << QList<double>{80, 99} << QList<int>{0, 0} << Wishes{0, 1} << Tops{75, 90} << QList<bool>{false, true};
        // Ten labels fit. Wish 10 has the lowest rank and goes first, then wish 9 from those of
        // rank 1. Wish 11, ranked highest, stays and pushes the labels below it off their places.
        QTest::newRow("lowest ranks left out when too many")
            << QList<double>{5, 15, 25, 35, 45, 55, 65, 75, 85, 95, 50, 60} << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2}
            << Wishes{0, 1, 2, 3, 4, 5, 11, 6, 7, 8} << Tops{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}
            << QList<bool>{false, false, false, false, false, false, true, true, true, true};
    }
    void labelsStandAtTheirFrequencyOrAsNearAsTheCrowdAllows()
    {
        QFETCH(QList<double>, anchors);
        QFETCH(QList<int>, ranks);
        QFETCH(Wishes, order);
        QFETCH(Tops, tops);
        QFETCH(QList<bool>, leaders);
        std::vector<MapLabelWish> wishes;
        for (qsizetype i = 0; i < anchors.size(); ++i)
            wishes.push_back({anchors[i], ranks[i]});
        const std::vector<MapLabelPlace> places = placeMapLabels(wishes, 10, 0, 100);
        Wishes gotOrder;
        Tops gotTops;
        QList<bool> gotLeaders;
        for (const MapLabelPlace &p : places) {
            gotOrder << p.wish;
            gotTops << p.top;
            gotLeaders << p.leader;
        }
        QCOMPARE(gotOrder, order);
        QCOMPARE(gotTops, tops);
        QCOMPARE(gotLeaders, leaders);
    }

    void aMapLowerThanALabelShowsNone()
    {
        QVERIFY(placeMapLabels({{5, 0}}, 10, 0, 9).empty());
        // No count of fitting labels can be worked out for a height of 0, so the answer is none.
        QVERIFY(placeMapLabels({{5, 0}}, 0, 0, 100).empty());
    }

    // Whatever comes: as many labels as fit, inside the map, none over another, in the order of
    // their frequencies.
    void anyCrowdIsLaidOutWithoutOverlap()
    {
        // A fixed seed gives the same crowds on each run, so a failure can be repeated.
        QRandomGenerator random(11);
        for (int round = 0; round < 500; ++round) {
            std::vector<MapLabelWish> wishes(random.bounded(1, 80));
            for (MapLabelWish &w : wishes)
                w = {-20 + random.bounded(340.0), int(random.bounded(5))};
            // Heights are 9 to 16 px on a map of 300, so 33 down to 18 labels fit, against up to
            // 79 wishes. Anchors may lie up to 40 px above the map.
            const double height = 9 + random.bounded(8);
            const std::vector<MapLabelPlace> places = placeMapLabels(wishes, height, 20, 320);
            QCOMPARE(places.size(), std::min(wishes.size(), size_t(300 / height)));
            for (size_t i = 0; i < places.size(); ++i) {
                // The 1e-9 allows for rounding in the sums of positions.
                QVERIFY(places[i].top >= 20 && places[i].top + height <= 320 + 1e-9);
                if (i == 0)
                    continue;
                QVERIFY(places[i].top >= places[i - 1].top + height - 1e-9);
                QVERIFY(wishes[size_t(places[i].wish)].anchor >= wishes[size_t(places[i - 1].wish)].anchor);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestMapLabels)
#include "tst_maplabels.moc"
