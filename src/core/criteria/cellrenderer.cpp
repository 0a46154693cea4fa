/*
 * Chooses the look of one grid cell from its row, the criteria and the colour settings, and keeps
 * no state between calls. cellLook starts from the colour of incoming spots, decides the
 * strike-out for the row, then lets the cell's column replace the background. Columns without a
 * rule of their own leave the starting colour in place. bandColourSlot turns the "MHz" text into
 * an index of the band colours, for the "MHz" and frequency cells.
 */
#include "cellrenderer.h"

#include "config/settings.h"
#include "criteria.h"
#include "grids/spotrow.h"
#include "spot/bands.h"
#include "spot/spottext.h"
#include "spottests.h"

namespace kyv {

using namespace spottests;

namespace {
// The "MHz" cell's exact text and the band colour slot it takes.
constexpr std::pair<const char16_t *, int> kBandSlots[] = {
    {u"1", 1},   {u"3", 2},   {u"5", 3},   {u"7", 4},    {u"10", 5},   {u"14", 6},   {u"18", 7},  {u"21", 8},
    {u"24", 9},  {u"28", 10}, {u"40", 15}, {u"50", 11},  {u"70", 12},  {u"144", 13}, {u"420", 14}, {u"220", 15},
};
} // namespace

// The whole text has to match: "14" gives 6, while "14.0" and an empty text give 0. No band in the
// table has slot 0, so callers can take it as "no band".
int bandColourSlot(QStringView mhz)
{
    for (const auto &[text, slot] : kBandSlots) {
        if (mhz == QStringView(text))
            return slot;
    }
    return 0;
}

CellLook cellLook(const SpotRow &row, int column, Page gridPage, const Criteria &c, const Settings &s,
                  const Bands &bands, NeedMark need)
{
    // A row without a spotter keeps this look, neither struck out nor coloured by column.
    CellLook look{s.incomingColour, false};
    if (row.cellIsEmpty(int(GridColumn::WhoHeardIt)))
        return look;
    const auto cell = [&row](GridColumn which) { return row.cell(int(which)); };
    const QString spotter = cell(GridColumn::WhoHeardIt);
    const QString call = cell(GridColumn::Call);
    // Taken from the row and the page, not from the column, so the line runs through all the row's
    // cells. The ignore page leaves its ignored spotters unstruck, but a call without a digit is
    // struck there too.
    look.strikeOut = (isIgnoredSpotter(c, spotter) && gridPage != Page::IgnoreDXSpotter) || !containsDigit(call);
    // Slot 0 takes the digital mode's colour instead of an array entry; "14" takes
    // bandFontColours[6].
    const auto bandColour = [&] {
        const int slot = bandColourSlot(cell(GridColumn::MHz));
        return slot ? s.bandFontColours[size_t(slot)] : s.digitalModeColour;
    };
    switch (GridColumn(column)) {
    case GridColumn::DXde:
        look.background = s.dxDeColour;
        break;
    case GridColumn::WhoHeardIt:
        // The first match wins: the watched spotter call outranks the prefix, and the prefix
        // outranks a station that spotted itself.
        look.background = spotter == c.spotterCall ? s.spotterCallColour
            : hasSpotterPrefix(c, spotter)          ? s.spotterPrefixColour
            : spotter == call                       ? s.selfSpotColour
                                                    : s.dxDeColour;
        break;
    case GridColumn::MHz: {
        const QString mhz = cell(GridColumn::MHz);
        if (mhz == c.watchedBand1KeyText || mhz == c.watchedBand2KeyText)
            look.background = bandColour();
        break;
    }
    case GridColumn::Call:
        // Bold as well as coloured: set apart with any colours, the desktop's own among them.
        look.bold = isListedAlertCall(c, call);
        // A listed alert call outranks the log's mark. needColours is indexed by the mark's number
        // less one and has no colour for None, so None must be tested first.
        look.background = look.bold ? s.alertCallBoxColour
            : need != NeedMark::None                 ? s.needColours[size_t(need) - 1]
                                                     : s.dxCallColour;
        break;
    case GridColumn::Need:
        if (need != NeedMark::None)
            look.background = s.needColours[size_t(need) - 1];
        break;
    case GridColumn::Comments:
        look.background = commentHoldsLookFor(c, cell(GridColumn::Comments)) ? s.lookForColour : s.commentsColour;
        break;
    case GridColumn::Frequency: {
        look.background = bandColour();
        const bool digital = cell(GridColumn::Digital) == u"D"
            || commentNamesDigitalMode(cell(GridColumn::Comments), bands.digitalModeName);
        // Replaces the band colour set above, except on the digital mode page, where the band
        // stays visible.
        if (digital && gridPage != Page::DigitalMode)
            look.background = s.digitalModeColour;
        break;
    }
    case GridColumn::Grid:
        look.background = s.gridColour;
        break;
    case GridColumn::Time:
        look.background = s.timeColour;
        break;
    // The added columns stand on the grid's own ground.
    case GridColumn::Digital:
    case GridColumn::Mode:
    case GridColumn::SNR:
    case GridColumn::Speed:
    case GridColumn::Spotters:
    case GridColumn::Age:
    case GridColumn::Country:
    case GridColumn::Continent:
    case GridColumn::CQZone:
    case GridColumn::Distance:
    case GridColumn::Bearing:
    case GridColumn::Feed:
        break;
    }
    return look;
}

} // namespace kyv
