/*
 * Paints the lines of a LineSource in a fixed-pitch font and lets mouse and keyboard select in
 * them. The source's signals only adjust state, set flags and request a tick; refresh() then sets
 * the scroll bars, follows the end if allowed and repaints once for all lines that came. The
 * vertical scroll bar counts whole lines, the horizontal one pixels. The selection runs from
 * m_anchor to m_cursor, both with the column in x and the line in y, and y is -1 while unplaced.
 * Placing the caret by key or selecting a found text sets m_held, which stops the following.
 */
#include "textlinesview.h"

#include "base/linesource.h"
#include "refreshticker.h"
#include "steadyscrollbar.h"
#include "textlinesaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace kyv {

TextLinesView::TextLinesView(const LineSource &source, RefreshTicker &ticker, std::function<bool()> follow,
                             QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_source(source)
    , m_follow(std::move(follow))
    , m_ticker(ticker)
{
    setObjectName(source.name());
    TextLinesAccessible::install();
    SteadyScrollBar::install(*this);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // Called outright because setFont() sends a font change only if the font differs from the one
    // in use; updateScrollBars() below needs the measures.
    updateMetrics();
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        // The operator's own scroll: back at the end, the view follows again.
        const QScrollBar *bar = verticalScrollBar();
        // actionTriggered comes from the user's scrolling, not from setValue(), so the view's own
        // scrolling never ends the hold here. The bar's value is not yet updated when the signal
        // comes, so sliderPosition() is asked.
        if (bar->sliderPosition() >= bar->maximum())
            m_held = false;
    });
    // Lines already in the source count as shown; the first refresh takes only later ones as new.
    m_linesShown = source.size();
    for (qsizetype i = 0; i < source.size(); ++i)
        m_longestLine = qMax(m_longestLine, source.line(i).size());
    // Only the length is noted per line; scroll bars and painting wait for the tick, however many
    // lines come before it.
    connect(&source, &LineSource::appended, this, [this](const QString &line) {
        m_longestLine = qMax(m_longestLine, line.size());
        m_changed = true;
        m_ticker.request();
    });
    connect(&source, &LineSource::cleared, this, [this] {
        m_longestLine = 0;
        // The old places would point into text that is gone, so both go back to unplaced.
        m_anchor = m_cursor = QPoint(-1, -1);
        m_changed = true;
        m_cleared = true;
        m_ticker.request();
    });
    connect(&source, &LineSource::dropped, this, [this](qsizetype count) {
        // The lines in sight and the selection keep to their text as the old lines go.
        m_linesShown = qMax<qsizetype>(0, m_linesShown - count);
        const auto shift = [count](QPoint &p) {
            p.ry() = p.y() - int(count);
            if (p.y() < 0)
                p = QPoint(0, 0);
        };
        // An unplaced caret must stay at -1; shifting it would turn it into a place at the start.
        if (m_anchor.y() >= 0) {
            shift(m_anchor);
            shift(m_cursor);
        }
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(int(qMax<qsizetype>(0, bar->value() - count)));
        m_changed = true;
        m_cleared = true; // painted whole at the tick
        m_ticker.request();
    });
    connect(&ticker, &RefreshTicker::tick, this, &TextLinesView::refresh);
    updateScrollBars();
}

qsizetype TextLinesView::lineCount() const
{
    return m_source.size();
}

int TextLinesView::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

// Counts whole lines only: 290 pixels at 14 a line give 20, with 10 pixels left for part of
// another. It is at least 1, so that paging moves even in a very low view.
int TextLinesView::visibleLineCount() const
{
    return qMax(1, viewport()->height() / m_lineHeight);
}

// The line height is rounded up to whole pixels because scrolling moves the picture by it. The
// character width stays a fraction, as a rounding error would grow along a long line. The lower
// limit of 1 keeps the divisions by either one valid.
void TextLinesView::updateMetrics()
{
    const QFontMetricsF fm(font());
    m_charWidth = qMax<qreal>(1, fm.horizontalAdvance(QLatin1Char('M')));
    m_lineHeight = qMax(1, qCeil(fm.height()));
    m_ascent = qCeil(fm.ascent());
}

