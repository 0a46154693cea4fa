/*
 * Draws a table of counts as shaded cells and gives the pointer, the keyboard and a screen reader
 * access to the same cells. setCounts stores labels and counts and finds the largest; cellRect
 * works out each cell from the widget's current size, and painting, hit testing and the accessible
 * rectangles all use it. A cell is known either by row and column or, for AccessibleLabels, by one
 * index counted row by row. The arrow keys move m_chosen; a click or Enter only emits cellChosen
 * and leaves the rest to the receiver.
 */
#include "heatmap.h"
#include "focusstyle.h"

#include "colours.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QToolTip>

#include <algorithm>

namespace kyv {

HeatMap::HeatMap(const QString &objectName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    AccessibleLabels::install();
}

QString HeatMap::cellText(int row, int column) const
{
    // A row or column outside the table gives an empty label and a count of 0, as value() and
    // count() both check their index.
    return QStringLiteral("%1, %2: %3 spots").arg(m_rows.value(row), m_columns.value(column)).arg(count(row, column));
}

QString HeatMap::labelText(int index) const
{
    // The test for columns comes first because the division below needs at least one. With 3
    // columns, index 7 is row 2, column 1.
    if (m_columns.isEmpty() || index < 0 || index >= labelCount())
        return {};
    return cellText(index / int(m_columns.size()), index % int(m_columns.size()));
}

QRect HeatMap::labelRect(int index) const
{
    if (m_columns.isEmpty() || index < 0 || index >= labelCount())
        return {};
    return cellRect(index / int(m_columns.size()), index % int(m_columns.size())).toAlignedRect();
}

int HeatMap::chosenLabel() const
{
    // setCounts leaves m_chosen alone, so after a smaller table arrives it can lie outside; -1
    // then says that no cell is chosen.
    if (m_chosen.y() >= m_rows.size() || m_chosen.x() >= m_columns.size())
        return -1;
    return m_chosen.y() * int(m_columns.size()) + m_chosen.x();
}

void HeatMap::choose(int row, int column)
{
    if (m_rows.isEmpty() || m_columns.isEmpty())
        return;
    // At an edge the choice stays put: with 24 columns, Right from column 23 asks for 24 and gets
    // 23. A choice left outside by a smaller table comes back in here too. The empty table is
    // turned away above, since clamp needs a high bound not below the low one.
    m_chosen = QPoint(std::clamp(column, 0, int(m_columns.size()) - 1), std::clamp(row, 0, int(m_rows.size()) - 1));
    update();
    // The widget keeps the focus itself; the child index tells a screen reader which cell it has
    // moved to.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(chosenLabel());
    QAccessible::updateAccessibility(&focus);
}

void HeatMap::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left: choose(m_chosen.y(), m_chosen.x() - 1); return;
    case Qt::Key_Right: choose(m_chosen.y(), m_chosen.x() + 1); return;
    case Qt::Key_Up: choose(m_chosen.y() - 1, m_chosen.x()); return;
    case Qt::Key_Down: choose(m_chosen.y() + 1, m_chosen.x()); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (chosenLabel() >= 0)
            Q_EMIT cellChosen(m_chosen.y(), m_chosen.x());
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void HeatMap::setCounts(const QStringList &rows, const QStringList &columns, const std::vector<std::vector<int>> &counts)
{
    m_rows = rows;
    m_columns = columns;
    m_counts = counts;
    m_largest = 0;
    // An empty row counts as 0, because max_element would return its end, which must not be read.
    for (const auto &row : m_counts)
        m_largest = std::max(m_largest, row.empty() ? 0 : *std::max_element(row.begin(), row.end()));
    // The size hints depend on the labels and the number of rows and columns, so the layout has to
    // ask for them again.
    updateGeometry();
    update();
}

int HeatMap::count(int row, int column) const
{
    // The counts may have fewer or shorter rows than there are labels; a cell without a count
    // reads as 0.
    if (row < 0 || size_t(row) >= m_counts.size() || column < 0 || size_t(column) >= m_counts[size_t(row)].size())
        return 0;
    return m_counts[size_t(row)][size_t(column)];
}

double HeatMap::rowLabelWidth() const
{
    double widest = 0;
    for (const QString &r : m_rows)
        widest = std::max(widest, fontMetrics().horizontalAdvance(r) + 8.0);
    return widest;
}

double HeatMap::headerHeight() const
{
    return fontMetrics().height() + 4;
}

QRectF HeatMap::cellRect(int row, int column) const
{
    const double left = rowLabelWidth();
    const double top = headerHeight();
    // The cells share what the labels leave: 520 wide with labels of 40 and 24 columns gives 20
    // each. The lower bound of 1 avoids a division by zero in an empty table.
    const double w = (width() - left) / std::max<qsizetype>(1, m_columns.size());
    const double h = (height() - top) / std::max<qsizetype>(1, m_rows.size());
    return {left + column * w, top + row * h, w, h};
}

QPoint HeatMap::cellAt(QPoint point) const
{
    for (int r = 0; r < m_rows.size(); ++r) {
        for (int c = 0; c < m_columns.size(); ++c) {
            // Neighbours share an edge and contains() includes edges, so a point on one goes to
            // the cell found first, the upper or left one. The result holds the column in x and
            // the row in y.
            if (cellRect(r, c).contains(point))
                return {c, r};
        }
    }
    return {-1, -1};
}

QSize HeatMap::sizeHint() const
{
    return {int(rowLabelWidth() + 34 * m_columns.size()), int(headerHeight() + 20 * m_rows.size())};
}

QSize HeatMap::minimumSizeHint() const
{
    return {int(rowLabelWidth() + 14 * m_columns.size()), int(headerHeight() + 12 * m_rows.size())};
}

void HeatMap::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    // Runs when the function ends, so the ring lies over the cells; p is declared earlier and is
    // therefore still alive then.
    const auto ring = qScopeGuard([&] {
        if (hasFocus())
            FocusStyle::drawRing(p, rect(), pal, pal.color(QPalette::Base));
    });
    const QColor hot = pal.color(QPalette::Highlight);
    const QColor ground = pal.color(QPalette::Base);
    for (int c = 0; c < m_columns.size(); ++c) {
        const QRectF top = cellRect(0, c);
        p.setPen(pal.color(QPalette::Text));
        p.drawText(QRectF(top.left(), 0, top.width(), headerHeight()), Qt::AlignCenter, m_columns[c]);
    }
    for (int r = 0; r < m_rows.size(); ++r) {
        const QRectF first = cellRect(r, 0);
        p.setPen(pal.color(QPalette::Text));
        p.drawText(QRectF(0, first.top(), rowLabelWidth() - 4, first.height()), Qt::AlignRight | Qt::AlignVCenter, m_rows[r]);
        for (int c = 0; c < m_columns.size(); ++c) {
            const int n = count(r, c);
            const QRectF cell = cellRect(r, c).adjusted(0.5, 0.5, -0.5, -0.5);
            // A little colour for any count, full colour for the busiest cell.
            const double share = n == 0 || m_largest == 0 ? 0 : 0.15 + 0.85 * double(n) / m_largest;
            // Mixes the ground towards the highlight by share. With a largest count of 40, a count
            // of 10 gives 0.15 + 0.85 * 0.25, about 0.36 of the way.
            const QColor shade = QColor::fromRgbF(ground.redF() + (hot.redF() - ground.redF()) * share,
                                                  ground.greenF() + (hot.greenF() - ground.greenF()) * share,
                                                  ground.blueF() + (hot.blueF() - ground.blueF()) * share);
            p.fillRect(cell, shade);
            // A number too wide for its cell is left out; the tool tip still tells it.
            if (n > 0 && cell.width() >= fontMetrics().horizontalAdvance(QString::number(n)) + 2) {
                p.setPen(readableOn(shade, pal.color(QPalette::Text)));
                p.drawText(cell, Qt::AlignCenter, QString::number(n));
            }
            if (hasFocus() && QPoint(c, r) == m_chosen)
                FocusStyle::drawRing(p, cell, pal, shade);
        }
    }
}

bool HeatMap::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QPoint cell = cellAt(help->pos());
        if (cell.x() < 0) {
            // Over the labels there is no cell, so a tip still showing from a cell is taken away.
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), cellText(cell.y(), cell.x()), this);
        return true;
    }
    return QWidget::event(event);
}

void HeatMap::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell.x() >= 0)
        Q_EMIT cellChosen(cell.y(), cell.x());
}

} // namespace kyv
