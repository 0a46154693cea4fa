#include "frequency.h"

#include <cmath>

namespace kyv {

double frequencyValue(QStringView text, bool *ok)
{
    bool parsed = false;
    // QStringView::toDouble always reads the C format: a point, no group separators.
    const double value = text.toDouble(&parsed);
    const bool good = parsed && std::isfinite(value);
    if (ok)
        *ok = good;
    return good ? value : 0.0;
}

} // namespace kyv
