#include "rowarena.h"

#include <atomic>
#include <cstdint>
#include <new>

#include <sys/mman.h>

#if KYV_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace kyv {

namespace {
std::atomic<std::size_t> g_chunks{0};

// The sanitizer's shadow of the arena's memory: a slot not handed out may not be touched.
void poison([[maybe_unused]] void *at, [[maybe_unused]] std::size_t size)
{
#if KYV_ADDRESS_SANITIZER
    ASAN_POISON_MEMORY_REGION(at, size);
#endif
}

void unpoison([[maybe_unused]] void *at, [[maybe_unused]] std::size_t size)
{
#if KYV_ADDRESS_SANITIZER
    ASAN_UNPOISON_MEMORY_REGION(at, size);
#endif
}

// A chunk aligned to its size, so a block finds its chunk from its own address.
void *mapChunk()
{
    const std::size_t size = RowArena::chunkSize;
    void *const raw = ::mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto begin = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (begin + size - 1) & ~std::uintptr_t(size - 1);
    if (aligned > begin)
        ::munmap(raw, aligned - begin);
    if (aligned + size < begin + 2 * size)
        ::munmap(reinterpret_cast<void *>(aligned + size), begin + 2 * size - (aligned + size));
    ++g_chunks;
    return reinterpret_cast<void *>(aligned);
}
} // namespace

struct RowArena::Chunk
{
    RowArena *arena; // none once the arena is gone
    Chunk *prev;
    Chunk *next;
    void *freeList; // freed slots, each holding the next
    std::size_t sizeClass;
    std::size_t slotSize;
    std::size_t untouched; // offset of the first slot never handed out
    std::size_t live;

    bool full() const { return !freeList && untouched + slotSize > chunkSize; }
    void unmap() noexcept
    {
        // Memory mapped here again later is clean.
        unpoison(this, chunkSize);
        ::munmap(this, chunkSize);
        --g_chunks;
    }
};

namespace {
constexpr std::size_t kHeader = 64; // the chunk's own fields, the slots aligned behind them
} // namespace

RowArena &RowArena::forThisThread()
{
    thread_local RowArena arena;
    return arena;
}

RowArena::~RowArena()
{
    for (Chunk *c = m_chunks; c;) {
        Chunk *const next = c->next;
        c->arena = nullptr;
        if (c->live == 0)
            c->unmap();
        c = next;
    }
}

RowArena::Chunk *RowArena::newChunk(std::size_t sizeClass)
{
    static_assert(sizeof(Chunk) <= kHeader);
    auto *const c = new (mapChunk()) Chunk{.arena = this,
                                           .prev = nullptr,
                                           .next = m_chunks,
                                           .freeList = nullptr,
                                           .sizeClass = sizeClass,
                                           .slotSize = (sizeClass + 1) * granule,
                                           .untouched = kHeader,
                                           .live = 0};
    poison(reinterpret_cast<char *>(c) + kHeader, chunkSize - kHeader);
    if (m_chunks)
        m_chunks->prev = c;
    m_chunks = c;
    m_classes[sizeClass].open.insert(c);
    ++m_classes[sizeClass].empty;
    return c;
}

void *RowArena::allocate(std::size_t size)
{
    if (size == 0 || size > largestBlock)
        throw std::bad_alloc(); // no class holds it; callers keep larger blocks elsewhere
    const std::size_t sizeClass = (size + granule - 1) / granule - 1;
    SizeClass &cls = m_classes[sizeClass];
    Chunk *const c = cls.open.empty() ? newChunk(sizeClass) : *cls.open.begin();
    void *slot = c->freeList;
    if (slot) {
        unpoison(slot, sizeof(void *));
        c->freeList = *static_cast<void **>(slot);
    } else {
        slot = reinterpret_cast<char *>(c) + c->untouched;
        c->untouched += c->slotSize;
    }
    // The block's bytes only: a read past them is caught as well.
    unpoison(slot, size);
    poison(static_cast<char *>(slot) + size, c->slotSize - size);
    if (c->live++ == 0)
        --cls.empty;
    if (c->full())
        cls.open.erase(c);
    return slot;
}

void RowArena::free(void *block) noexcept
{
    auto *const c = reinterpret_cast<Chunk *>(reinterpret_cast<std::uintptr_t>(block) & ~std::uintptr_t(chunkSize - 1));
    const bool wasFull = c->full();
    unpoison(block, sizeof(void *));
    *static_cast<void **>(block) = c->freeList;
    c->freeList = block;
    poison(block, c->slotSize);
    --c->live;
    if (c->arena) {
        c->arena->freed(c, wasFull);
    } else if (c->live == 0) {
        c->unmap();
    }
}

void RowArena::freed(Chunk *c, bool wasFull) noexcept
{
    SizeClass &cls = m_classes[c->sizeClass];
    if (c->live > 0) {
        if (wasFull)
            cls.open.insert(c);
        return;
    }
    if (cls.empty == 0) {
        ++cls.empty;
        if (wasFull)
            cls.open.insert(c);
        return;
    }
    if (!wasFull)
        cls.open.erase(c);
    (c->prev ? c->prev->next : m_chunks) = c->next;
    if (c->next)
        c->next->prev = c->prev;
    c->unmap();
}

std::size_t RowArena::chunksHeld()
{
    return g_chunks;
}

} // namespace kyv
