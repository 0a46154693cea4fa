#pragma once

#include <QObject>

namespace kyv {

class ClusterCore;
class TextLinesView;

// The terminal's pop-up menu, built from a table each time it opens.
class TerminalMenu : public QObject
{
    Q_OBJECT
public:
    TerminalMenu(TextLinesView &terminal, ClusterCore &core);

private:
    void open(const QPoint &pos);

    TextLinesView &m_terminal;
    ClusterCore &m_core;
};

} // namespace kyv
