#include "../core/grids/gridparts.h"
#include "ui/onscreen.h"
#include "refreshticker.h"
#include "spot/spotfields.h"
#include "spotgridview.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace kyv;
using test::onScreen;

namespace {

struct GridFixture : test::GridParts
{
    RefreshTicker ticker;
    SpotGridView view{grids.allGrid, grids, ticker};
    int spots = 0;

    GridFixture()
    {
        view.resize(640, 240);
        view.show();
    }
    // heard: when the first of them was heard, a second apart; 0 for rows without a time.
    void add(int count, quint32 heard = 0)
    {
        for (int i = 0; i < count; ++i, ++spots) {
            const QString line = QStringLiteral("DX de G0TST:     14025.0  K%1ABC        cq %2                        1038Z")
                                     .arg(spots % 10)
                                     .arg(spots);
            grids.addRow(grids.allGrid, grids.spotRow(Spot::fromLine(line, bands, 0)), heard ? heard + i : 0);
        }
    }
    // A spot through the repeat rules, heard `at` seconds after a start.
    void spot(const QString &call, const QString &spotter, quint32 at)
    {
        const Spot s(SpotFields{spotter, QStringLiteral("14025.0"), call, QStringLiteral("cq"), QStringLiteral("1038Z"), QString()},
                     bands, 1'800'000'000 + at);
        grids.addSpot(grids.allGrid, grids.spotRow(s), s);
    }
    // Every request of the rows added so far is carried out.
    void settle()
    {
        QSignalSpy ticks(&ticker, &RefreshTicker::tick);
        ticks.wait(RefreshTicker::intervalMs * 10);
        QApplication::processEvents();
    }
};

// The area a widget repainted, in pixels.
class PaintedArea : public QObject
{
public:
    explicit PaintedArea(QWidget &widget) { widget.installEventFilter(this); }
    qint64 pixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                pixels += qint64(r.width()) * r.height();
        return false;
    }
};

} // namespace

