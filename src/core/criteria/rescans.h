#pragma once

#include "grids/spotrow.h"
#include "base/tabset.h"

#include <QString>

namespace kyv {

class Bands;
class Grids;
class SpotGrid;
class WorkedLog;
struct Criteria;

// Rebuilds a page from the spots stored in "All" when its criterion is applied, so that the page
// shows the whole history under the new criterion. Re-scans only copy rows and count them: they
// never tune, forward, look up or play anything.
class Rescans
{
public:
    Rescans(Grids &grids, TabSet &tabs, const Criteria &criteria, const Bands &bands, const WorkedLog &worked);

    // Rows whose column akol equals elementstr (whole) or begins with it.
    void rebuildPage(SpotGrid &grid, Page gridtab, GridColumn akol, const QString &elementstr, bool whole);
    void reloadfrequencytab();
    void reloaddigitalmodetab();
    // cb1 "Reset" zeroes the count, cb2 "Clear" empties the page; rows whose "MHz" cell is
    // freqsstr are appended.
    void reloadBandPage(SpotGrid &whichgrid, Page whichtab, bool cb1, bool cb2, const QString &freqsstr);
    // "Rescan" of the combination page: every row, history option or not, ignored spotter too.
    void rescanCombination();

private:
    // Appends the rows of "All" that pass, except the ignored spotter's, counts them and scrolls.
    template<typename Pass>
    void copyRows(SpotGrid &grid, Page page, bool keepIgnored, Pass pass);

    Grids &m_grids;
    TabSet &m_tabs;
    const Criteria &m_criteria;
    const Bands &m_bands;
    const WorkedLog &m_worked;
};

} // namespace kyv
