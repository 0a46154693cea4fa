/*
 * Describes every criterion box in one constant table, so that the editor can treat the boxes
 * alike through member pointers instead of a branch for each. criterionBox finds a row by its
 * position, which is why the order is checked while compiling; boxOfPage searches the same rows by
 * page. Nothing here changes at run time, and the members pointed to are read or written by the
 * callers on their own objects.
 */
#include "criterionboxes.h"

#include "config/settings.h"
#include "criteria.h"
#include "grids/grids.h"

#include <array>

namespace kyv {

namespace {
using C = Criteria;
using G = GridColumn;

// In the order of CriterionBox.
constexpr std::array<CriterionBoxRow, criterionBoxCount> kRows{{
    {.box = CriterionBox::AlertCall, .text = &C::alertCall, .criterion = &C::alertCall,
     .page = Page::AlertCalls, .emptyCaption = "Alert calls", .comboTick = ComboTick::AlertCall, .grid = &Grids::alertCallGrid,
     .column = G::Call, .wholeText = true, .hitColour = &Settings::alertCallBoxColour},
    {.box = CriterionBox::LookFor, .text = &C::lookFor, .criterion = &C::lookFor, .page = Page::LookFor,
     .emptyCaption = "Look for", .comboTick = ComboTick::LookFor, .grid = &Grids::lookForGrid, .column = G::Comments,
     .hitColour = &Settings::lookForColour},
    {.box = CriterionBox::DxPrefix, .text = &C::dxPrefix, .criterion = &C::dxPrefix, .page = Page::DXpx, .emptyCaption = "Dx px",
     .comboTick = ComboTick::DxPrefix, .grid = &Grids::dxPrefixGrid, .column = G::Call, .hitColour = &Settings::dxPrefixColour},
    {.box = CriterionBox::SpotterPrefix, .text = &C::spotterPrefix, .criterion = &C::spotterPrefix, .page = Page::Prefix,
     .emptyCaption = "Spotter Px", .comboTick = ComboTick::SpotterPrefix, .grid = &Grids::spotterPrefixGrid, .column = G::WhoHeardIt,
     .hitColour = &Settings::spotterPrefixColour},
    {.box = CriterionBox::SpotterCall, .text = &C::spotterCall, .criterion = &C::spotterCall,
     .page = Page::Spotter, .emptyCaption = "Spotter Call", .comboTick = ComboTick::SpotterCall, .grid = &Grids::spotterCallGrid,
     .column = G::WhoHeardIt, .wholeText = true, .typingClearsColour = false, .hitColour = &Settings::spotterCallColour},
    {.box = CriterionBox::IgnoredSpotter, .text = &C::ignoredSpotterText, .criterion = &C::ignoredSpotter,
     .page = Page::IgnoreDXSpotter, .emptyCaption = "Ignore DX Spotter", .grid = &Grids::ignoredSpotterGrid,
     .column = G::WhoHeardIt, .wholeText = true, .hitColour = &Settings::ignoredSpotterColour},
    {.box = CriterionBox::Frequency, .text = &C::frequencyText, .criterion = &C::watchedFrequency,
     .page = Page::Frequency, .emptyCaption = "Frequency", .grid = &Grids::frequencyGrid,
     .column = G::Frequency, .hitColour = &Settings::frequencyColour},
    {.box = CriterionBox::CommentWords, .text = &C::commentWords, .criterion = &C::commentWords,
     .hitColour = &Settings::callFoundColour},
}};

// Catches a missing row as well as a misplaced one: an unfilled element at the end has box 0,
// which differs from its position.
constexpr bool inBoxOrder()
{
    for (size_t i = 0; i < kRows.size(); ++i) {
        if (kRows[i].box != CriterionBox(i))
            return false;
    }
    return true;
}
static_assert(inBoxOrder(), "the rows stand in the order of CriterionBox");
} // namespace

const CriterionBoxRow &criterionBox(CriterionBox box)
{
    // The index is not checked, so box must be a real enumerator. The row is static, and the
    // reference stays valid for the whole run.
    return kRows[size_t(box)];
}

std::optional<CriterionBox> boxOfPage(Page page)
{
    // The frequency's colour is acknowledged by the pointer alone.
    if (page == Page::Terminal || page == Page::Frequency)
        return std::nullopt;
    // The terminal has to be turned away before this loop, as it is also the default page of a row
    // that fills none: the comment words would be found for it.
    for (const CriterionBoxRow &row : kRows) {
        if (row.page == page)
            return row.box;
    }
    // Reached for pages that belong to no box, such as the two band pages.
    return std::nullopt;
}

} // namespace kyv
