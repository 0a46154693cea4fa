#include "config/settings.h"
#include "fakes.h"
#include "grids/grids.h"
#include "ui/onscreen.h"
#include "refreshticker.h"
#include "spot/bands.h"
#include "spot/currentspot.h"
#include "spotgridview.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace kyv;
using test::onScreen;

namespace {

struct GridFixture
{
    test::FakePrompt prompt;
    Settings settings;
    Bands bands{prompt, settings.clError};
    Grids grids{bands, prompt, settings};
    RefreshTicker ticker;
    SpotGridView view{grids.StringGridall, grids, ticker};
    int spots = 0;

    GridFixture()
    {
        view.resize(640, 240);
        view.show();
    }
    void add(int count)
    {
        for (int i = 0; i < count; ++i, ++spots) {
            const QString line = QStringLiteral("DX de G0TST:     14025.0  K%1ABC        cq %2                        1038Z")
                                     .arg(spots % 10)
                                     .arg(spots);
            grids.AddDXalertlinetostringrid(grids.StringGridall, grids.spotRow(ParseDXalert(line)));
        }
    }
    // Every request of the rows added so far is carried out.
    void settle()
    {
        QSignalSpy ticks(&ticker, &RefreshTicker::tick);
        ticks.wait(RefreshTicker::intervalMs * 10);
        QApplication::processEvents();
    }
};

} // namespace

class TestSpotGridView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rows arriving one by one and in bunches, followed or not: what is on screen is what a
    // full repaint of the same rows gives.
    void arrivingRowsPaintAsAFullRepaint_data()
    {
        QTest::addColumn<QList<int>>("bunches");
        QTest::addColumn<bool>("following");
        QTest::newRow("one by one, following") << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1} << true;
        QTest::newRow("bunches, following") << QList<int>{3, 7, 2, 30, 1} << true;
        QTest::newRow("into an empty view") << QList<int>{1, 2} << true;
        QTest::newRow("one by one, scrolled up") << QList<int>{1, 1, 1, 1, 1} << false;
    }
    void arrivingRowsPaintAsAFullRepaint()
    {
        QFETCH(QList<int>, bunches);
        QFETCH(bool, following);
        GridFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        if (!following) {
            f.add(40);
            f.settle();
            f.view.verticalScrollBar()->setValue(3);
            QVERIFY(!f.view.isFollowing());
        }
        for (const int count : bunches) {
            f.add(count);
            f.settle();
        }
        QCOMPARE(f.view.isFollowing(), following);
        const QImage arrived = onScreen(f.view, *f.view.viewport());
        f.view.viewport()->repaint();
        QCOMPARE(arrived, onScreen(f.view, *f.view.viewport()));
    }
};

QTEST_MAIN(TestSpotGridView)
#include "tst_spotgridview.moc"
