/*
 * Implements a layout that fills lines from left to right and wraps. Measuring and placing share
 * one routine, arrange(), so the height reported for a width matches what setGeometry() later
 * uses.
 */
#include "flowlayout.h"

#include <QWidget>

namespace kyv {

FlowLayout::FlowLayout(QWidget *parent, int spacing)
    : QLayout(parent)
    , m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, not the widgets they wrap; takeAt() ends the loop with null once
    // the list is empty.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // value() yields null for an index out of range, which is how Qt's layout code finds the end.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // No direction is claimed, so the layout does not ask for space beyond its hint.
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as the narrowest item allows: a wide item then takes its own height for the width.
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // One line, as wide as all items side by side.
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += (width > 0 ? m_spacing : 0) + hint.width();
        height = qMax(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Collects a line before placing it, because centring needs the height of the tallest item. With a
// width of 100 and a spacing of 6, items of 40 and 50 take 96; a third of 30 would need 132 and
// starts a new line.
int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int lineWidth = qMax(1, area.width());
    struct Placed
    {
        QLayoutItem *item;
        QSize size;
    };
    QList<Placed> line;
    int y = area.y();
    int x = 0;
    int lineHeight = 0;
    const auto endLine = [&] {
        if (place) {
            int left = area.x();
            for (const Placed &p : std::as_const(line)) {
                // Each item sits in the middle of its line's height.
                p.item->setGeometry(QRect(QPoint(left, y + (lineHeight - p.size.height()) / 2), p.size));
                left += p.size.width() + m_spacing;
            }
        }
        line.clear();
        y += lineHeight + m_spacing;
        x = 0;
        lineHeight = 0;
    };
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        // An item is never wider than the line, and its height is then asked for that reduced
        // width.
        const int width = qMin(item->sizeHint().width(), lineWidth);
        const int height = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
        // The first item of a line is accepted without a check, so no empty line can arise.
        if (!line.isEmpty() && x + m_spacing + width > lineWidth)
            endLine();
        x += (line.isEmpty() ? 0 : m_spacing) + width;
        lineHeight = qMax(lineHeight, height);
        line.append({item, QSize(width, height)});
    }
    if (!line.isEmpty())
        endLine();
    // Each line added a spacing below itself, and the last one is taken off: lines of 20 and 24
    // with spacing 6 move y by 56 and use 50.
    const int used = y - area.y() - (y > area.y() ? m_spacing : 0);
    const QMargins m = contentsMargins();
    return used + m.top() + m.bottom();
}

} // namespace kyv
