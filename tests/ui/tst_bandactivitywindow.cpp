/*
 * Shows the band activity window over the fixture's core and clock and checks that Escape closes
 * it from the inside. The window must be active before the focus is set, since the key is sent to
 * whichever widget holds the focus.
 */
#include "../core/lines/corefixture.h"
#include "bandactivitywindow.h"
#include "heatmap.h"

#include <QApplication>
#include <QTest>

using namespace kyv;

class TestBandActivityWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Esc closes it, wherever the focus is in it, as it closes the other secondary windows.
    void escapeClosesIt()
    {
        test::CoreFixture f;
        BandActivityWindow window(f.core.activity(), f.clock);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *hours = window.findChild<HeatMap *>(QStringLiteral("HeatMapHours"));
        QVERIFY(hours);
        hours->setFocus();
        // Falls back to the window itself when nothing has the focus.
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestBandActivityWindow)
#include "tst_bandactivitywindow.moc"