void TextLinesView::refresh()
{
    if (!m_changed)
        return;
    m_changed = false;
    // Taken before updateScrollBars(), because a shorter range can itself move the bar.
    const int before = verticalScrollBar()->value();
    const qsizetype firstNew = std::exchange(m_linesShown, m_source.size());
    updateScrollBars();
    // Without a follow function the view follows by default; a hold wins over either answer.
    if ((!m_follow || m_follow()) && !m_held)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    tellFollowed(before);
    // After a clear or a drop, what is drawn no longer matches the line numbers, so painting only
    // the new part would leave old text standing.
    if (std::exchange(m_cleared, false)) {
        viewport()->update();
        return;
    }
    // A scroll moves what is drawn and paints only the lines that came into sight; without
    // one, the new lines are painted where they are in sight.
    if (verticalScrollBar()->value() != before)
        return;
    const qsizetype top = (firstNew - firstVisibleLine()) * m_lineHeight;
    if (top < viewport()->height())
        viewport()->update(QRect(0, int(qMax<qsizetype>(0, top)), viewport()->width(), viewport()->height()));
}

void TextLinesView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy * m_lineHeight);
    if (dy < 0) {
        // The lines that came into sight start above the strip the scroll exposed when the view
        // is not a whole number of lines high: repaint from the first of them down.
        const int top = qMax(0, (visibleLineCount() + dy) * m_lineHeight);
        viewport()->update(QRect(0, top, viewport()->width(), viewport()->height() - top));
    }
}

void TextLinesView::updateScrollBars()
{
    const int visible = visibleLineCount();
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
    // The largest value puts the last line at the bottom: 100 lines with 20 in sight give 0 to 80.
    verticalScrollBar()->setRange(0, int(qMax<qsizetype>(0, m_source.size() - visible)));
    // The 4 pixels leave room beside the text, which paintEvent() starts 2 pixels in. The cap
    // keeps the width of an extremely long line within an int.
    const int width = int(qMin<qreal>(m_longestLine * m_charWidth + 4, 1e6));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(int(m_charWidth));
    horizontalScrollBar()->setRange(0, qMax(0, width - viewport()->width()));
}

void TextLinesView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The page steps and both ranges depend on the viewport's size.
    updateScrollBars();
}

void TextLinesView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateMetrics();
        updateScrollBars();
        viewport()->update();
    }
}

std::pair<QPoint, QPoint> TextLinesView::orderedSelection() const
{
    // The line decides first and the column only within one line, so a drag upwards gives the same
    // range as one downwards.
    const bool forward = m_anchor.y() < m_cursor.y() || (m_anchor.y() == m_cursor.y() && m_anchor.x() <= m_cursor.x());
    return forward ? std::pair{m_anchor, m_cursor} : std::pair{m_cursor, m_anchor};
}

void TextLinesView::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    p.setFont(font());
    const int first = firstVisibleLine();
    // Only the lines the repaint reaches: a new line should not lay out the whole view again.
    const QRect dirty = event->rect();
    // One past the last line to paint. The extra 1 covers a line cut off at the bottom, and the
    // last term rounds up: at 14 pixels a line, a dirty bottom of 13 gives one line and 14 gives
    // two.
    const qsizetype last = std::min<qsizetype>({m_source.size(), first + visibleLineCount() + 1,
                                                first + (dirty.bottom() + m_lineHeight) / m_lineHeight});
    const int firstDirty = first + qMax(0, dirty.top()) / m_lineHeight;
    const int xOffset = horizontalScrollBar()->value();
    // The focus shows even a selection that setSelectionShown() has hidden, which is why focus
    // changes repaint the view.
    const bool hasSelection = m_anchor.y() >= 0 && m_anchor != m_cursor && (m_selectionShown || hasFocus());
    const auto [selStart, selEnd] = orderedSelection();
    const QPalette &pal = palette();
    for (qsizetype i = firstDirty; i < last; ++i) {
        const QString text = m_source.line(i);
        const int y = int(i - first) * m_lineHeight;
        if (hasSelection && i >= selStart.y() && i <= selEnd.y()) {
            const int from = i == selStart.y() ? selStart.x() : 0;
            // Where the selection runs on to the next line, the band is one column longer than the
            // text, so a selected empty line can be seen too.
            const int to = i == selEnd.y() ? selEnd.x() : int(text.size()) + 1;
            const QRectF band(from * m_charWidth - xOffset + 2, y, (to - from) * m_charWidth, m_lineHeight);
            p.fillRect(band, pal.brush(QPalette::Highlight));
        }
        // Only the columns in sight are drawn: a line may be very long.
        const qsizetype firstColumn = qMax<qsizetype>(0, qFloor((xOffset - 2) / m_charWidth));
        // Two more columns cover the ones cut off at the left and right. With 8-pixel characters
        // scrolled by 100, drawing starts at column 98 / 8 = 12, at pixel 2 + 96 - 100 = -2.
        const qsizetype columns = qCeil(viewport()->width() / m_charWidth) + 2;
        // The line is empty or ends left of the view; its selection band is already drawn.
        if (firstColumn >= text.size())
            continue;
        p.setPen(pal.color(QPalette::Text));
        p.drawText(QPointF(2 + firstColumn * m_charWidth - xOffset, y + m_ascent), text.mid(firstColumn, columns));
    }
    // The keyboard's place, while the keys are here.
    if (hasFocus() && m_cursor.y() >= first && m_cursor.y() < last)
        p.fillRect(QRectF(1 + m_cursor.x() * m_charWidth - xOffset, (m_cursor.y() - first) * m_lineHeight, 2, m_lineHeight),
                   pal.color(QPalette::Text));
}

