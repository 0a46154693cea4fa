#include "frequency.h"

#include <cmath>

namespace kyv {

namespace {
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Plain "digits[.digits]" as every node writes it. An integer below 2^53 divided by an exact
// power of ten rounds once, so the result equals the full conversion's.
bool readPlainDecimal(QStringView text, double *value)
{
    quint64 digits = 0;
    int count = 0;
    int fraction = -1;
    for (QChar c : text) {
        if (c == u'.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        if (c < u'0' || c > u'9')
            return false;
        if (++count > 15)
            return false;
        digits = digits * 10 + (c.unicode() - u'0');
        if (fraction >= 0)
            ++fraction;
    }
    if (count == 0)
        return false;
    *value = double(digits) / kPowersOfTen[qMax(fraction, 0)];
    return true;
}
} // namespace

double frequencyValue(QStringView text, bool *ok)
{
    text = text.trimmed();
    double value = 0;
    bool parsed = readPlainDecimal(text, &value);
    // Anything else takes the full reading, which uses the C format: a point, no group separators.
    if (!parsed)
        value = text.toDouble(&parsed);
    const bool good = parsed && std::isfinite(value);
    if (ok)
        *ok = good;
    return good ? value : 0.0;
}

} // namespace kyv
