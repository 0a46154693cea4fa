#pragma once

namespace kyv {

// A window's position and size in screen pixels.
struct WindowPlace
{
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlace &) const = default;
};

} // namespace kyv
