#pragma once

#include <QList>
#include <QString>

namespace kyv {

class Grids;

// One item of the grids' pop-up menu as it shows when opened.
struct GridMenuEntry
{
    QString objectName;
    QString caption;
    bool shown;
};

// The grids' pop-up menu for the last selected cell: which items show for the kind of column
// (call, frequency, comment), and their captions naming the call, comment or frequency.
QList<GridMenuEntry> gridMenuEntries(const Grids &grids, bool debugOn);

} // namespace kyv
