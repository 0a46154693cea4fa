#pragma once

#include "base/tabset.h"
#include "keeprules.h"
#include "spotgrid.h"

#include <array>

namespace kyv {

class Attention;
class Spot;
struct Settings;

// The 15 spot grids, the cell the operator chose and the operations that add spots to them.
class Grids
{
public:
    Grids(Attention &attention, const Settings &settings);

    SpotGrid allGrid{QStringLiteral("allGrid")};
    SpotGrid digitalModeGrid{QStringLiteral("digitalModeGrid")};
    SpotGrid alertCallGrid{QStringLiteral("alertCallGrid")};
    SpotGrid filtered1Grid{QStringLiteral("filtered1Grid")};
    SpotGrid filtered2Grid{QStringLiteral("filtered2Grid")};
    SpotGrid lookForGrid{QStringLiteral("lookForGrid")};
    SpotGrid dxPrefixGrid{QStringLiteral("dxPrefixGrid")};
    SpotGrid selfSpotGrid{QStringLiteral("selfSpotGrid")};
    SpotGrid spotterPrefixGrid{QStringLiteral("spotterPrefixGrid")};
    SpotGrid spotterCallGrid{QStringLiteral("spotterCallGrid")};
    SpotGrid ignoredSpotterGrid{QStringLiteral("ignoredSpotterGrid")};
    SpotGrid combinationGrid{QStringLiteral("combinationGrid")};
    SpotGrid frequencyGrid{QStringLiteral("frequencyGrid")};
    SpotGrid spottedMeGrid{QStringLiteral("spottedMeGrid")};
    SpotGrid microwaveGrid{QStringLiteral("microwaveGrid")};

    // The grid shown on a page of the tab set, or none for the text pages.
    SpotGrid *gridOfPage(Page page);
    // The grid of a page number as a setting holds it; "All" for one that shows no grid.
    SpotGrid &gridOfPageOrAll(int page);
    // The order in which a new day's date rows are written.
    std::array<SpotGrid *, 15> dateRowOrder();

    // The row of a spot, shared by every grid it lands in (a spot whose frequency is no number
    // leaves the MHz and digital cells empty).
    SpotRow spotRow(const Spot &spot) const;
    // The settings' rules for merging repeats and letting old rows go, within sane bounds.
    KeepRules keepRules() const;
    // A spot's row on a grid, merged with its repeat when the rules say so; true for a new row.
    bool addSpot(SpotGrid &grid, const SpotRow &row, const Spot &spot);
    bool isRepeat(const SpotGrid &grid, const Spot &spot) const { return grid.isRepeat(spot, keepRules()); }
    void addRow(SpotGrid &grid, const SpotRow &row, quint32 heard = 0, quint32 flags = 0);
    // The time the grids' ages count to. Once a minute rows past "Keep hours" leave every grid,
    // those no spot reaches any more too.
    void setNow(quint32 now);
    // The added columns as the settings choose them, on every grid.
    void applyColumns();
    void sortGrid(SpotGrid *grid, int column, Qt::SortOrder order = Qt::AscendingOrder);
    bool saveCsv(const QString &fileName, const SpotGrid &grid, QString *error = nullptr) const;
    void selectCell(SpotGrid &grid, int column, int rowNumber);
    void syncShownGrid(Page shownPage);
    void setupAll();

    // Selection state.
    SpotGrid *chosenGrid = nullptr;
    int chosenColumn = 0;
    QString chosenCall;
    QString chosenFrequency;
    QString chosenComment;
    QString chosenKind;

private:
    Attention &m_attention;
    const Settings &m_settings;
    MergedRow m_lastMerged;
    quint32 m_minute = 0;
};

} // namespace kyv