// The point may lie outside the viewport, as in a drag; the place is then clipped to the nearest
// line and column. Without lines it is (0, 0), which names no line, so a caller that reads the
// line must check the size first.
QPoint TextLinesView::positionAt(const QPoint &viewportPos) const
{
    const qsizetype lines = m_source.size();
    if (lines == 0)
        return {0, 0};
    const qsizetype wanted = firstVisibleLine() + viewportPos.y() / m_lineHeight;
    const int line = int(qBound<qsizetype>(0, wanted, lines - 1));
    const qreal x = viewportPos.x() + horizontalScrollBar()->value() - 2;
    // Rounds to the nearest gap between characters: at 8 pixels each, x 11 gives column 1 and x 13
    // gives column 2.
    const qsizetype column = qRound(x / m_charWidth);
    return {int(qBound<qsizetype>(0, column, m_source.line(line).size())), line};
}

void TextLinesView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_cursor = positionAt(event->position().toPoint());
    // Shift keeps the old anchor and so extends the selection, unless nothing was placed yet.
    if (!(event->modifiers() & Qt::ShiftModifier) || m_anchor.y() < 0)
        m_anchor = m_cursor;
    viewport()->update();
    Q_EMIT selectionChanged();
}

void TextLinesView::mouseMoveEvent(QMouseEvent *event)
{
    // A clear during a drag takes the anchor away; the drag then selects nothing more until the
    // next press.
    if (!(event->buttons() & Qt::LeftButton) || m_anchor.y() < 0)
        return;
    m_cursor = positionAt(event->position().toPoint());
    viewport()->update();
    Q_EMIT selectionChanged();
}

void TextLinesView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_source.size() == 0)
        return;
    const QPoint at = positionAt(event->position().toPoint());
    const QString text = m_source.line(at.y());
    int from = qMin(at.x(), int(text.size()));
    int to = from;
    // Grows both ways up to white space: in "set speed 250", column 5 gives 4 to 9, the word
    // "speed". Amid several spaces neither loop moves and the selection is empty.
    while (from > 0 && !text[from - 1].isSpace())
        --from;
    while (to < text.size() && !text[to].isSpace())
        ++to;
    m_anchor = QPoint(from, at.y());
    m_cursor = QPoint(to, at.y());
    viewport()->update();
    Q_EMIT selectionChanged();
}

QString TextLinesView::selectedText() const
{
    if (m_anchor.y() < 0 || m_anchor == m_cursor || m_source.size() == 0)
        return {};
    const auto [start, end] = orderedSelection();
    QStringList parts;
    for (int line = start.y(); line <= end.y() && line < m_source.size(); ++line) {
        const QString text = m_source.line(line);
        const int from = line == start.y() ? start.x() : 0;
        const int to = line == end.y() ? end.x() : int(text.size());
        parts << text.mid(from, to - from);
    }
    return parts.join(u'\n');
}

