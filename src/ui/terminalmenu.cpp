/*
 * Gives the terminal its context menu. Each opening builds a fresh menu from a table of captions,
 * names and callbacks, and the callbacks pass the work on to the terminal view, its lines, the
 * log, the window's commands or the pages.
 */
#include "terminalmenu.h"

#include "app/windowcommands.h"
#include "lines/textview.h"
#include "link/logactions.h"
#include "pages/pagefiles.h"
#include "textlinesview.h"

#include <QMenu>

#include <functional>

namespace kyv {

TerminalMenu::TerminalMenu(TextLinesView &terminal, TextView &lines, LogActions &log, WindowCommands &commands,
                           PageFiles &pages)
    : QObject(&terminal)
    , m_terminal(terminal)
    , m_lines(lines)
    , m_log(log)
    , m_commands(commands)
    , m_pages(pages)
{
    // With this policy Qt raises customContextMenuRequested instead of calling the widget's
    // contextMenuEvent.
    terminal.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&terminal, &QWidget::customContextMenuRequested, this, &TerminalMenu::open);
}

void TerminalMenu::open(const QPoint &pos)
{
    const QString selection = m_terminal.selectedText();
    // Must come before the table: it takes the selection and returns the caption of the last item,
    // whose callback passes no call along.
    const QString copyCall = m_log.prepareTerminalMenu(selection);
    const struct
    {
        QString caption;
        const char *name;
        std::function<void()> run;
        bool enabled;
    } items[] = {
        {QStringLiteral("Copy"), "copyText", [this] { m_terminal.copy(); }, !selection.isEmpty()},
        {QStringLiteral("Find  Ctrl + F"), "findInTerminal", [this] { m_commands.findInTerminal(); }, true},
        {QStringLiteral("Top"), "terminalTop", [this] { m_terminal.scrollToTop(); }, true},
        {QStringLiteral("Bottom"), "terminalBottom", [this] { m_terminal.scrollToBottom(); }, true},
        {QStringLiteral("Clear"), "clearTerminal", [this] { m_lines.clear(); }, true},
        {QStringLiteral("Save page to file"), "saveTerminal", [this] { m_pages.saveShownPage(); }, true},
        {copyCall, "copyCallToLog", [this] { m_log.terminalCallToLog(); }, true},
    };
    QMenu menu;
    menu.setObjectName(QStringLiteral("terminalMenu"));
    for (const auto &item : items) {
        QAction *action = menu.addAction(item.caption, this, item.run);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setEnabled(item.enabled);
    }
    // exec returns only once the menu has closed, so the menu can live on the stack.
    menu.exec(m_terminal.mapToGlobal(pos));
}

} // namespace kyv
