#pragma once

#include <QString>

namespace kyv {

// Where the intake hands each whole line it has made.
class LineSink
{
public:
    virtual ~LineSink() = default;
    virtual void takeLine(const QString &linestring) = 0;
};

} // namespace kyv
