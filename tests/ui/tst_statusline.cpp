#include "../core/lines/corefixture.h"

#include "statusline.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

using namespace kyv;

class TestStatusLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // On a narrow window a long country text of the selected row gives way: the session's
    // state, with its next try, shows whole, and the window keeps its width.
    void sessionStateShowsWholeBesideALongCountry()
    {
        test::CoreFixture f;
        f.core.settings().myCall = QStringLiteral("DL1ABC");
        f.core.cluster().setHostText(QStringLiteral("127.0.0.1:1"));
        QMainWindow window;
        StatusLine line({f.core.announcer(), f.core.clockTicker(), f.core.cluster(), f.core.feed(), f.core.controls(),
                         f.core.session(), f.core.settings(), f.core.statusClock(), f.core.timers(), f.core.sounds()},
                        *window.statusBar());
        // Narrower than the screens it runs on: the clock and the other texts are not set here.
        window.resize(640, 480);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        f.core.cluster().connectToNode();
        auto *status = window.findChild<QLabel *>(QStringLiteral("SessionStatus"));
        QTRY_VERIFY2(status->text().contains(u"retrying in"), qPrintable(status->text()));
        line.showSpot(QStringLiteral("Saint Vincent and the Grenadines, NA, CQ 8, 7,514 km, 262\u00B0 - St. Vincent Island, "
                                     "Bequia, Mustique, Union Island and the other Grenadines, "
                                     "seen from the operator's locator JO62QM at 12:34 UTC"));
        QCoreApplication::processEvents();
        QVERIFY2(status->width() >= status->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 of %2 px").arg(status->width()).arg(status->sizeHint().width())));
        QVERIFY(status->geometry().right() < window.width());
        QCOMPARE(window.width(), 640);
        auto *spot = window.findChild<QLabel *>(QStringLiteral("spotInfo"));
        QVERIFY(spot->toolTip().startsWith(u"Saint Vincent"));
    }
};

QTEST_MAIN(TestStatusLine)
#include "tst_statusline.moc"
