#pragma once

#include "base/colour.h"
#include "base/tabset.h"
#include "criteria.h"
#include "criterionmarks.h"
#include "grids/spotrow.h"

#include <QString>

#include <optional>

namespace kyv {

class Grids;
class SpotGrid;
struct Criteria;
struct Settings;

// What one criterion box means: the text it shows, the criterion taken from it, the page it
// fills and how that page is rebuilt, the combination box its text captions, the colour a hit
// gives it.
struct CriterionBoxRow
{
    CriterionBox box;
    QString Criteria::*text;      // as the box shows it
    QString Criteria::*criterion; // what the spots are tested against
    Page page = Page::Terminal;   // Terminal: the box fills no page
    const char *emptyCaption = nullptr; // the page's caption while the criterion is empty
    std::optional<ComboTick> comboTick = std::nullopt; // the combination tick box it captions
    SpotGrid Grids::*grid = nullptr;
    GridColumn column = GridColumn::Call; // what a rebuild of the page matches
    bool wholeText = false;               // the whole cell, or its start
    bool typingClearsColour = true;       // or only the page's tab and the pointer do
    Colour Settings::*hitColour = nullptr;
};

const CriterionBoxRow &criterionBox(CriterionBox box);
// The box whose colour a page's tab acknowledges.
std::optional<CriterionBox> boxOfPage(Page page);

} // namespace kyv
