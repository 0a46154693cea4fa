#include "maplabels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kyv {

namespace {
// Labels that touch form a block centred on the mean of their anchors.
struct Block
{
    size_t first; // into the sorted labels
    size_t count;
    double anchorSum;
    double top;
};
} // namespace

std::vector<MapLabelPlace> placeMapLabels(const std::vector<MapLabelWish> &wishes, double height, double mapTop,
                                          double mapBottom)
{
    if (wishes.empty() || height <= 0 || mapBottom - mapTop < height)
        return {};
    // The labels that fit, by rank (the earlier wish first among equals), then from the top.
    std::vector<int> kept(wishes.size());
    std::iota(kept.begin(), kept.end(), 0);
    const size_t room = size_t(std::floor((mapBottom - mapTop) / height));
    if (kept.size() > room) {
        std::stable_sort(kept.begin(), kept.end(), [&wishes](int a, int b) { return wishes[size_t(a)].rank > wishes[size_t(b)].rank; });
        kept.resize(room);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [&wishes](int a, int b) { return wishes[size_t(a)].anchor < wishes[size_t(b)].anchor; });

    const auto clampTop = [&](double top, size_t count) {
        return std::clamp(top, mapTop, mapBottom - double(count) * height);
    };
    std::vector<Block> blocks;
    for (size_t i = 0; i < kept.size(); ++i) {
        const double anchor = wishes[size_t(kept[i])].anchor;
        blocks.push_back({i, 1, anchor, clampTop(anchor - height / 2, 1)});
        // A block that runs into the one above joins it; the joined block centres again and
        // may in turn run into the next one up.
        while (blocks.size() > 1) {
            Block &upper = blocks[blocks.size() - 2];
            const Block &lower = blocks.back();
            if (upper.top + double(upper.count) * height <= lower.top)
                break;
            upper.count += lower.count;
            upper.anchorSum += lower.anchorSum;
            upper.top = clampTop(upper.anchorSum / double(upper.count) - double(upper.count) * height / 2, upper.count);
            blocks.pop_back();
        }
    }

    std::vector<MapLabelPlace> places;
    places.reserve(kept.size());
    for (const Block &block : blocks) {
        for (size_t k = 0; k < block.count; ++k) {
            const int wish = kept[block.first + k];
            const double top = block.top + double(k) * height;
            const bool moved = std::abs(top + height / 2 - wishes[size_t(wish)].anchor) > 0.5;
            places.push_back({wish, top, moved});
        }
    }
    return places;
}

} // namespace kyv
