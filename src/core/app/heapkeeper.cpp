#include "heapkeeper.h"

#include <malloc.h>

namespace kyv {

void HeapKeeper::keepLargeBlocksOffTheHeap()
{
    // Setting the threshold at all stops it from moving; this is the library's own default.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

HeapKeeper HeapKeeper::ofThisProcess()
{
    return HeapKeeper(
        [] {
            const struct mallinfo2 info = mallinfo2();
            return Figures{.free = info.fordblks, .used = info.uordblks};
        },
        [] { malloc_trim(0); });
}

bool HeapKeeper::worthTrimming(Figures heap)
{
    // Free memory a steady run reuses soon is left; a peak's leftovers are many megabytes and at
    // least half of what is in use.
    return heap.free >= leastWorthTrimming && heap.free * 2 >= heap.used;
}

bool HeapKeeper::tick(qint64 nowSeconds)
{
    if (m_lastLook != 0 && nowSeconds >= m_lastLook && nowSeconds - m_lastLook < everySeconds)
        return false;
    m_lastLook = nowSeconds;
    if (!worthTrimming(m_measure()))
        return false;
    m_trim();
    return true;
}

} // namespace kyv
