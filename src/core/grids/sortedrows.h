#pragma once

#include "rowstore.h"

#include <vector>

namespace kyv {

// The order of a sorted grid: the store's ids in a tree that counts its nodes (a treap), so that
// a row finds its place by the sort, and a row's place is found, in O(log n) with no row moved.
class SortedRows
{
public:
    using Id = RowStore::Id;

    int size() const { return sizeOf(m_root); }
    bool holds(Id id) const { return id < m_in.size() && m_in[id]; }
    Id idAt(int index) const;
    int indexOf(Id id) const;
    // The place, among the first `within` rows, after every row the new one does not sort before:
    // rows that compare equal keep the order they came in.
    template<typename SortsBefore>
    int placeOf(SortsBefore sortsBefore, int within) const
    {
        int place = 0;
        int offset = 0;
        for (Id node = m_root; node != RowStore::noId;) {
            const int index = offset + sizeOf(m_left[node]);
            if (index >= within || sortsBefore(node)) {
                node = m_left[node];
                continue;
            }
            place = index + 1;
            offset = index + 1;
            node = m_right[node];
        }
        return place;
    }
    void insert(int index, Id id);
    void remove(Id id);
    // A row that moved to another slot of the store keeps its place.
    void rename(Id from, Id to);
    // After the store packed its slots: for each old id its new one.
    void remap(const std::vector<Id> &moved);
    void assign(const std::vector<Id> &ordered);
    std::vector<Id> ids() const;
    void clear();

private:
    int sizeOf(Id node) const { return node == RowStore::noId ? 0 : m_size[node]; }
    void grow(Id id);
    void pull(Id node);
    Id merge(Id a, Id b);
    void split(Id node, int count, Id &left, Id &right);

    std::vector<Id> m_left;
    std::vector<Id> m_right;
    std::vector<Id> m_parent;
    std::vector<int> m_size;
    std::vector<quint32> m_priority;
    std::vector<bool> m_in;
    Id m_root = RowStore::noId;
    quint32 m_seed = 0x9E3779B9u;
};

} // namespace kyv
