#pragma once

#include <QAbstractScrollArea>
#include <QPoint>

#include <functional>
#include <optional>

namespace kyv {

class RefreshTicker;
class LineSource;

// Shows a core text view as lines of fixed-pitch text. Only the lines in sight are laid out
// and painted, so a session of any length costs the same per new line; new lines are taken
// at the view refresh. Text can be selected with the mouse (double click: one word) and copied.
// From the keyboard a caret goes through the text as in a read-only editor (Shift selects), and
// holds the view where it is; a screen reader reads the lines in sight and the caret's line.
class TextLinesView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // follow: asked at each refresh; false keeps the view where the operator has it.
    TextLinesView(const LineSource &source, RefreshTicker &ticker, std::function<bool()> follow = {},
                  QWidget *parent = nullptr);

    qsizetype lineCount() const;
    QString selectedText() const;
    void selectAll();
    // Selects length characters of one line from column and brings them into sight.
    void select(qsizetype line, qsizetype column, qsizetype length);
    void scrollToTop();
    void scrollToBottom();
    // A hidden selection shows again when the view has the focus.
    void setSelectionShown(bool shown);
    void copy() const;
    int firstVisibleLine() const;
    int visibleLineCount() const;
    QString lineText(int line) const;

    // The caret: x the column, y the line; y is -1 before the keyboard or the mouse placed it.
    QPoint caret() const { return m_cursor; }
    // The selected text's first and last place, the same when nothing is selected.
    std::pair<QPoint, QPoint> selectionRange() const;
    // Puts the caret at `place` and brings it into sight, the selection from the anchor when
    // `extend`; the view then holds until the caret goes past the last line.
    void placeCaret(QPoint place, bool extend = false);
    // One character's box, in the view's own coordinates.
    QRect characterRect(QPoint place) const;
    // The text place under a point of the view.
    QPoint placeAt(const QPoint &point) const;

Q_SIGNALS:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // A place in the text: x is the column, y the line.
    QPoint positionAt(const QPoint &viewportPos) const;
    std::pair<QPoint, QPoint> orderedSelection() const;
    // The caret's new place for a key that moves it; none for any other key.
    std::optional<QPoint> caretMovedBy(const QKeyEvent &event) const;
    // Tells a screen reader of the caret, and of the lines that followed into sight from `top`.
    void tellCaret();
    void tellFollowed(int top);
    void refresh();
    void updateScrollBars();
    void updateMetrics();

    const LineSource &m_source;
    std::function<bool()> m_follow;
    qsizetype m_longestLine = 0;
    qreal m_charWidth = 8;
    int m_lineHeight = 14;
    int m_ascent = 11;
    QPoint m_anchor{-1, -1};
    QPoint m_cursor{-1, -1};
    RefreshTicker &m_ticker;
    bool m_changed = false;
    bool m_cleared = false;
    // The lines there were at the last refresh: the ones after them are new.
    qsizetype m_linesShown = 0;
    bool m_selectionShown = true;
    // A found text holds the view until the operator scrolls back to the end.
    bool m_held = false;
};

} // namespace kyv