void TextLinesView::selectAll()
{
    if (m_source.size() == 0)
        return;
    m_anchor = QPoint(0, 0);
    // The caret goes to the end of the last line, but the view does not scroll there.
    m_cursor = QPoint(int(m_source.line(m_source.size() - 1).size()), int(m_source.size() - 1));
    viewport()->update();
    Q_EMIT selectionChanged();
}

void TextLinesView::setSelectionShown(bool shown)
{
    if (m_selectionShown == shown)
        return;
    m_selectionShown = shown;
    viewport()->update();
}

void TextLinesView::select(qsizetype line, qsizetype column, qsizetype length)
{
    m_selectionShown = true;
    if (line < 0 || line >= m_source.size())
        return;
    // Otherwise the next refresh could follow new lines and scroll the found text away. Column and
    // length are stored as given, so the caller has to keep them within the line.
    m_held = true;
    m_anchor = QPoint(int(column), int(line));
    m_cursor = QPoint(int(column + length), int(line));
    const int visible = visibleLineCount();
    if (line < firstVisibleLine() || line >= firstVisibleLine() + visible)
        verticalScrollBar()->setValue(int(qMax<qsizetype>(0, line - visible / 2)));
    viewport()->update();
    Q_EMIT selectionChanged();
}

void TextLinesView::scrollToTop()
{
    verticalScrollBar()->setValue(0);
}

void TextLinesView::scrollToBottom()
{
    // Lines may have come since the last refresh tick.
    updateScrollBars();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TextLinesView::copy() const
{
    const QString text = selectedText();
    // Copying with nothing selected leaves the clipboard as it was.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void TextLinesView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    const std::optional<QPoint> to = caretMovedBy(*event);
    if (!to) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const bool down = event->key() == Qt::Key_Down || event->key() == Qt::Key_PageDown;
    // Must be worked out before placeCaret() moves the caret: Down onto the last line still holds
    // the view, and only the next Down there lets it go.
    const bool pastTheEnd = down && m_cursor.y() >= m_source.size() - 1;
    placeCaret(*to, event->modifiers() & Qt::ShiftModifier);
    // Ctrl+End, or Down on the last line: the view follows the new lines again.
    if (pastTheEnd || (event->key() == Qt::Key_End && (event->modifiers() & Qt::ControlModifier))) {
        // Comes after placeCaret(), which sets the hold again.
        m_held = false;
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
}

// The place returned may lie outside the text, such as line -1 for Up on the first line;
// placeCaret() clips it.
std::optional<QPoint> TextLinesView::caretMovedBy(const QKeyEvent &event) const
{
    const qsizetype lines = m_source.size();
    if (lines == 0)
        return std::nullopt;
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    // Before the caret is placed, or once the view has followed new lines past it, the keys
    // place it on the last line in sight.
    const bool placed = m_cursor.y() >= 0 && (m_held || m_cursor.y() >= firstVisibleLine());
    const QPoint at = placed ? m_cursor : QPoint(0, int(qMin<qsizetype>(lines - 1, firstVisibleLine() + visibleLineCount() - 1)));
    // With a step of 0, Up, Down and the page keys only bring the caret to the line chosen above,
    // and the next press moves it.
    const int step = placed ? 1 : 0;
    const int length = int(lineText(at.y()).size());
    switch (event.key()) {
    case Qt::Key_Up:
        return QPoint(at.x(), at.y() - step);
    case Qt::Key_Down:
        return QPoint(at.x(), at.y() + step);
    case Qt::Key_PageUp:
        return QPoint(at.x(), at.y() - step * visibleLineCount());
    case Qt::Key_PageDown:
        return QPoint(at.x(), at.y() + step * visibleLineCount());
    case Qt::Key_Left:
        // At either end of a line, Left and Right go over to the neighbouring line, as if the line
        // break were one character.
        if (at.x() == 0 && at.y() > 0)
            return QPoint(int(lineText(at.y() - 1).size()), at.y() - 1);
        return QPoint(at.x() - step, at.y());
    case Qt::Key_Right:
        if (at.x() >= length && at.y() < lines - 1)
            return QPoint(0, at.y() + 1);
        return QPoint(at.x() + step, at.y());
    case Qt::Key_Home:
        return ctrl ? QPoint(0, 0) : QPoint(0, at.y());
    case Qt::Key_End:
        return ctrl ? QPoint(int(lineText(int(lines - 1)).size()), int(lines - 1)) : QPoint(length, at.y());
    default:
        return std::nullopt;
    }
}

// Lines outside the text read as empty, so callers may ask past either end.
QString TextLinesView::lineText(int line) const
{
    return line >= 0 && line < m_source.size() ? m_source.line(line) : QString();
}

std::pair<QPoint, QPoint> TextLinesView::selectionRange() const
{
    if (m_anchor.y() < 0)
        return {m_cursor, m_cursor};
    return orderedSelection();
}

void TextLinesView::placeCaret(QPoint place, bool extend)
{
    const qsizetype lines = m_source.size();
    if (lines == 0)
        return;
    // The line is clipped first, because the limit of the column depends on it: (50, 200) in 100
    // lines, the last 12 characters long, becomes (12, 99).
    place.setY(int(qBound(qsizetype(0), qsizetype(place.y()), lines - 1)));
    place.setX(int(qBound(qsizetype(0), qsizetype(place.x()), m_source.line(place.y()).size())));
    if (!extend || m_anchor.y() < 0)
        m_anchor = place;
    m_cursor = place;
    m_selectionShown = true;
    // Keeps refresh() from scrolling away from the caret when new lines come.
    m_held = true;
    const int first = firstVisibleLine();
    const int visible = visibleLineCount();
    if (place.y() < first)
        verticalScrollBar()->setValue(place.y());
    else if (place.y() >= first + visible)
        verticalScrollBar()->setValue(place.y() - visible + 1);
    QScrollBar *across = horizontalScrollBar();
    const int x = qRound(place.x() * m_charWidth);
    if (x < across->value())
        across->setValue(x);
    else if (x > across->value() + viewport()->width() - 2 * m_charWidth)
        across->setValue(x - viewport()->width() + qRound(2 * m_charWidth));
    viewport()->update();
    Q_EMIT selectionChanged();
    // Last, because the offset told to the reader counts from the first line in sight, which the
    // scrolling above may have changed.
    tellCaret();
}

// Uses the same 2-pixel margin and scroll offsets as paintEvent(), then adds the viewport's
// position within the view.
QRect TextLinesView::characterRect(QPoint place) const
{
    const int x = qRound(2 + place.x() * m_charWidth - horizontalScrollBar()->value());
    const int y = (place.y() - firstVisibleLine()) * m_lineHeight;
    return QRect(viewport()->mapTo(this, QPoint(x, y)), QSize(qRound(m_charWidth), m_lineHeight));
}

QPoint TextLinesView::placeAt(const QPoint &point) const
{
    return positionAt(viewport()->mapFrom(this, point));
}

void TextLinesView::tellCaret()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleTextInterface *text = face ? face->textInterface() : nullptr) {
        QAccessibleTextCursorEvent moved(this, text->cursorPosition());
        QAccessible::updateAccessibility(&moved);
    }
}

