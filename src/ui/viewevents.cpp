/*
 * Filters the events of the watched views and turns them into calls and flags on the objects in
 * Parts. The constructor hooks up the terminal and the other text view; grids and further views
 * are added through the two watch methods.
 */
#include "viewevents.h"

#include "app/windowcommands.h"
#include "criteria/criteriaeditor.h"
#include "grids/grids.h"
#include "lines/linerouter.h"
#include "pages/playback.h"
#include "textlinesview.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QKeyEvent>

namespace kyv {

ViewEvents::ViewEvents(Parts parts, TextLinesView &terminal, TextLinesView &wwv, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_terminal(terminal)
    , m_wwv(wwv)
{
    terminal.viewport()->installEventFilter(this);
    wwv.installEventFilter(this);
}

void ViewEvents::watchForEscape(QObject &view)
{
    m_escapes << &view;
    view.installEventFilter(this);
}

void ViewEvents::watchGrid(QWidget &grid, int page)
{
    grid.setProperty("page", page);
    watchForEscape(grid);
    // A scroll area gets its mouse events at the viewport but its keys at the view itself, so both
    // need the filter.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(&grid))
        area->viewport()->installEventFilter(this);
}

bool ViewEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_escapes.contains(watched))
            m_parts.playback.stop();
        break;
    case QEvent::MouseButtonPress:
        // Any button: the grid pop-up's "Clear" acts on the grid last pressed.
        if (watched->parent() && watched->parent()->property("page").isValid())
            m_parts.commands.tabtoclear = watched->parent()->property("page").toInt();
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == m_terminal.viewport())
            m_parts.criteriaEditor.copyToAlertCall(m_parts.grids.chosenCall);
        break;
    case QEvent::Enter:
        if (watched == m_terminal.viewport()) {
            m_terminal.setSelectionShown(true);
            m_parts.switches.Pause_Flag2 = true;
        }
        break;
    case QEvent::Leave:
        if (watched == m_terminal.viewport()) {
            // With the pointer gone, the selection stays visible only while the terminal has the
            // keyboard focus.
            m_terminal.setSelectionShown(m_terminal.hasFocus());
            m_parts.switches.Pause_Flag2 = false;
            m_terminal.scrollToBottom();
        } else if (watched == &m_wwv) {
            m_wwv.scrollToBottom();
        }
        break;
    default:
        break;
    }
    // Nothing is consumed: the views still handle each event themselves.
    return false;
}

} // namespace kyv