class TestSpotGridView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The ages that turn with the clock repaint where the operator is reading, also scrolled back.
    void agesTurnOnTheRowsInSight()
    {
        GridFixture f;
        f.settings.columnsShown[size_t(int(GridColumn::Age) - gridColumnCount)] = true;
        f.grids.applyColumns();
        SpotGrid &grid = f.grids.allGrid;
        const quint32 start = 1'800'000'000;
        grid.setNow(start);
        for (int i = 0; i < 200; ++i) {
            const QString line = QStringLiteral("DX de G0TST:     14025.0  K%1ABC        cq                        1038Z").arg(i);
            f.grids.addRow(grid, f.grids.spotRow(Spot::fromLine(line, f.bands, 0)), start);
        }
        f.settle();
        f.view.scrollToTop();
        QApplication::processEvents();
        QSignalSpy changed(&grid, &QAbstractItemModel::dataChanged);
        grid.setNow(start + 120);
        QVERIFY(!changed.isEmpty());
        const int top = f.view.rowAt(0);
        const int bottom = f.view.rowAt(f.view.viewport()->height() - 1);
        for (const QList<QVariant> &args : changed) {
            const int row = args.at(0).toModelIndex().row();
            QVERIFY2(row >= top && row <= bottom + 1, qPrintable(QString::number(row)));
        }
        QCOMPARE(grid.cell(int(GridColumn::Age), top), QStringLiteral("2"));
    }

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

    // A page out of sight does no work for the rows that come; shown, it stands at the newest.
    void gridOutOfSightCatchesUpWhenShown()
    {
        GridFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        f.add(5);
        f.settle();
        f.view.hide();
        f.add(40);
        f.settle();
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QApplication::processEvents();
        QVERIFY(f.view.isFollowing());
        const int lastSpot = f.view.model()->rowCount() - 1;
        QCOMPARE(f.view.rowAt(f.view.viewport()->height() - 1) >= lastSpot, true);
        const QImage shown = onScreen(f.view, *f.view.viewport());
        f.view.viewport()->repaint();
        QCOMPARE(shown, onScreen(f.view, *f.view.viewport()));
    }

    // Coming to the page by keyboard or by its tab picks no spot and stays with the newest.
    void focusPicksNoCellAndKeepsFollowing_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("tab key") << int(Qt::TabFocusReason);
        QTest::newRow("page shown") << int(Qt::OtherFocusReason);
    }
    void focusPicksNoCellAndKeepsFollowing()
    {
        QFETCH(int, reason);
        GridFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        f.add(40);
        f.settle();
        QVERIFY(f.view.isFollowing());
        f.view.clearFocus();
        f.view.setFocus(Qt::FocusReason(reason));
        QVERIFY(f.view.hasFocus());
        f.settle();
        QVERIFY(!f.view.currentIndex().isValid());
        QVERIFY(f.view.isFollowing());
        f.add(1);
        f.settle();
        QCOMPARE(f.view.rowAt(f.view.viewport()->height() - 1) >= f.view.model()->rowCount() - 1, true);
    }

    // A click on a column's header sorts by it, a second click turns the order round, a third
    // goes back to the order the rows came in; spots that come meanwhile go to their sorted place.
    // The arrow shows the order.
    void headerClickSortsAndClicksAgainReverse()
    {
        GridFixture f;
        QAbstractItemModelTester tester(&f.grids.allGrid, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        // Come in an order that is no order of their calls.
        f.spots = 3;
        f.add(3);
        f.spots = 0;
        f.add(2);
        f.settle();
        QHeaderView *header = f.view.horizontalHeader();
        const int call = 3;
        const auto calls = [&f] {
            QStringList out;
            for (int r = 0; r < f.view.model()->rowCount(); ++r)
                out << f.view.model()->index(r, 3).data().toString();
            return out;
        };
        const QPoint at(header->sectionViewportPosition(call) + header->sectionSize(call) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(calls(), (QStringList{"K0ABC", "K1ABC", "K3ABC", "K4ABC", "K5ABC"}));
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), call);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        f.add(1);
        QCOMPARE(calls(), (QStringList{"K0ABC", "K1ABC", "K2ABC", "K3ABC", "K4ABC", "K5ABC"}));

        // A second click, not a double click.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at, QApplication::doubleClickInterval() + 50);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        f.spots = 4;
        f.add(1);
        QCOMPARE(calls(), (QStringList{"K5ABC", "K4ABC", "K4ABC", "K3ABC", "K2ABC", "K1ABC", "K0ABC"}));
        QVERIFY(header->isSortIndicatorShown());
        // A third click: back to the order they came in, no arrow.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at, QApplication::doubleClickInterval() + 50);
        QCOMPARE(calls(), (QStringList{"K3ABC", "K4ABC", "K5ABC", "K0ABC", "K1ABC", "K2ABC", "K4ABC"}));
        QVERIFY(!header->isSortIndicatorShown());
    }

    // A busy feed must not repaint the whole grid for each spot: a followed view paints the
    // rows that came, a view scrolled away from them paints nothing but its "new" mark.
    // The pointer resting on a page holds its rows still and counts what arrives out of sight;
    // while every row fits, nothing is out of sight and nothing is counted.
    void newRowsAreCountedOnlyOutOfSight()
    {
        GridFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QWidget *mark = f.view.findChild<QWidget *>(QStringLiteral("NewRowsMark"));
        QTest::mouseMove(f.view.viewport(), QPoint(100, 60));
        QTRY_VERIFY(f.view.viewport()->underMouse());
        f.add(2);
        f.settle();
        QVERIFY(!mark->isVisible());
        const int fit = f.view.viewport()->height() / f.view.rowHeight(1);
        f.add(fit + 3);
        f.settle();
        QVERIFY(mark->isVisible());
        auto *button = qobject_cast<QPushButton *>(mark);
        // The rows that came once the page was full, not every row that came.
        QCOMPARE(button->text(), QStringLiteral("%1 new").arg(f.spots - fit));
        QTest::mouseMove(&f.view, QPoint(f.view.width() + 80, f.view.height() + 80));
    }

    // Under a filter only the rows it shows count as new.
    void rowsAFilterHidesAreNotCounted()
    {
        GridFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        f.add(300); // 30 shown: more than fit
        const SpotGrid &grid = f.grids.allGrid;
        f.view.setRowFilter([&grid](int r) { return grid.row(r).cell(int(GridColumn::Call)) == u"K1ABC"; },
                            QStringLiteral("K1ABC"));
        f.settle();
        QVERIFY(!f.view.isFollowing());
        auto *mark = qobject_cast<QPushButton *>(f.view.findChild<QWidget *>(QStringLiteral("NewRowsMark")));
        f.add(1); // K0ABC: not shown
        f.settle();
        QVERIFY(!mark->isVisible());
        f.add(1); // K1ABC
        f.settle();
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->text(), QStringLiteral("1 new"));
    }

    void arrivingRowsRepaintOnlyWhatChanged_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("following");
        QTest::newRow("one, following") << 1 << true;
        QTest::newRow("three, following") << 3 << true;
        QTest::newRow("three, scrolled up") << 3 << false;
    }
    void arrivingRowsRepaintOnlyWhatChanged()
    {
        QFETCH(int, rows);
        QFETCH(bool, following);
        GridFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        f.add(40);
        f.settle();
        if (!following)
            f.view.verticalScrollBar()->setValue(30);
        f.settle();
        QCOMPARE(f.view.isFollowing(), following);
        QWidget &viewport = *f.view.viewport();
        PaintedArea painted(viewport);
        QWidget *mark = f.view.findChild<QWidget *>(QStringLiteral("NewRowsMark"));
        QVERIFY(mark);
        const QString before = f.view.model()->index(f.view.rowAt(0), 3).data().toString();
        for (int i = 0; i < rows; ++i) {
            f.add(1);
            QApplication::processEvents(); // one spot at a time, as a feed brings them
        }
        f.settle();
        const qint64 rowPixels = qint64(viewport.width()) * f.view.rowHeight(1);
        if (following) {
            QVERIFY2(painted.pixels <= (rows + 1) * rowPixels, qPrintable(QString::number(painted.pixels)));
            QVERIFY(f.view.model()->index(f.view.rowAt(0), 3).data().toString() != before);
        } else {
            QVERIFY(mark->isVisible());
            QVERIFY2(painted.pixels <= qint64(mark->width()) * mark->height() * 2, qPrintable(QString::number(painted.pixels)));
            QCOMPARE(f.view.model()->index(f.view.rowAt(0), 3).data().toString(), before);
        }
    }

    // While the operator aims at a row (the pointer resting on the grid, or the row chosen), its
    // repeat is written over it instead of moving it to the newest end; let go (the pointer
    // leaves, Esc), it goes there.
    void aRepeatHoldsStillWhileAimedAt_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("pointer resting") << false;
        QTest::newRow("row chosen") << true;
    }
    void aRepeatHoldsStillWhileAimedAt()
    {
        QFETCH(bool, chosen);
        GridFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        for (int i = 0; i < 40; ++i)
            f.spot(QStringLiteral("X%1").arg(i), QStringLiteral("G0TST"), quint32(i));
        f.settle();
        f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->maximum() / 2);
        f.settle();
        const QPoint at(100, f.view.rowHeight(1) * 3 + 2);
        const int r = f.view.rowAt(at.y());
        const QString call = f.view.model()->index(r, 3).data().toString();
        QTest::mouseMove(f.view.viewport(), at);
        QTRY_VERIFY(f.view.viewport()->underMouse());
        if (chosen) {
            QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseMove(&f.view, QPoint(f.view.width() + 80, f.view.height() + 80));
            QTRY_VERIFY(!f.view.viewport()->underMouse());
        }
        const auto topCall = [&f] { return f.view.model()->index(f.view.rowAt(0), 3).data().toString(); };
        const QString top = topCall();
        f.spot(call, QStringLiteral("DL1AA"), 100);
        // A repeat of a row above the rows in sight.
        f.spot(QStringLiteral("X0"), QStringLiteral("DL1AA"), 101);
        f.settle();
        QCOMPARE(f.view.rowAt(at.y()), r);
        QCOMPARE(f.view.model()->index(r, 3).data().toString(), call);
        QCOMPARE(f.grids.allGrid.cell(int(GridColumn::Spotters), r), QStringLiteral("×2"));
        QCOMPARE(f.view.model()->rowCount(), 40);

        if (chosen) {
            QCOMPARE(f.view.currentIndex().row(), r);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!f.view.selectionModel()->hasSelection());
        } else {
            QTest::mouseMove(&f.view, QPoint(f.view.width() + 80, f.view.height() + 80));
            QTRY_VERIFY(!f.view.viewport()->underMouse());
        }
        f.settle();
        QCOMPARE(f.view.model()->index(f.view.model()->rowCount() - 2, 3).data().toString(), call);
        QCOMPARE(f.view.model()->index(f.view.model()->rowCount() - 1, 3).data().toString(), QStringLiteral("X0"));
        // Let go, the rows in sight stay where they were but for the one that left.
        QCOMPARE(topCall(), top);
    }

    // A chosen row that leaves (old rows going) hands the choice to its neighbour in the middle of
    // its removal: the rows go on holding still, and go to their places once let go.
    void aChosenRowThatLeavesHandsTheChoiceOn()
    {
        GridFixture f;
        f.settings.keepRows = 100;
        QAbstractItemModelTester tester(&f.grids.allGrid, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        for (int i = 0; i < 100; ++i)
            f.spot(QStringLiteral("X%1").arg(i), QStringLiteral("G0TST"), quint32(i));
        f.settle();
        f.view.scrollToTop();
        f.settle();
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(100, f.view.rowViewportPosition(0) + 2));
        QTest::mouseMove(&f.view, QPoint(f.view.width() + 80, f.view.height() + 80));
        QTRY_VERIFY(!f.view.viewport()->underMouse());
        QCOMPARE(f.view.currentIndex().row(), 0);
        f.spot(QStringLiteral("X50"), QStringLiteral("DL1AA"), 200);
        // One row more than kept: the chosen one, the oldest, leaves.
        f.spot(QStringLiteral("Y0"), QStringLiteral("G0TST"), 201);
        f.settle();
        QCOMPARE(f.view.model()->rowCount(), 100);
        QCOMPARE(f.view.model()->index(f.view.currentIndex().row(), 3).data().toString(), QStringLiteral("X1"));
        QCOMPARE(f.view.model()->index(49, 3).data().toString(), QStringLiteral("X50"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        f.settle();
        QCOMPARE(f.view.model()->index(99, 3).data().toString(), QStringLiteral("X50"));
        QCOMPARE(f.view.model()->index(98, 3).data().toString(), QStringLiteral("Y0"));
    }

    // Rows that leave from the old end above the rows in sight do not pull them up.
    void rowsLeavingAboveLeaveTheRowsInSightStill()
    {
        GridFixture f;
        f.settings.keepRows = 100;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        f.add(100);
        f.settle();
        f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->maximum() / 2);
        f.settle();
        QTest::mouseMove(f.view.viewport(), QPoint(100, 30));
        QTRY_VERIFY(f.view.viewport()->underMouse());
        const auto topComment = [&f] { return f.view.model()->index(f.view.rowAt(0), 4).data().toString(); };
        const QString before = topComment();
        f.add(5);
        f.settle();
        QCOMPARE(f.view.model()->rowCount(), 100);
        QCOMPARE(topComment(), before);
        QTest::mouseMove(&f.view, QPoint(f.view.width() + 80, f.view.height() + 80));
    }
};

QTEST_MAIN(TestSpotGridView)
#include "tst_spotgridview.moc"
