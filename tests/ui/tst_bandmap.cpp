#include "../core/lines/corefixture.h"
#include "bandmapdock.h"
#include "bandmapview.h"
#include "spot/bandplan.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace kyv;
using test::spotLine;

namespace {
struct Fixture : test::CoreFixture
{
    BandMapDock dock{{core.bandMapSource(), core.settingsEditor(), core.settings(), core.criteria(), core.bands(),
                      core.clock()}};

    Fixture()
    {
        core.settingsEditor().setBandMap(true, QStringLiteral("40"));
        dock.resize(260, 500);
        dock.show();
    }
    BandMapView &view() { return dock.view(); }
};
} // namespace

class TestBandMap : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The chooser and the settings agree; "Current band" follows the band chosen in the settings.
    void theMapShowsTheChosenBand()
    {
        Fixture f;
        QCOMPARE(f.view().band(), bandPlanIndexOf(7.0));
        auto *chooser = f.dock.findChild<QComboBox *>(QStringLiteral("BandMapBand"));
        QVERIFY(chooser);
        QCOMPARE(chooser->currentText(), QStringLiteral("40m"));
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("20m")));
        QCOMPARE(f.core.settings().bandMapBand, QStringLiteral("20"));
        QCOMPARE(f.view().band(), bandPlanIndexOf(14.0));
        f.core.criteria().currentband1 = QStringLiteral("17");
        chooser->setCurrentIndex(0);
        QCOMPARE(f.core.settings().bandMapBand, QString());
        QCOMPARE(f.view().band(), bandPlanIndexOf(18.1));
        f.core.settingsEditor().setBandMap(false, QString());
        QVERIFY(!f.dock.isVisible());
    }

    // A call is drawn at its frequency; a click on it chooses it.
    void aClickOnACallChoosesIt()
    {
        Fixture f;
        f.feed(spotLine("G0TST", "7025.0", "K1ABC", "") + spotLine("G0TST", "14025.0", "DL1AB", ""));
        QTRY_VERIFY(f.view().paints() > 0);
        f.view().repaint();
        const int y = int(f.view().yOf(7025.0));
        std::optional<MapSpot> hit;
        QPoint at;
        for (int x = 0; x < f.view().width() && !hit; x += 4) {
            at = QPoint(x, y);
            hit = f.view().spotAt(at);
        }
        QVERIFY(hit);
        QCOMPARE(hit->call, QStringLiteral("K1ABC"));
        QSignalSpy chosen(&f.dock, &BandMapDock::spotChosen);
        QTest::mouseClick(&f.view(), Qt::LeftButton, {}, at);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].toString(), QStringLiteral("K1ABC"));
        QCOMPARE(chosen[0][1].toDouble(), 7025.0);
    }

    // However many spots come, the map paints at most its number of times a second, and not at
    // all for spots on other bands.
    void aBurstRepaintsTheMapAFewTimes()
    {
        Fixture f;
        QTest::qWait(100);
        const int before = f.view().paints();
        for (int i = 0; i < 300; ++i)
            f.feed(spotLine("G0TST", "14025.0", QStringLiteral("DL%1AB").arg(i), ""));
        QTest::qWait(200);
        QCOMPARE(f.view().paints(), before);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 400) {
            f.feed(spotLine("G0TST", "7025.0", QStringLiteral("K%1ABC").arg(t.elapsed()), ""));
            QTest::qWait(1);
        }
        QTest::qWait(100);
        const int painted = f.view().paints() - before;
        QVERIFY2(painted >= 1 && painted <= 500 * BandMapView::maxRepaintsPerSecond / 1000 + 2, qPrintable(QString::number(painted)));
    }
};

QTEST_MAIN(TestBandMap)
#include "tst_bandmap.moc"
