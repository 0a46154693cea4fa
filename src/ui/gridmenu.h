#pragma once

#include <QObject>

class QModelIndex;
class QPoint;

namespace kyv {

class CriteriaEditor;
class DxAnnouncer;
class Grids;
class LogActions;
class PageFiles;
class WindowCommands;
class WsjtxLink;
struct Settings;
class SpotGridView;

// The pop-up menu of a spot grid: a right click selects the cell under the pointer and offers
// the commands that act on the selected call, comment or frequency. A double click on a spot
// WSJT-X decoded answers it there, as a double click in WSJT-X's band activity would.
class GridMenu : public QObject
{
    Q_OBJECT
public:
    // What the items act on.
    struct Parts
    {
        LogActions &logActions;
        CriteriaEditor &criteriaEditor;
        Grids &grids;
        WindowCommands &commands;
        DxAnnouncer &announcer;
        PageFiles &pages;
        const Settings &settings;
        WsjtxLink &wsjtx;
    };

    GridMenu(SpotGridView &view, Parts parts);

private:
    void open(const QPoint &pos);
    void answer(const QModelIndex &index);

    SpotGridView &m_view;
    Parts m_parts;
};

} // namespace kyv
