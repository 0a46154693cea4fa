#pragma once

#include "spotrow.h"

#include <QtGlobal>

#include <vector>

namespace kyv {

// The rows of one grid in their shown order, with O(log n) removal anywhere and O(1) amortised
// appends. A row that leaves only marks its slot dead; the slots are packed again once they run
// out, so a merged repeat moving to the end never shifts the rows behind it. A count tree over
// the slots finds the n-th row left.
class RowStore
{
public:
    struct Slot
    {
        SpotRow row;
        quint32 heard = 0; // UTC seconds when the row was last heard, 0 for none
        quint32 flags = 0;
    };
    // A slot's place; stable until the next compaction.
    using Id = quint32;
    static constexpr Id noId = 0xFFFFFFFFu;

    int size() const { return m_alive; }
    const Slot &at(int index) const { return m_slots[idAt(index)]; }
    Id idAt(int index) const;
    // The index of a live slot among the rows left.
    int indexOf(Id id) const;
    bool isAlive(Id id) const { return id < m_slots.size() && m_live[id]; }
    const Slot &slot(Id id) const { return m_slots[id]; }

    // True when the next append packs the slots: ids change, compact() gives the new ones.
    bool full() const { return m_slots.size() == m_capacity; }
    // Appends left before the next packing.
    size_t room() const { return m_capacity - m_slots.size(); }
    // Packs the slots, with room for at least `appends` more; returns for each old id its new
    // one, or noId for a dead slot.
    std::vector<Id> compact(size_t appends = 0);
    Id append(Slot slot);
    void remove(Id id);
    // A live row written over in its slot.
    void replace(Id id, Slot slot)
    {
        if (isAlive(id))
            m_slots[id] = std::move(slot);
    }
    void clear();
    // Replaces every row by rows in this order.
    void assign(std::vector<Slot> slots);

private:
    void build();
    void add(Id id, int delta);
    int prefix(Id id) const; // live slots before id

    std::vector<Slot> m_slots;
    std::vector<bool> m_live;
    std::vector<int> m_tree; // Fenwick tree over m_live, 1-based
    size_t m_capacity = 0;
    Id m_head = 0;  // no live slot before it
    int m_holes = 0; // dead slots from m_head on: none means a row's slot is m_head + index
    int m_alive = 0;
};

} // namespace kyv
