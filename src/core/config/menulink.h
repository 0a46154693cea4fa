#pragma once

#include <QString>

namespace kyv {

// An Internet menu item: its caption and the address (or program path) it opens.
struct MenuLink
{
    QString caption;
    QString address;

    bool operator==(const MenuLink &) const = default;
};

} // namespace kyv
