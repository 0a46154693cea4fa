#pragma once

#include <QString>

namespace kyv {

// The status line's clock and the time since the node's last line.
struct StatusClock
{
    QString clockText = QStringLiteral("UTC");
    QString STR_systemtime;
    QString tdtime_string;
    int DXsecs = 0;
    int DXmin = 0;
    QString InfoLabel;

    void resetSinceLastAlert()
    {
        DXsecs = 0;
        DXmin = 0;
        InfoLabel = QStringLiteral("Since last alert: 00:00");
    }
};

} // namespace kyv