void TextLinesView::tellFollowed(int top)
{
    const int now = firstVisibleLine();
    if (now == top || !hasFocus() || !QAccessible::isActive())
        return;
    // The reader hears the lines that came in, as from a terminal; what left at the top is
    // gone from what it reads.
    const int visible = visibleLineCount();
    // After a jump of more than a page, only the lines that were in sight are told as gone.
    const int left = qMin(now - top, visible);
    QStringList gone;
    for (int line = top; line < top + left; ++line)
        gone << lineText(line) + u'\n';
    QAccessibleTextRemoveEvent removed(this, 0, gone.join(QString()));
    QAccessible::updateAccessibility(&removed);
    QStringList came;
    int kept = 0;
    // The insertion starts behind the lines that stayed, each counted with its newline. That
    // offset holds only once the removal has been told, so the two events keep this order.
    for (int line = now; line < now + visible - left; ++line)
        kept += int(lineText(line).size()) + 1;
    for (int line = now + visible - left; line < now + visible && line < m_source.size(); ++line)
        came << lineText(line);
    QAccessibleTextInsertEvent inserted(this, kept, came.join(u'\n'));
    QAccessible::updateAccessibility(&inserted);
}

void TextLinesView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The caret and a hidden selection are drawn only with the focus, so both focus events
    // repaint.
    viewport()->update();
}

void TextLinesView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace kyv
