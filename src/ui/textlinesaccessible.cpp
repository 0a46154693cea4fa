/*
 * Presents a TextLinesView to screen readers as read-only, multi-line text. Offsets count only
 * through the lines in sight, joined by newlines, so one offset names another place once the view
 * has scrolled. offsetOf() and placeOf() convert between these offsets and the view's places, and
 * caret and selection calls pass through them to the view. No text is kept here: each query reads
 * the view afresh.
 */
#include "textlinesaccessible.h"

#include "accessiblefactory.h"
#include "textlinesview.h"

#include <QAccessibleWidget>

namespace kyv {

namespace {

class TextLinesInterface final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TextLinesInterface(TextLinesView *view)
        : QAccessibleWidget(view, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes, the text interface lies at its own address
        // inside the object, and the caller gets only a void pointer.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(int start, int end) const override
    {
        const QString all = shown();
        start = qBound(0, start, int(all.size()));
        // A negative end means the end of the text, and an end before start gives an empty string:
        // of 10 characters, (4, -1) gives the last six and (8, 3) none.
        end = end < 0 ? int(all.size()) : qBound(start, end, int(all.size()));
        return all.mid(start, end - start);
    }

    int characterCount() const override { return int(shown().size()); }

    int cursorPosition() const override
    {
        const QPoint caret = view().caret();
        return caret.y() < 0 ? characterCount() : offsetOf(caret);
    }

    void setCursorPosition(int position) override { view().placeCaret(placeOf(position)); }

    int selectionCount() const override
    {
        const auto [from, to] = view().selectionRange();
        // Places out of sight on the same side share one offset, so a selection wholly above or
        // below the lines in sight counts as none.
        return from != to && offsetOf(from) != offsetOf(to) ? 1 : 0;
    }

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index != 0 || selectionCount() == 0)
            return;
        const auto [from, to] = view().selectionRange();
        *start = offsetOf(from);
        *end = offsetOf(to);
    }

    void setSelection(int, int start, int end) override
    {
        // The first call moves the anchor to the start, the second leaves it there and takes only
        // the caret to the end.
        view().placeCaret(placeOf(start));
        view().placeCaret(placeOf(end), true);
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // Placing the caret where it is, without extending, draws the anchor to it and so empties the
    // selection.
    void removeSelection(int) override { view().placeCaret(view().caret()); }

    QRect characterRect(int offset) const override
    {
        const QRect box = view().characterRect(placeOf(offset));
        return QRect(view().mapToGlobal(box.topLeft()), box.size());
    }

    int offsetAtPoint(const QPoint &point) const override { return offsetOf(view().placeAt(view().mapFromGlobal(point))); }

    void scrollToSubstring(int start, int) override { view().placeCaret(placeOf(start)); }

    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    TextLinesView &view() const { return *static_cast<TextLinesView *>(widget()); }

    // With 110 lines, the first in sight 100 and room for 20, this is 109; without lines it is -1,
    // so the loops over the lines do not run.
    int lastShownLine() const
    {
        return qMin(view().firstVisibleLine() + view().visibleLineCount(), int(view().lineCount())) - 1;
    }

    // The lines in sight, one to a line.
    QString shown() const
    {
        QStringList lines;
        for (int line = view().firstVisibleLine(); line <= lastShownLine(); ++line)
            lines << view().lineText(line);
        return lines.join(u'\n');
    }

    // A place in the text (x the column, y the line) as an offset in what is shown; places above
    // or below it are its start or end.
    int offsetOf(QPoint place) const
    {
        const int first = view().firstVisibleLine();
        if (place.y() < first)
            return 0;
        if (place.y() > lastShownLine())
            return characterCount();
        int offset = 0;
        // The 1 is the newline shown() puts between lines: with "abc" and "de" in sight, column 1
        // of the second line is offset 4 + 1 = 5.
        for (int line = first; line < place.y(); ++line)
            offset += int(view().lineText(line).size()) + 1;
        return offset + qMin(place.x(), int(view().lineText(place.y()).size()));
    }

    // The reverse of offsetOf(): with "abc" and "de", offset 3 stays behind the "c" and offset 5
    // becomes column 1 of the second line. The last line takes what remains, even past its end;
    // placeCaret() clips that.
    QPoint placeOf(int offset) const
    {
        int line = view().firstVisibleLine();
        for (; line < lastShownLine(); ++line) {
            const int length = int(view().lineText(line).size());
            if (offset <= length)
                break;
            offset -= length + 1;
        }
        return QPoint(qMax(0, offset), line);
    }
};

QAccessibleInterface *textLinesFactory(const QString &, QObject *object)
{
    auto *view = qobject_cast<TextLinesView *>(object);
    return view ? new TextLinesInterface(view) : nullptr;
}

} // namespace

void TextLinesAccessible::install()
{
    installAccessibleFactory(textLinesFactory);
}

} // namespace kyv
