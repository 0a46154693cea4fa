#pragma once

namespace kyv {

// Hands the free pages of the heap back to the system. The C library keeps what a burst of
// spots once took; without this a week-long run would stay at its busiest hour's size.
void giveFreedMemoryBack();

} // namespace kyv
