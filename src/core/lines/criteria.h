#pragma once

#include <QString>

namespace kyv {

// The operator's spot criteria.
struct Criteria
{
    QString ignoreDXspotter;
};

} // namespace kyv
