/*
 * Moves the keyboard focus round an ordered list of window areas, wrapping at both ends. Two
 * shortcuts call move() with 1 or -1; it finds the area holding the focus, then steps on until a
 * visible area offers a control to stop at. Areas are held by guarded pointers, so one deleted
 * later reads as null and is passed over.
 */
#include "areacycler.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

namespace kyv {

namespace {

// The first control of an area the Tab key would stop at.
QWidget *firstStop(QWidget &area)
{
    if (area.focusPolicy() & Qt::TabFocus && area.isEnabled())
        return &area;
    QWidget *w = &area;
    // The focus chain is a ring through the whole window, so controls outside the area are
    // filtered out and coming back to the area ends the search.
    while ((w = w->nextInFocusChain()) && w != &area) {
        if (area.isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

} // namespace

AreaCycler::AreaCycler(QWidget &window, QList<QWidget *> areas)
    : QObject(&window)
{
    for (QWidget *a : areas)
        m_areas << a;
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), &window);
    next->setObjectName(QStringLiteral("nextArea"));
    connect(next, &QShortcut::activated, this, [this] { move(1); });
    auto *back = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), &window);
    back->setObjectName(QStringLiteral("previousArea"));
    connect(back, &QShortcut::activated, this, [this] { move(-1); });
}

int AreaCycler::areaOfFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    for (int i = 0; i < m_areas.size(); ++i) {
        if (m_areas[i] && focus && (m_areas[i] == focus || m_areas[i]->isAncestorOf(focus)))
            return i;
    }
    return -1;
}

QWidget *AreaCycler::move(int step)
{
    const int count = int(m_areas.size());
    const int from = areaOfFocus();
    // With the focus in no area, forward starts at -1 so that area 0 is tried first, and back
    // starts at 0 so that the last one is.
    int at = from < 0 ? (step > 0 ? -1 : 0) : from;
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the index from going negative: with 5 areas, back from 0 gives -1,
        // then 4. The last try is the starting area itself; with no areas the loop never runs, so
        // nothing is divided by zero.
        at = ((at + step) % count + count) % count;
        QWidget *area = m_areas[at];
        if (!area || !area->isVisible())
            continue;
        if (QWidget *stop = firstStop(*area)) {
            stop->setFocus(Qt::OtherFocusReason);
            return area;
        }
    }
    return nullptr;
}

} // namespace kyv
