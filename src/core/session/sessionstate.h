#pragma once

namespace kyv {

// The cluster session as other subsystems see it.
struct SessionState
{
    bool connected = false;
};

} // namespace kyv
