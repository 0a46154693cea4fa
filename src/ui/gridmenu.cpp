#include "gridmenu.h"

#include "clustercore.h"
#include "spotgridview.h"

#include <QMenu>

#include <functional>

namespace kyv {

GridMenu::GridMenu(SpotGridView &view, ClusterCore &core)
    : QObject(&view)
    , m_view(view)
    , m_core(core)
{
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view, &QWidget::customContextMenuRequested, this, &GridMenu::open);
}

void GridMenu::open(const QPoint &pos)
{
    const QModelIndex at = m_view.indexAt(pos);
    if (at.isValid())
        m_view.setCurrentIndex(at);
    LogActions &actions = m_core.logActions;
    CriteriaEditor &editor = m_core.criteriaEditor;
    const Grids &grids = m_core.grids;
    const struct
    {
        const char *caption;
        const char *name;
        std::function<void()> run;
    } items[] = {
        {"Check call in KYVLog", "CheckinKYVLog1", [&actions] { actions.CheckinKYVLog1(); }},
        {"Copy to comments in KYV Log", "Commentsinlog1", [&actions] { actions.Commentsinlog1(); }},
        {"Copy call to KYV Link", "CopytoKYVLinkcall1", [&actions] { actions.CopytoKYVLinkcall1(); }},
        {"QSY to frequency", "Tuneradiotofrequency1", [&actions] { actions.Tuneradiotofrequency1(); }},
        {"Copy to comments", "Copytexttocomments1",
         [this, &grids] { m_core.announcer.Copytexttocomments1(grids.gridcomments); }},
        {"Copy to \"Look for text\"", "Lookfortext1", [&] { editor.Lookfortext1(grids.gridcomments); }},
        {"Copy to Spotter Call", "Spotercall1", [&] { editor.Spotercall1(grids.GridCall); }},
        {"Copy to Ignore DX spotter", "IgnoreDXspotter1", [&] { editor.IgnoreDXspotter1(grids.GridCall); }},
    };
    QMenu menu;
    menu.setObjectName(QStringLiteral("PopupMenugrids"));
    for (const auto &item : items)
        menu.addAction(QString::fromLatin1(item.caption), this, item.run)->setObjectName(QString::fromLatin1(item.name));
    if (QAction *spotter = menu.findChild<QAction *>(QStringLiteral("Spotercall1")))
        spotter->setToolTip(QStringLiteral("Selct call first"));
    menu.exec(m_view.viewport()->mapToGlobal(pos));
}

} // namespace kyv
