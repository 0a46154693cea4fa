#pragma once

#include "spot/currentspot.h"
#include "tabset.h"

#include <QString>

#include <functional>

namespace kyv {

// Places in the line intake and the spot path where other subsystems take part.
// An unset hook means that subsystem is not part of the program yet.
struct SpotPathHooks
{
    // The telnet session's automatic login check, on each received block.
    std::function<void(const QString &block)> autoLoginCheck;
    // The sound table: plays one sound code when sounds are on.
    std::function<void(int soundCode)> Playsound;
    // The station link: a spot landed on a page; forwards it when the contest program asked for that page.
    std::function<void(Page page, const CurrentSpot &spot)> forwardHit;
    // The station link: "KYVRadio,F,<frequency>" for every spot while the auto-QSY option is 0.
    std::function<void()> autoQsy;
    // The station link: the automatic log check of His_call.
    std::function<void()> SendCalltoLog;
    // The station link: a spot's comment holds the watched text ("KYVLog,4,W,...").
    std::function<void(const QString &call, const QString &band, const QString &comment)> commentSeen;
};

} // namespace kyv
