#pragma once

#include "roworder.h"
#include "rowstore.h"
#include "sortedrows.h"

#include <QSet>

#include <optional>

#include <vector>

namespace kyv {

// The rows of a grid in the order they are shown: the order they came in, or sorted by a column.
// The store keeps the order they came in either way, so going back from a sort is exact; a
// sorted grid keeps its order in a tree beside it. While the rows are held (the operator aims at
// them), none moves: a repeat is written over its row, a new row of a sorted grid waits at the end,
// and each goes to its place once they are let go.
class ShownRows
{
public:
    using Id = RowStore::Id;
    using Slot = RowStore::Slot;

    // Whoever shows the rows hears of each change before and after it, with the places counted
    // from 0, and gives each row its key for the sort.
    class Owner
    {
    public:
        virtual void beginInsert(int first, int last) = 0;
        virtual void endInsert() = 0;
        virtual void beginRemove(int first, int last) = 0;
        virtual void endRemove() = 0;
        // to: the place before which the row goes, as counted before the move.
        virtual void beginMove(int from, int to) = 0;
        virtual void endMove() = 0;
        virtual void rewritten(int index) = 0;
        // A row leaves by age or number, told before it goes; a repeat renewed does not leave.
        virtual void leaving(const Slot &slot) = 0;
        virtual void beginReset() = 0;
        virtual void endReset() = 0;
        // The store packed its slots: for each old id its new one, or noId.
        virtual void idsPacked(const std::vector<Id> &moved) = 0;
        // A row went to another slot, keeping its place.
        virtual void idMoved(const Slot &slot, Id from, Id to) = 0;
        virtual SortKey keyOf(const Slot &slot) const = 0;

    protected:
        ~Owner() = default;
    };

    explicit ShownRows(Owner &owner)
        : m_owner(owner)
    {
    }

    int size() const { return m_sortOrder ? m_sorted.size() : m_store.size(); }
    Id idAt(int index) const { return m_sortOrder ? m_sorted.idAt(index) : m_store.idAt(index); }
    int indexOf(Id id) const { return m_sortOrder ? m_sorted.indexOf(id) : m_store.indexOf(id); }
    const Slot &at(int index) const { return m_store.slot(idAt(index)); }
    const RowStore &store() const { return m_store; }
    // The rows in the order they came in, oldest first.
    const Slot &comeAt(int index) const { return m_store.at(index); }

    // Packs the store when it is full, so that the ids held elsewhere stay good through a change.
    void packIfFull();
    // A new row, at the end or in its sorted place.
    Id add(Slot slot);
    // Rows of another grid, appended as one insertion to a grid in arrival order.
    std::vector<Id> addAll(std::vector<Slot> slots);
    // A row older than the newest, among the newest in its time's place.
    Id addByTime(Slot slot);
    // A repeat heard again: its row leaves for its new place, or, held, is written over.
    Id renew(Id old, Slot slot);
    // The first `count` rows in the order they came in leave.
    void dropFirst(int count);
    void clear();

    // Sorts by the rows' keys; rows that compare equal keep the order they came in.
    void sortBy(Qt::SortOrder order);
    void arrivalOrder();
    std::optional<Qt::SortOrder> sortOrder() const { return m_sortOrder; }

    void hold(bool held);
    bool isHeld() const { return m_held; }

private:
    bool sortsBefore(const SortKey &key, Id id) const;
    int sortedPlace(const Slot &slot, int within) const;
    // A row of the store shown in its sorted place, or at the end while held.
    Id showSorted(Id id);
    std::vector<Id> pack(size_t appends);
    // A held row goes to its place: the end, or its sorted place; a repeat written over also to
    // the newest end of the order rows came in.
    void place(Id id, bool renewed);
    // A row to the newest end of the store, keeping its place in a sorted order; returns its id.
    Id moveToEnd(Id id);

    Owner &m_owner;
    RowStore m_store;
    SortedRows m_sorted;
    std::optional<Qt::SortOrder> m_sortOrder;
    bool m_held = false;
    int m_tail = 0;   // new rows of a sorted grid waiting at its end while held
    QSet<Id> m_renewed; // repeats written over while held
};

} // namespace kyv
