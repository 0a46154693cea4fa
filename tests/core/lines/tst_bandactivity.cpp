#include "lines/bandactivity.h"
#include "spot/countryfile.h"

#include <QTest>

#include <numeric>

using namespace kyv;

namespace {
const QByteArray kCty = "Germany:                  14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\r\n"
                        "    DA,DB,DC,DD,DF,DG,DH,DJ,DK,DL,DM,DO,DP,DQ,DR;\r\n"
                        "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\r\n"
                        "    AA,K,N,W;\r\n"
                        "Japan:                    25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\r\n"
                        "    JA,JE,JR;\r\n";

// 2026-12-15 10:36 UTC
constexpr quint32 kNow = 1797292800u + 10 * 3600 + 36 * 60;

struct Fixture
{
    CountryFile countries;
    BandActivity activity{countries};
    Fixture() { countries.parse(kCty); }
};

int bandOf(double khz)
{
    return bandPlanIndexOf(khz / 1000.0);
}
} // namespace

class TestBandActivity : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Spots count in the hour they were heard; an hour more than a day back has left.
    void spotsCountByBandAndHour()
    {
        Fixture f;
        f.activity.count(14025.0, u"DL1AB-#", kNow);
        f.activity.count(14074.0, u"K1ABC", kNow - 60);
        f.activity.count(7025.0, u"DL1AB-#", kNow - 3600);
        f.activity.count(7026.0, u"DL1AB-#", kNow - 23 * 3600);
        f.activity.count(7027.0, u"DL1AB-#", kNow - 24 * 3600); // a day ago: not in the picture
        f.activity.count(99.0, u"DL1AB-#", kNow);              // on no band
        const BandActivity::ByHour hours = f.activity.byHour(kNow);
        QCOMPARE(hours[23][size_t(bandOf(14025))], 2);
        QCOMPARE(hours[22][size_t(bandOf(7025))], 1);
        QCOMPARE(hours[0][size_t(bandOf(7025))], 1);
        int total = 0;
        for (const auto &row : hours)
            total += std::accumulate(row.begin(), row.end(), 0);
        QCOMPARE(total, 4);

        // An hour later the oldest hour leaves, and its bucket takes the new hour's spots.
        f.activity.count(21025.0, u"W1AW", kNow + 3600);
        const BandActivity::ByHour later = f.activity.byHour(kNow + 3600);
        QCOMPARE(later[23][size_t(bandOf(21025))], 1);
        QCOMPARE(later[22][size_t(bandOf(14025))], 2);
        QCOMPARE(later[0][size_t(bandOf(7025))], 0);
        QCOMPARE(later[21][size_t(bandOf(7025))], 1);
    }

    // A spot from the node's list long after its hour went by never wipes the hour that took its bucket.
    void aLateOldSpotLeavesNewerCountsAlone()
    {
        Fixture f;
        f.activity.count(14025.0, u"DL1AB-#", kNow);
        f.activity.count(14025.0, u"DL1AB-#", kNow - 24 * 3600);
        QCOMPARE(f.activity.byHour(kNow)[23][size_t(bandOf(14025))], 1);
    }

    // The last 30 minutes by the spotter's continent; spotters the country file does not know
    // count by the hour only.
    void spotsCountByTheSpottersContinent()
    {
        Fixture f;
        f.activity.count(14025.0, u"DL1AB-#", kNow);
        f.activity.count(14030.0, u"DL2XX-2-#", kNow - 29 * 60);
        f.activity.count(14030.0, u"DL2XX", kNow - 30 * 60); // half an hour ago
        f.activity.count(21025.0, u"JA1XYZ", kNow - 60);
        f.activity.count(21025.0, u"W1AW-1", kNow);
        f.activity.count(21025.0, u"XX9XX", kNow);
        const BandActivity::ByContinent open = f.activity.byContinent(kNow);
        const auto row = [](const char *continent) {
            for (size_t c = 0; c < BandActivity::continents.size(); ++c) {
                if (qstrcmp(BandActivity::continents[c], continent) == 0)
                    return c;
            }
            return size_t(0);
        };
        QCOMPARE(open[row("EU")][size_t(bandOf(14025))], 2);
        QCOMPARE(open[row("AS")][size_t(bandOf(21025))], 1);
        QCOMPARE(open[row("NA")][size_t(bandOf(21025))], 1);
        int total = 0;
        for (const auto &r : open)
            total += std::accumulate(r.begin(), r.end(), 0);
        QCOMPARE(total, 4);
        QCOMPARE(f.activity.byHour(kNow)[23][size_t(bandOf(21025))], 3);
    }
};

QTEST_GUILESS_MAIN(TestBandActivity)
#include "tst_bandactivity.moc"
