#pragma once

namespace kyv {

// The cluster session as other subsystems see it.
struct SessionState
{
    bool connected = false;
    // The callsign went to the node: commands may follow.
    bool loggedIn = false;
};

} // namespace kyv
