#pragma once

namespace kyv {

class ActivityList;
class TextView;

// The text views of the pages and the two side lists, as the window's commands reach them.
struct PageViews
{
    TextView &incoming2;
    TextView &memoTo;
    TextView &wwvView;
    ActivityList &callsSpotted;
    ActivityList &dxSpotters;
};

} // namespace kyv
