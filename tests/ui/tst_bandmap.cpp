#include "../core/lines/corefixture.h"
#include "bandmapdock.h"
#include "bandmapview.h"
#include "spot/bandplan.h"

#include <QAccessible>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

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
        f.core.criteria().currentBand = QStringLiteral("17");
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

    // From the keyboard: Tab comes to the map on the call nearest the radio, or the lowest; Up
    // and Down go from call to call by frequency, Enter chooses. A screen reader reads each call
    // as an item with its frequency, the one the keyboard is on focused.
    void theKeyboardGoesFromCallToCall()
    {
        Fixture f;
        f.feed(spotLine("G0TST", "7025.0", "K1ABC", "") + spotLine("G0TST", "7012.5", "JA1XYZ", "")
               + spotLine("G0TST", "7040.0", "W1AW", ""));
        QTRY_VERIFY(f.view().paints() > 0);
        f.view().repaint();
        QCOMPARE(f.view().labelCount(), 3);
        f.dock.activateWindow();
        auto *chooser = f.dock.findChild<QComboBox *>(QStringLiteral("BandMapBand"));
        chooser->setFocus();
        QTest::keyClick(chooser, Qt::Key_Tab);
        QTRY_VERIFY(f.view().hasFocus());
        QCOMPARE(f.view().labelText(f.view().chosenLabel()), QStringLiteral("JA1XYZ 7012.5"));
        QSignalSpy chosen(&f.dock, &BandMapDock::spotChosen);
        QTest::keyClick(&f.view(), Qt::Key_Down);
        QTest::keyClick(&f.view(), Qt::Key_Down);
        QTest::keyClick(&f.view(), Qt::Key_Down); // the last stays
        QTest::keyClick(&f.view(), Qt::Key_Up);
        QTest::keyClick(&f.view(), Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].toString(), QStringLiteral("K1ABC"));

        QAccessibleInterface *map = QAccessible::queryAccessibleInterface(&f.view());
        QVERIFY(map);
        QCOMPARE(map->text(QAccessible::Name), QStringLiteral("Band map"));
        QCOMPARE(map->childCount(), 3);
        QCOMPARE(map->child(0)->text(QAccessible::Name), QStringLiteral("JA1XYZ 7012.5"));
        QCOMPARE(map->child(2)->text(QAccessible::Name), QStringLiteral("W1AW 7040.0"));
        QVERIFY(map->focusChild());
        QCOMPARE(map->focusChild()->text(QAccessible::Name), QStringLiteral("K1ABC 7025.0"));
        QVERIFY(map->child(1)->state().focused && !map->child(0)->state().focused);
        QCOMPARE(map->indexOfChild(map->child(2)), 2);
    }

    // What the wheel and a drag do, the keys do too: + and - zoom round the call chosen, which stays
    // where it is; Page Up and Page Down scroll by half the span.
    void theKeysZoomAndScroll()
    {
        Fixture f;
        f.feed(spotLine("G0TST", "7025.0", "K1ABC", "") + spotLine("G0TST", "7012.5", "JA1XYZ", ""));
        QTRY_VERIFY(f.view().paints() > 0);
        f.view().repaint();
        BandMapView &view = f.view();
        const auto span = [&view] { return view.khzAt(view.height()) - view.khzAt(0); };
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.labelText(view.chosenLabel()), QStringLiteral("K1ABC 7025.0"));
        const double whole = span();
        const double callAt = view.yOf(7025.0);
        QTest::keyClick(&view, Qt::Key_Plus);
        QCOMPARE(span(), whole * 0.8);
        QVERIFY(std::abs(view.yOf(7025.0) - callAt) < 1);
        QTest::keyClick(&view, Qt::Key_Minus);
        QCOMPARE(span(), whole);
        const double low = view.khzAt(0);
        QTest::keyClick(&view, Qt::Key_PageDown);
        QCOMPARE(view.khzAt(0), low + whole / 2);
        QTest::keyClick(&view, Qt::Key_PageUp);
        QCOMPARE(view.khzAt(0), low);
    }

    // However many spots come, the map paints at most its number of times a second: one paint
    // per interval of its repaint timer, whatever came in it; spots on other bands paint nothing.
    void aBurstRepaintsTheMapAFewTimes()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.dock));
        auto *repaint = f.view().findChild<QTimer *>(QStringLiteral("repaint"));
        QVERIFY(repaint);
        QCOMPARE(repaint->interval(), 1000 / BandMapView::maxRepaintsPerSecond);
        QVERIFY(repaint->isSingleShot());
        QTRY_VERIFY(!repaint->isActive());
        const int before = f.view().paints();
        for (int i = 0; i < 300; ++i)
            f.feed(spotLine("G0TST", "14025.0", QStringLiteral("DL%1AB").arg(i), ""));
        QVERIFY(!repaint->isActive());
        QCOMPARE(f.view().paints(), before);
        // Each interval's burst: the timer runs once, and its end paints once.
        repaint->setInterval(0);
        for (int burst = 1; burst <= 3; ++burst) {
            for (int i = 0; i < 100; ++i)
                f.feed(spotLine("G0TST", "7025.0", QStringLiteral("K%1AB%2").arg(burst).arg(i), ""));
            QVERIFY(repaint->isActive());
            QTRY_VERIFY(!repaint->isActive());
            QTRY_COMPARE(f.view().paints(), before + burst);
        }
    }
};

QTEST_MAIN(TestBandMap)
#include "tst_bandmap.moc"
