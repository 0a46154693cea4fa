#pragma once

#include <QtGlobal>

#include <cstddef>
#include <functional>

namespace kyv {

// The process's heap over a run of days. Large blocks (a grid's row places, the terminal's text
// blocks) come straight from the system and go back to it when freed: left to itself, the C
// library raises its threshold for that to the largest block freed so far, and after a contest
// such blocks were cut from the heap and their memory stayed held. What a peak leaves free inside
// the heap is handed back now and then, once it is much: measured at 12 ms for 38 MB.
class HeapKeeper
{
public:
    struct Figures
    {
        std::size_t free = 0; // freed inside the heap, not yet handed back
        std::size_t used = 0;
    };
    using Measure = std::function<Figures()>;
    using Trim = std::function<void()>;

    static constexpr qint64 everySeconds = 600;
    static constexpr std::size_t leastWorthTrimming = 8 * 1024 * 1024;

    // Before anything is allocated in earnest, once.
    static void keepLargeBlocksOffTheHeap();
    // The C library's own heap.
    static HeapKeeper ofThisProcess();

    HeapKeeper(Measure measure, Trim trim) : m_measure(std::move(measure)), m_trim(std::move(trim)) {}

    static bool worthTrimming(Figures heap);
    // On the clock: looks at most every ten minutes; true when it handed memory back.
    bool tick(qint64 nowSeconds);

private:
    Measure m_measure;
    Trim m_trim;
    qint64 m_lastLook = 0;
};

} // namespace kyv
