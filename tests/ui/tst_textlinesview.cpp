#include "lines/textview.h"
#include "ui/onscreen.h"
#include "refreshticker.h"
#include "textlinesview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace kyv;
using test::onScreen;

namespace {

// A view of its own lines, shown.
struct ShownView
{
    TextView source{QStringLiteral("terminal")};
    RefreshTicker ticker;
    TextLinesView view{source, ticker};

    explicit ShownView(QSize size)
    {
        view.resize(size);
        view.show();
    }
};

} // namespace

class TestTextLinesView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Past its limit the oldest lines leave; a view scrolled back keeps showing, and keeps
    // selected, the text it had.
    void oldLinesLeaveAndTheViewKeepsItsText()
    {
        TextView source(QStringLiteral("terminal"));
        source.setLimit(640);
        RefreshTicker ticker;
        TextLinesView view(source, ticker, [] { return false; });
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const auto line = [](int i) { return QStringLiteral("line %1").arg(i); };
        for (int i = 0; i < 600; ++i)
            source.append(line(i));
        QTRY_VERIFY(view.verticalScrollBar()->maximum() > 570);
        view.verticalScrollBar()->setValue(570);
        view.select(575, 0, line(575).size());
        QCOMPARE(view.selectedText(), line(575));
        QSignalSpy dropped(&source, &LineSource::dropped);
        for (int i = 600; i < 700; ++i)
            source.append(line(i));
        QVERIFY(source.size() <= 640);
        QCOMPARE(source.line(source.size() - 1), line(699));
        QCOMPARE(source.line(0), line(700 - int(source.size())));
        QVERIFY(!dropped.isEmpty());
        QTRY_COMPARE(source.line(view.firstVisibleLine()), line(570));
        QCOMPARE(view.selectedText(), line(575));
    }

    // Lines streaming into a view that is not a whole number of lines high: what is on screen
    // after each scroll is what a full repaint of the same lines gives.
    void streamingLinesPaintAsAFullRepaint_data()
    {
        QTest::addColumn<int>("extraPixels");
        QTest::newRow("whole lines") << 0;
        QTest::newRow("a third of a line more") << -1;
        QTest::newRow("most of a line more") << -2;
    }
    void streamingLinesPaintAsAFullRepaint()
    {
        QFETCH(int, extraPixels);
        TextView source(QStringLiteral("terminal"));
        RefreshTicker ticker;
        TextLinesView view(source, ticker);
        view.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int lineHeight = qCeil(QFontMetricsF(view.font()).height());
        const int extra = extraPixels == 0 ? 0 : extraPixels == -1 ? lineHeight / 3 : lineHeight - 2;
        view.resize(420, lineHeight * 8 + extra);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int i = 0; i < 14; ++i) {
            source.append(QStringLiteral("DX de DL3DTH-#:  7018.3  RW1M  CW  %1 dB  18 WPM  CQ  2347Z").arg(i));
            QTRY_COMPARE(view.verticalScrollBar()->value(), qMax(0, i + 1 - view.visibleLineCount()));
            QApplication::processEvents();
        }
        QVERIFY(view.verticalScrollBar()->value() > 0);
        const QImage streamed = onScreen(view, *view.viewport());
        view.viewport()->repaint();
        const QImage full = onScreen(view, *view.viewport());
        QCOMPARE(streamed, full);
    }

    // Lines arriving in a view that is not yet full, so nothing scrolls: each refresh paints
    // the new lines where they stand.
    void linesIntoAViewNotYetFullPaintAsAFullRepaint()
    {
        ShownView shown(QSize(420, 200));
        TextLinesView &view = shown.view;
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int i = 0; i < 4; ++i) {
            QSignalSpy refreshed(&shown.ticker, &RefreshTicker::tick);
            shown.source.append(QStringLiteral("DX de DL3DTH-#:  7018.3  RW1M  CW  %1 dB  18 WPM  CQ  2347Z").arg(i));
            QVERIFY(refreshed.wait());
            QApplication::processEvents();
        }
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        const QImage arrived = onScreen(view, *view.viewport());
        view.viewport()->repaint();
        QCOMPARE(arrived, onScreen(view, *view.viewport()));
    }

    // A line of the longest kind the intake hands on costs what is in sight, not its length.
    void longLinePaintsOnlyWhatIsInSight()
    {
        ShownView shown(QSize(400, 200));
        TextView &source = shown.source;
        TextLinesView &view = shown.view;
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        source.append(QString(256 * 1024, u'x') + QStringLiteral("END"));
        source.append(QStringLiteral("short"));
        QTRY_COMPARE(view.lineCount(), qsizetype(2));
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
        const QImage atEnd = view.viewport()->grab().toImage();
        QVERIFY(!atEnd.isNull());
        // The end of the long line is drawn where its columns are.
        bool inked = false;
        for (int y = 0; y < atEnd.height() / 4 && !inked; ++y)
            for (int x = atEnd.width() / 2; x < atEnd.width() && !inked; ++x)
                inked = atEnd.pixelColor(x, y) != atEnd.pixelColor(0, atEnd.height() - 1);
        QVERIFY(inked);
    }
};

QTEST_MAIN(TestTextLinesView)
#include "tst_textlinesview.moc"
