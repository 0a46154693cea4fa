#include "gridmenu.h"

#include "alerts/dxannouncer.h"
#include "app/gridmenuentries.h"
#include "app/windowcommands.h"
#include "config/settings.h"
#include "criteria/criteriaeditor.h"
#include "grids/grids.h"
#include "link/logactions.h"
#include "pages/pagefiles.h"
#include "spotgridview.h"
#include "app/gridmenuentries.h"

#include <QHash>

#include <QMenu>

#include <functional>

namespace kyv {

GridMenu::GridMenu(SpotGridView &view, Parts parts)
    : QObject(&view)
    , m_view(view)
    , m_parts(parts)
{
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view, &QWidget::customContextMenuRequested, this, &GridMenu::open);
}

void GridMenu::open(const QPoint &pos)
{
    const QModelIndex at = m_view.indexAt(pos);
    if (at.isValid())
        m_view.setCurrentIndex(at);
    LogActions &actions = m_parts.logActions;
    CriteriaEditor &editor = m_parts.criteriaEditor;
    Grids &grids = m_parts.grids;
    // What each item runs; which items show and their captions come from the core.
    const QHash<QString, std::function<void()>> run{
        {QStringLiteral("LookupcallonQRZcom2"), [this] { m_parts.commands.lookUpOnQrz(); }},
        {QStringLiteral("CheckinKYVLog1"), [&actions] { actions.checkInLog(); }},
        {QStringLiteral("Commentsinlog1"), [&actions] { actions.commentToLog(); }},
        {QStringLiteral("CopytoKYVLinkcall1"), [&actions] { actions.callToLink(); }},
        {QStringLiteral("Copytexttocomments1"), [this, &grids] { m_parts.announcer.copyComment(grids.chosenComment); }},
        {QStringLiteral("CopytoAlertcall1"), [&] { editor.copyToAlertCall(grids.chosenCall); }},
        {QStringLiteral("Lookfortext1"), [&] { editor.copyToLookFor(grids.chosenComment); }},
        {QStringLiteral("Spotercall1"), [&] { editor.copyToSpotterCall(grids.chosenCall); }},
        {QStringLiteral("IgnoreDXspotter1"), [&] { editor.ignoreSpotter(grids.chosenCall); }},
        {QStringLiteral("Clear1"), [this] { m_parts.commands.clearChosenGrid(); }},
        {QStringLiteral("Savetofile1"), [this] { m_parts.pages.saveShownPage(); }},
        {QStringLiteral("Tuneradiotofrequency1"), [&actions] { actions.tuneRadio(); }},
        {QStringLiteral("Sort1"), [&grids] { grids.sortGrid(grids.chosenGrid, grids.chosenColumn); }},
        {QStringLiteral("Repaint1"), [this] { m_view.viewport()->update(); }},
    };
    QMenu menu;
    menu.setObjectName(QStringLiteral("gridMenu"));
    for (const GridMenuEntry &entry : gridMenuEntries(grids, m_parts.settings.debugOn)) {
        if (!entry.shown)
            continue;
        QAction *action = menu.addAction(entry.caption, this, run.value(entry.objectName));
        action->setObjectName(entry.objectName);
    }
    if (QAction *spotter = menu.findChild<QAction *>(QStringLiteral("Spotercall1")))
        spotter->setToolTip(QStringLiteral("Selct call first"));
    menu.exec(m_view.viewport()->mapToGlobal(pos));
}

} // namespace kyv
