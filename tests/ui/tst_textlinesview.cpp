#include "lines/textview.h"
#include "ui/onscreen.h"
#include "refreshticker.h"
#include "textlinesview.h"

#include <QAccessible>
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

    // The keys move the caret as in a read-only editor; before it is placed, the first key puts
    // it on the last line in sight.
    void keysMoveTheCaret_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("to");
        // 40 lines "line 0" … "line 39"; 10 in sight at the end: lines 30 to 39.
        QTest::newRow("Up, not yet placed") << QPoint(-1, -1) << int(Qt::Key_Up) << 0 << QPoint(0, 39);
        QTest::newRow("Up") << QPoint(3, 35) << int(Qt::Key_Up) << 0 << QPoint(3, 34);
        QTest::newRow("Up on the first line") << QPoint(3, 0) << int(Qt::Key_Up) << 0 << QPoint(3, 0);
        QTest::newRow("Left at a line's start") << QPoint(0, 35) << int(Qt::Key_Left) << 0 << QPoint(7, 34);
        QTest::newRow("Right at a line's end") << QPoint(7, 34) << int(Qt::Key_Right) << 0 << QPoint(0, 35);
        QTest::newRow("End") << QPoint(2, 31) << int(Qt::Key_End) << 0 << QPoint(7, 31);
        QTest::newRow("Home") << QPoint(5, 31) << int(Qt::Key_Home) << 0 << QPoint(0, 31);
        QTest::newRow("Ctrl+Home") << QPoint(5, 31) << int(Qt::Key_Home) << int(Qt::ControlModifier) << QPoint(0, 0);
        QTest::newRow("Page Up") << QPoint(1, 35) << int(Qt::Key_PageUp) << 0 << QPoint(1, 25);
        QTest::newRow("Page Down past the end") << QPoint(1, 35) << int(Qt::Key_PageDown) << 0 << QPoint(1, 39);
    }
    void keysMoveTheCaret()
    {
        QFETCH(QPoint, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, to);
        ShownView shown(QSize(400, 400));
        TextLinesView &view = shown.view;
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        while (view.visibleLineCount() > 10)
            view.resize(400, view.height() - 1);
        for (int i = 0; i < 40; ++i)
            shown.source.append(QStringLiteral("line %1").arg(i));
        QTRY_COMPARE(view.firstVisibleLine() + view.visibleLineCount(), 40);
        QCOMPARE(view.visibleLineCount(), 10);
        if (from.y() >= 0)
            view.placeCaret(from);
        QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(view.caret(), to);
    }

    // From the keyboard a screen reader reads the caret's line, and the view holds it while new
    // lines come; Shift selects, to copy; Ctrl+End follows the newest again.
    void theKeyboardReadsLineByLine()
    {
        ShownView shown(QSize(400, 160));
        TextLinesView &view = shown.view;
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const auto line = [](int i) { return QStringLiteral("DX de W3LPL:  14025.0  K%1ABC  CW 12 dB").arg(i); };
        for (int i = 0; i < 100; ++i)
            shown.source.append(line(i));
        QTRY_COMPARE(view.firstVisibleLine() + view.visibleLineCount(), 100);
        view.setFocus();
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(face && face->textInterface());
        QCOMPARE(face->role(), QAccessible::EditableText);
        QVERIFY(face->state().readOnly && face->state().multiLine);
        QAccessibleTextInterface &text = *face->textInterface();
        const auto caretLine = [&text] {
            int start = 0;
            int end = 0;
            return text.textAtOffset(text.cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
        };
        QTest::keyClick(&view, Qt::Key_Up);
        QCOMPARE(caretLine(), line(99));
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(&view, Qt::Key_Up);
        QCOMPARE(caretLine(), line(87));
        // What is read is what is in sight.
        QStringList inSight;
        for (int i = view.firstVisibleLine(); i < view.firstVisibleLine() + view.visibleLineCount(); ++i)
            inSight << line(i);
        QCOMPARE(text.text(0, -1), inSight.join(u'\n'));

        const int top = view.firstVisibleLine();
        for (int i = 100; i < 130; ++i)
            shown.source.append(line(i));
        QTRY_COMPARE(view.lineCount(), qsizetype(130));
        QTest::qWait(300);
        QCOMPARE(view.firstVisibleLine(), top);
        QCOMPARE(caretLine(), line(87));

        QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(view.selectedText(), line(87).mid(view.selectionRange().first.x()));
        QTest::keyClick(&view, Qt::Key_Home);
        QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(view.selectedText(), line(87));
        int from = 0;
        int to = 0;
        text.selection(0, &from, &to);
        QCOMPARE(text.text(from, to), line(87));

        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        for (int i = 130; i < 160; ++i)
            shown.source.append(line(i));
        QTRY_COMPARE(view.firstVisibleLine() + view.visibleLineCount(), 160);
        // The caret the view followed past starts again from the newest line in sight.
        QTest::keyClick(&view, Qt::Key_Up);
        QCOMPARE(caretLine(), line(159));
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
