#pragma once

namespace kyv {

// Views follow the core at most this often: a busy feed then costs a few repaints a second,
// however many lines arrive.
inline constexpr int viewRefreshMs = 40;

} // namespace kyv
