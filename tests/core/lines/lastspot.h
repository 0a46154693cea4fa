#pragma once

#include "lines/spotclassifier.h"
#include "spot/spot.h"

#include <optional>

namespace kyv::test {

// The spot the classifier took last, and the criteria it met.
struct LastSpot
{
    explicit LastSpot(SpotClassifier &classifier)
    {
        QObject::connect(&classifier, &SpotClassifier::classified, &classifier, [this](const Spot &s, CriteriaMet m) {
            spot = s;
            met = m;
        });
    }
    LastSpot(const LastSpot &) = delete;
    LastSpot &operator=(const LastSpot &) = delete;

    std::optional<Spot> spot;
    CriteriaMet met;
};

} // namespace kyv::test
