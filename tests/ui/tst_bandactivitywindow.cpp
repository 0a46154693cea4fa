#include "../core/lines/corefixture.h"
#include "bandactivitywindow.h"
#include "heatmap.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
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

    // From the keyboard the arrows go from cell to cell, Enter chooses the hour; a screen reader
    // reads each cell as an item with its band, hour and count, the one the keyboard is on focused.
    void theCellsAreReachedFromTheKeyboard()
    {
        test::CoreFixture f;
        f.feed(test::spotLine(QStringLiteral("G0TST"), QStringLiteral("14025.0"), QStringLiteral("K1ABC"), {})
               + test::spotLine(QStringLiteral("G0TST"), QStringLiteral("14030.0"), QStringLiteral("W1AW"), {}));
        BandActivityWindow window(f.core.activity(), f.clock);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *hours = window.findChild<HeatMap *>(QStringLiteral("HeatMapHours"));
        QTRY_VERIFY(hours->hasFocus());
        QAccessibleInterface *map = QAccessible::queryAccessibleInterface(hours);
        QCOMPARE(map->text(QAccessible::Name), QStringLiteral("Spots per band, last 24 hours"));
        QVERIFY(map->childCount() > 24);
        // Down to the 20 m row, then to the newest hour's column.
        int row = 0;
        while (!map->focusChild()->text(QAccessible::Name).startsWith(u"20") && row++ < 40)
            QTest::keyClick(hours, Qt::Key_Down);
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(hours, Qt::Key_Right);
        QVERIFY2(map->focusChild()->text(QAccessible::Name).endsWith(QStringLiteral(": 2 spots")),
                 qPrintable(map->focusChild()->text(QAccessible::Name)));
        QSignalSpy chosen(&window, &BandActivityWindow::hourChosen);
        QTest::keyClick(hours, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
    }
};

QTEST_MAIN(TestBandActivityWindow)
#include "tst_bandactivitywindow.moc"
