/*
 * Gives a widget a context menu whose two entries run the callbacks handed in; both are copied
 * into the connection, which ends with the view.
 */
#include "clearsavemenu.h"

#include <QMenu>
#include <QWidget>

namespace kyv {

void addClearSaveMenu(QWidget &view, std::function<void()> clear, std::function<void()> save)
{
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&view, &QWidget::customContextMenuRequested, &view, [&view, clear, save](const QPoint &pos) {
        QMenu menu;
        menu.addAction(QStringLiteral("Clear"), clear)->setObjectName(QStringLiteral("Clear"));
        menu.addAction(QStringLiteral("Save to file"), save)->setObjectName(QStringLiteral("Savetofile"));
        menu.exec(view.mapToGlobal(pos));
    });
}

} // namespace kyv
