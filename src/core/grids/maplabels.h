#pragma once

#include <vector>

namespace kyv {

// Where the band map puts its call labels. Each label wants to stand centred on its frequency's
// place on the scale (anchor, in pixels from the top); labels never overlap. Crowded labels are
// pushed apart as little as the crowd allows, a crowd staying centred on its anchors and inside
// the map, and a moved label gets a leader line to its frequency. When more labels than fit
// come, those of lowest rank are left out.
struct MapLabelWish
{
    double anchor; // pixels from the top of the map
    int rank;      // higher stays when not all fit (newer, needed)
};

struct MapLabelPlace
{
    int wish;   // index into the wishes
    double top; // the label's top edge
    bool leader; // drawn away from its anchor: a line leads back to it
};

// The places in order from the top; height: one label's height, mapTop..mapBottom: the room.
std::vector<MapLabelPlace> placeMapLabels(const std::vector<MapLabelWish> &wishes, double height, double mapTop,
                                          double mapBottom);

} // namespace kyv
