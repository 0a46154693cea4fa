#pragma once

#include <array>
#include <cstddef>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
#define KYV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KYV_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef KYV_ADDRESS_SANITIZER
#define KYV_ADDRESS_SANITIZER 0
#endif

namespace kyv {

// Where the rows' byte blocks live. A busy feed makes a block for every spot and lets most go
// within minutes, while the rows that stay are spread over everything allocated since; after a
// contest the general heap kept its highest size for the rest of the run, its free memory in
// pieces too small to return. Here blocks of one size class share 64 KiB chunks mapped straight
// from the system, a new block always goes to the first chunk with room, and a chunk that empties
// goes back. Every row leaves within "Keep hours", so within a day the rows gather in the first
// chunks and the rest return.
// One arena serves a thread; rows never leave the program's one thread.
class RowArena
{
public:
    static constexpr std::size_t chunkSize = 64 * 1024;
    static constexpr std::size_t granule = 16;
    // Larger blocks take a heap allocation of their own.
    static constexpr std::size_t largestBlock = 2048;
    // True when the address sanitizer watches the arena: a block is poisoned outside its
    // bytes and from the moment it is freed until it is handed out again.
    static constexpr bool poisoned = KYV_ADDRESS_SANITIZER;

    static RowArena &forThisThread();

    RowArena() = default;
    RowArena(const RowArena &) = delete;
    RowArena &operator=(const RowArena &) = delete;
    // Chunks that still hold blocks stay until their last block is freed.
    ~RowArena();

    // Memory for a block of 1 to largestBlock bytes, aligned to granule.
    void *allocate(std::size_t size);
    // Frees a block of any arena.
    static void free(void *block) noexcept;

    // Chunks mapped by all arenas and not yet returned: for tests and benchmarks.
    static std::size_t chunksHeld();

private:
    struct Chunk;
    struct SizeClass
    {
        std::set<Chunk *> open; // chunks with room, the first one filled first
        int empty = 0;          // of them, chunks without a block: one is kept against churn
    };
    static constexpr std::size_t classCount = largestBlock / granule;

    Chunk *newChunk(std::size_t sizeClass);
    void freed(Chunk *chunk, bool wasFull) noexcept;

    std::array<SizeClass, classCount> m_classes;
    Chunk *m_chunks = nullptr; // every chunk of this arena, linked
};

} // namespace kyv
