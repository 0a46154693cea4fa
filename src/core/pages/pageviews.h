#pragma once

namespace kyv {

class ActivityList;
class TextView;

// The text views of the pages and the two side lists, as the window's commands reach them.
struct PageViews
{
    TextView &terminalText;
    TextView &toMeText;
    TextView &wwvText;
    ActivityList &callsSpotted;
    ActivityList &dxSpotters;
};

} // namespace kyv
