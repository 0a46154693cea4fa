#pragma once

#include <QString>

#include <functional>

namespace kyv {

// Where incoming station-link messages reach subsystems that act on the cluster session and
// the DX alert panel. An unset hook means that subsystem is not part of the program yet.
struct LinkHooks
{
    // Sends a line to the node as if typed, with its echo in the debug log.
    std::function<void(const QString &line)> Telnetsendstring;
    // A logged contact arrived (types "2" and "6"): the spot announcement decides what to send.
    std::function<void()> loggedContactAlert;
    // Presses "Send" of the DX alert panel, with all its checks.
    std::function<void()> sendSpot;
};

} // namespace kyv
