#pragma once

#include <QObject>

namespace kyv {

class LogActions;
class PageFiles;
class TextView;
class WindowCommands;
class TextLinesView;

// The terminal's pop-up menu, built from a table each time it opens.
class TerminalMenu : public QObject
{
    Q_OBJECT
public:
    TerminalMenu(TextLinesView &terminal, TextView &lines, LogActions &log, WindowCommands &commands, PageFiles &pages);

private:
    void open(const QPoint &pos);

    TextLinesView &m_terminal;
    TextView &m_lines;
    LogActions &m_log;
    WindowCommands &m_commands;
    PageFiles &m_pages;
};

} // namespace kyv
