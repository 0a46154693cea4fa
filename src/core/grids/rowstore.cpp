/*
 * Keeps rows in arrival order in slots that are marked dead rather than erased, beside a tree of
 * live counts. Look-ups are plain offsets from the head while there are no holes, and go through
 * the tree otherwise. Slots, live flags, tree and counts must change together: append() and
 * remove() adjust the tree, while compact() and assign() rebuild it for a new capacity.
 */
#include "rowstore.h"

#include <algorithm>
#include <bit>

namespace kyv {

RowStore::Id RowStore::idAt(int index) const
{
    if (m_holes == 0)
        return m_head + Id(index);
    // The (index+1)-th live slot, by walking down the count tree.
    int remaining = index + 1;
    size_t pos = 0;
    for (size_t step = std::bit_floor(m_capacity); step > 0; step >>= 1) {
        const size_t next = pos + step;
        // Strictly less, so the walk stops just before the wanted slot: with slots live, dead,
        // live, index 1 looks for the 2nd live one, skips two slots holding 1, and ends at id 2.
        if (next <= m_capacity && m_tree[next] < remaining) {
            pos = next;
            remaining -= m_tree[next];
        }
    }
    return Id(pos);
}

int RowStore::indexOf(Id id) const
{
    if (m_holes == 0)
        return int(id - m_head);
    return prefix(id);
}

int RowStore::prefix(Id id) const
{
    int sum = 0;
    for (size_t i = id; i > 0; i -= i & (~i + 1))
        sum += m_tree[i];
    return sum;
}

void RowStore::add(Id id, int delta)
{
    for (size_t i = size_t(id) + 1; i <= m_capacity; i += i & (~i + 1))
        m_tree[i] += delta;
}

void RowStore::build()
{
    m_tree.assign(m_capacity + 1, 0);
    for (size_t i = 1; i <= m_capacity; ++i) {
        if (i - 1 < m_live.size() && m_live[i - 1])
            m_tree[i] += 1;
        // Each finished node passes its sum to its parent, so the build is linear.
        const size_t parent = i + (i & (~i + 1));
        if (parent <= m_capacity)
            m_tree[parent] += m_tree[i];
    }
}

std::vector<RowStore::Id> RowStore::compact(size_t appends)
{
    std::vector<Id> moved(m_slots.size(), noId);
    std::vector<Slot> kept;
    // Room for half as many rows again before the next packing: the packing's cost spreads
    // over the appends in between.
    const size_t capacity = size_t(m_alive) + std::max(size_t(m_alive) / 2 + 64, appends);
    kept.reserve(capacity);
    for (size_t i = m_head; i < m_slots.size(); ++i) {
        if (!m_live[i])
            continue;
        moved[i] = Id(kept.size());
        kept.push_back(std::move(m_slots[i]));
    }
    m_slots = std::move(kept);
    m_capacity = capacity;
    m_live.assign(m_slots.size(), true);
    m_live.reserve(capacity);
    m_head = 0;
    m_holes = 0;
    build();
    return moved;
}

RowStore::Id RowStore::append(Slot slot)
{
    // Packing comes before the id is taken, as it changes the slot count; add() also counts
    // nothing beyond the capacity.
    if (full())
        compact();
    const Id id = Id(m_slots.size());
    m_slots.push_back(std::move(slot));
    m_live.push_back(true);
    add(id, 1);
    ++m_alive;
    return id;
}

void RowStore::remove(Id id)
{
    if (!isAlive(id))
        return;
    m_live[id] = false;
    m_slots[id] = Slot{};
    add(id, -1);
    --m_alive;
    if (id != m_head) {
        ++m_holes;
        return;
    }
    // The first row left: the dead slots behind it are no holes any more.
    ++m_head;
    // With slot 1 already dead, removing slot 0 takes the head to 2 and the holes from 1 to 0.
    while (m_head < m_slots.size() && !m_live[m_head]) {
        ++m_head;
        --m_holes;
    }
}

void RowStore::clear()
{
    // Pages are cleared far more often than they hold rows.
    if (m_slots.empty() && m_capacity > 0)
        return;
    assign({});
}

void RowStore::assign(std::vector<Slot> slots)
{
    m_slots = std::move(slots);
    m_alive = int(m_slots.size());
    // 100 rows give a capacity of 214; no rows still give 64, so the next append needs no packing.
    m_capacity = m_slots.size() + m_slots.size() / 2 + 64;
    m_slots.reserve(m_capacity);
    m_live.assign(m_slots.size(), true);
    m_head = 0;
    m_holes = 0;
    build();
}

} // namespace kyv
