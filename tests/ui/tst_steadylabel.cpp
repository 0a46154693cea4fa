/*
 * Shows a label texts of different lengths and counts the layout requests reaching its parent box,
 * to tell a plain text change from one that costs a new layout.
 */
#include "steadylabel.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

using namespace kyv;

namespace {
class LayoutRequests : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        // Returning false passes the event on, so the box still does its layout and the label can
        // widen.
        return false;
    }
};
} // namespace

class TestSteadyLabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A count that still fits leaves the layout above alone; one that does not fit widens the
    // label, which then keeps that width for shorter counts.
    void newTextLaysOutOnlyWhenItNeedsRoom()
    {
        QWidget box;
        auto *layout = new QVBoxLayout(&box);
        auto *label = new SteadyLabel(QStringLiteral("12"));
        layout->addWidget(label);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        LayoutRequests requests;
        // Installed once the window is exposed, so that the requests of the first layout are not
        // counted.
        box.installEventFilter(&requests);

        label->showText(QStringLiteral("13"));
        QApplication::processEvents();
        QCOMPARE(label->text(), QStringLiteral("13"));
        QCOMPARE(requests.count, 0);

        const QString wide = QStringLiteral("1234567890123");
        label->showText(wide);
        // Layout requests are posted, not sent at once: without this the count and width would be
        // read too early.
        QApplication::processEvents();
        QVERIFY(requests.count > 0);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(wide));

        const int width = label->width();
        // The widening left the count above zero.
        requests.count = 0;
        label->showText(QStringLiteral("1"));
        QApplication::processEvents();
        QCOMPARE(label->width(), width);
        QCOMPARE(requests.count, 0);
    }
};

QTEST_MAIN(TestSteadyLabel)
#include "tst_steadylabel.moc"
