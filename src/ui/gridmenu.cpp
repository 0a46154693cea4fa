/*
 * Gives a spot grid its context menu and answers a row by replying through the WSJT-X link. The
 * core decides which entries show, in what order and with what captions; open() pairs each entry's
 * object name with the function to run. The clicked cell is made current before the entries are
 * fetched, and several functions then work on the call, comment, grid or column that Grids holds
 * as chosen.
 */
#include "gridmenu.h"

#include "alerts/dxannouncer.h"
#include "app/gridmenuentries.h"
#include "app/windowcommands.h"
#include "config/settings.h"
#include "criteria/criteriaeditor.h"
#include "grids/grids.h"
#include "link/logactions.h"
#include "link/wsjtxlink.h"
#include "pages/pagefiles.h"
#include "spotgridview.h"

#include <QHash>

#include <QMenu>

#include <functional>

namespace kyv {

// The view is the parent and deletes this object with itself, so m_view stays valid.
GridMenu::GridMenu(SpotGridView &view, Parts parts)
    : QObject(&view)
    , m_view(view)
    , m_parts(parts)
{
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view, &QWidget::customContextMenuRequested, this, &GridMenu::open);
    connect(&view, &SpotGridView::rowAnswered, this, &GridMenu::answer);
}

void GridMenu::answer(const QModelIndex &index)
{
    const SpotGrid &grid = m_view.grid();
    // Rows without the Wsjtx flag are ignored. The call comes from the row's Call column,
    // whichever cell was answered.
    if (index.isValid() && (grid.flagsAt(index.row()) & Spot::Wsjtx))
        m_parts.wsjtx.replyTo(grid.cell(int(GridColumn::Call), index.row()));
}

void GridMenu::open(const QPoint &pos)
{
    const QModelIndex at = m_view.indexAt(pos);
    // A click below the last row has no valid index: the current cell stays and the menu still
    // opens.
    if (at.isValid())
        m_view.setCurrentIndex(at);
    LogActions &actions = m_parts.logActions;
    CriteriaEditor &editor = m_parts.criteriaEditor;
    Grids &grids = m_parts.grids;
    // What each item runs; which items show and their captions come from the core.
    const QHash<QString, std::function<void()>> run{
        {QStringLiteral("gridLookUpOnQrz"), [this] { m_parts.commands.lookUpOnQrz(); }},
        {QStringLiteral("checkInLog"), [&actions] { actions.checkInLog(); }},
        {QStringLiteral("commentsInLog"), [&actions] { actions.commentToLog(); }},
        {QStringLiteral("copyToLinkCall"), [&actions] { actions.callToLink(); }},
        {QStringLiteral("copyTextToComments"), [this, &grids] { m_parts.announcer.copyComment(grids.chosenComment); }},
        {QStringLiteral("copyToAlertCall"), [&] { editor.copyToAlertCall(grids.chosenCall); }},
        {QStringLiteral("copyToLookFor"), [&] { editor.copyToLookFor(grids.chosenComment); }},
        {QStringLiteral("copyToSpotterCall"), [&] { editor.copyToSpotterCall(grids.chosenCall); }},
        {QStringLiteral("copyToIgnoredSpotter"), [&] { editor.ignoreSpotter(grids.chosenCall); }},
        {QStringLiteral("clearGrid"), [this] { m_parts.commands.clearChosenGrid(); }},
        {QStringLiteral("savePage"), [this] { m_parts.pages.saveShownPage(); }},
        {QStringLiteral("tuneRadio"), [&actions] { actions.tuneRadio(); }},
        {QStringLiteral("sort"), [&grids] { grids.sortGrid(grids.chosenGrid, grids.chosenColumn); }},
        {QStringLiteral("repaint"), [this] { m_view.viewport()->update(); }},
    };
    // exec() returns only once the menu has closed, so the functions may capture this method's
    // locals by reference.
    QMenu menu;
    menu.setObjectName(QStringLiteral("gridMenu"));
    for (const GridMenuEntry &entry : gridMenuEntries(grids, m_parts.settings.debugOn)) {
        if (!entry.shown)
            continue;
        // The lookup is by object name, so a shown entry needs a key of exactly that spelling in
        // the table; without one it gets an empty function.
        QAction *action = menu.addAction(entry.caption, this, run.value(entry.objectName));
        action->setObjectName(entry.objectName);
    }
    // Null when the core did not show this entry.
    if (QAction *spotter = menu.findChild<QAction *>(QStringLiteral("copyToSpotterCall")))
        spotter->setToolTip(QStringLiteral("Selct call first"));
    // The position is relative to the viewport, as it was for indexAt(), not to the view with its
    // frame and headers.
    menu.exec(m_view.viewport()->mapToGlobal(pos));
}

} // namespace kyv
