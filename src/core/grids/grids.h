#pragma once

#include "base/tabset.h"
#include "spotfacts.h"
#include "spotgrid.h"

#include <array>

namespace kyv {

class Bands;
class Prompt;
struct CurrentSpot;
struct Settings;

// The 15 spot grids with the selection state and the operations that write the current spot.
class Grids
{
public:
    Grids(Bands &bands, Prompt &prompt, const Settings &settings);

    SpotGrid allGrid{QStringLiteral("StringGridall")};
    SpotGrid digitalModeGrid{QStringLiteral("StringGriddigitalmode")};
    SpotGrid alertCallGrid{QStringLiteral("StringGridalertcall")};
    SpotGrid filtered1Grid{QStringLiteral("StringGridfiltered1")};
    SpotGrid filtered2Grid{QStringLiteral("StringGridfiltered2")};
    SpotGrid lookForGrid{QStringLiteral("StringGridlookfor")};
    SpotGrid dxPrefixGrid{QStringLiteral("StringGriddxpx")};
    SpotGrid selfSpotGrid{QStringLiteral("StringGridselfspot")};
    SpotGrid spotterPrefixGrid{QStringLiteral("StringGridspotterprefix")};
    SpotGrid spotterCallGrid{QStringLiteral("stringgridspottercall")};
    SpotGrid ignoredSpotterGrid{QStringLiteral("StringGridignoredxspottercall")};
    SpotGrid combinationGrid{QStringLiteral("StringGridcombo")};
    SpotGrid frequencyGrid{QStringLiteral("StringGridfrequency")};
    SpotGrid spottedMeGrid{QStringLiteral("StringGridspottedme")};
    SpotGrid microwaveGrid{QStringLiteral("StringGridmicrowaves")};

    // The grid shown on a page of the tab set, or none for the text pages.
    SpotGrid *gridOfPage(Page page);
    // The order in which a new day's date rows are written.
    std::array<SpotGrid *, 15> dateRowOrder();

    // The row of a parsed spot, shared by every grid it lands in; *numeric is false when the
    // frequency is not a number (columns 7 and 8 stay empty).
    SpotRow spotRow(const CurrentSpot &spot, bool *numeric = nullptr) const;
    // The row that starts a new day: the text in the comment column, the spot's time beside it.
    SpotRow dateRow(const QString &text, const QString &time) const;
    // What the grids keep of a spot beyond its cells (row: the spot's row, whose skimmer cells it
    // reads); heard: UTC seconds of its arrival.
    SpotFacts factsOf(const CurrentSpot &spot, const SpotRow &row, quint32 heard) const;
    // The settings' rules for merging repeats and letting old rows go, within sane bounds.
    KeepRules keepRules() const;
    // A spot's row on a grid, merged with its repeat when the rules say so; true for a new row.
    bool addSpot(SpotGrid &grid, const SpotRow &row, const SpotFacts &facts);
    bool isRepeat(const SpotGrid &grid, const SpotFacts &facts) const { return grid.isRepeat(facts, keepRules()); }
    void addRow(SpotGrid &Grid, const SpotRow &row, quint32 heard = 0, quint32 flags = 0);
    // The time the grids' ages count to. Once a minute rows past "Keep hours" leave every grid,
    // those no spot reaches any more too.
    void setNow(quint32 now);
    // The added columns as the settings choose them, on every grid.
    void applyColumns();
    void sortGrid(SpotGrid *GenStrGrid, int ThatCol, Qt::SortOrder order = Qt::AscendingOrder);
    bool saveCsv(const QString &Filename, const SpotGrid &Grid, QString *error = nullptr) const;
    void selectCell(SpotGrid &Grid, int ACol, int ARow);
    void syncShownGrid(Page shownPage);
    void setupAll();

    // Selection state.
    SpotGrid *whichgrid = nullptr;
    int whichcol = 0;
    QString GridCall;
    QString Gridfrequency;
    QString gridcomments;
    QString Gridcol;

private:
    Bands &m_bands;
    Prompt &m_prompt;
    const Settings &m_settings;
    MergedRow m_lastMerged;
    quint32 m_minute = 0;
};

} // namespace kyv
