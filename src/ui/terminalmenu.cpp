#include "terminalmenu.h"

#include "clustercore.h"
#include "textlinesview.h"

#include <QMenu>

#include <functional>

namespace kyv {

TerminalMenu::TerminalMenu(TextLinesView &terminal, ClusterCore &core)
    : QObject(&terminal)
    , m_terminal(terminal)
    , m_core(core)
{
    terminal.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&terminal, &QWidget::customContextMenuRequested, this, &TerminalMenu::open);
}

void TerminalMenu::open(const QPoint &pos)
{
    const QString selection = m_terminal.selectedText();
    const QString copyCall = m_core.logActions.prepareTerminalMenu(selection);
    const struct
    {
        QString caption;
        const char *name;
        std::function<void()> run;
        bool enabled;
    } items[] = {
        {QStringLiteral("Copy"), "Copy1", [this] { m_terminal.copy(); }, !selection.isEmpty()},
        {QStringLiteral("Find  Ctrl + F"), "Find3", [this] { m_core.commands.Find(); }, true},
        {QStringLiteral("Top"), "Top2", [this] { m_terminal.scrollToTop(); }, true},
        {QStringLiteral("Bottom"), "Bottom2", [this] { m_terminal.scrollToBottom(); }, true},
        {QStringLiteral("Clear"), "Clear2", [this] { m_core.incoming2.clear(); }, true},
        {QStringLiteral("Save page to file"), "Savetofile3", [this] { m_core.pages.Saveclick(); }, true},
        {copyCall, "Copycalltolog1", [this] { m_core.logActions.Copycalltolog1(); }, true},
    };
    QMenu menu;
    menu.setObjectName(QStringLiteral("PopupMenuincoming2"));
    for (const auto &item : items) {
        QAction *action = menu.addAction(item.caption, this, item.run);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setEnabled(item.enabled);
    }
    menu.exec(m_terminal.mapToGlobal(pos));
}

} // namespace kyv
