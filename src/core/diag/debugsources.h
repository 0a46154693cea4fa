#pragma once

#include <QString>

namespace kyv {

// The settings that decide which lines are kept; the settings own the fields and may change them.
struct DebugSources
{
    const bool &enabled;
    const bool &radioInterface;
    const QString &linkPort;
    const QString &logPort;
    const QString &portContest;
    const QString &portRadio;
};

} // namespace kyv
