/*
 * Trims the heap through glibc's malloc_trim(); does nothing with other C libraries.
 */
#include "freedmemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kyv {

void giveFreedMemoryBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace kyv
