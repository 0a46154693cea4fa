#pragma once

#include <QObject>

class QPoint;

namespace kyv {

class CriteriaEditor;
class DxAnnouncer;
class Grids;
class LogActions;
class PageFiles;
class WindowCommands;
struct Settings;
class SpotGridView;

// The pop-up menu of a spot grid: a right click selects the cell under the pointer and offers
// the commands that act on the selected call, comment or frequency.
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
    };

    GridMenu(SpotGridView &view, Parts parts);

private:
    void open(const QPoint &pos);

    SpotGridView &m_view;
    Parts m_parts;
};

} // namespace kyv
