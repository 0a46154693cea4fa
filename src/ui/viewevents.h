#pragma once

#include <QList>
#include <QObject>

namespace kyv {

class CriteriaEditor;
class Grids;
class Playback;
class WindowCommands;
struct IntakeSwitches;
class TextLinesView;

// The main window's view events: Esc stops a playback, a pressed grid becomes the target of
// "Clear", a double click in the terminal copies to the alert call, the pointer over the terminal
// holds it still, and leaving the terminal or "WWV/WCY" brings their last line into sight.
class ViewEvents : public QObject
{
    Q_OBJECT
public:
    // What the views' events act on.
    struct Parts
    {
        Playback &playback;
        WindowCommands &commands;
        CriteriaEditor &criteriaEditor;
        const Grids &grids;
        IntakeSwitches &switches;
    };

    ViewEvents(Parts parts, TextLinesView &terminal, TextLinesView &wwv, QObject *parent = nullptr);

    // Esc in these stops a playback.
    void watchForEscape(QObject &view);
    // A grid view: its page number is the target of "Clear" once pressed.
    void watchGrid(QWidget &grid, int page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Parts m_parts;
    TextLinesView &m_terminal;
    TextLinesView &m_wwv;
    QList<QObject *> m_escapes;
};

} // namespace kyv
