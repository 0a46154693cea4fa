#include "shownrows.h"

#include <algorithm>

namespace kyv {

std::vector<ShownRows::Id> ShownRows::pack(size_t appends)
{
    const std::vector<Id> moved = m_store.compact(appends);
    if (m_sortOrder)
        m_sorted.remap(moved);
    QSet<Id> renewed;
    for (Id id : std::as_const(m_renewed)) {
        if (id < moved.size() && moved[id] != RowStore::noId)
            renewed.insert(moved[id]);
    }
    m_renewed = std::move(renewed);
    m_owner.idsPacked(moved);
    return moved;
}

void ShownRows::packIfFull()
{
    if (m_store.full())
        pack(0);
}

bool ShownRows::sortsBefore(const SortKey &key, Id id) const
{
    return kyv::sortsBefore(key, m_owner.keyOf(m_store.slot(id)), *m_sortOrder);
}

int ShownRows::sortedPlace(const Slot &slot, int within) const
{
    const SortKey key = m_owner.keyOf(slot);
    return m_sorted.placeOf([&](Id id) { return sortsBefore(key, id); }, within);
}

ShownRows::Id ShownRows::add(Slot slot)
{
    packIfFull();
    if (!m_sortOrder) {
        const int index = m_store.size();
        m_owner.beginInsert(index, index);
        const Id id = m_store.append(std::move(slot));
        m_owner.endInsert();
        return id;
    }
    return showSorted(m_store.append(std::move(slot)));
}

ShownRows::Id ShownRows::showSorted(Id id)
{
    // Held, it waits at the end: nothing in sight moves.
    const int index = m_held ? m_sorted.size() : sortedPlace(m_store.slot(id), m_sorted.size());
    m_owner.beginInsert(index, index);
    m_sorted.insert(index, id);
    m_owner.endInsert();
    if (m_held)
        ++m_tail;
    return id;
}

std::vector<ShownRows::Id> ShownRows::addAll(std::vector<Slot> slots)
{
    std::vector<Id> ids;
    if (slots.empty())
        return ids;
    ids.reserve(slots.size());
    if (m_sortOrder) {
        for (Slot &slot : slots) {
            // Each packing renumbers the rows added before.
            if (m_store.full()) {
                const std::vector<Id> moved = pack(slots.size());
                for (Id &id : ids)
                    id = moved[id];
            }
            ids.push_back(add(std::move(slot)));
        }
        return ids;
    }
    if (m_store.room() < slots.size())
        pack(slots.size());
    const int first = m_store.size();
    m_owner.beginInsert(first, first + int(slots.size()) - 1);
    for (Slot &slot : slots)
        ids.push_back(m_store.append(std::move(slot)));
    m_owner.endInsert();
    return ids;
}

ShownRows::Id ShownRows::addByTime(Slot slot)
{
    // Rows come in time order but for the node's list, which comes newest first after the live
    // rows heard since the login. The search stops some rows back: a list asked for hours later
    // costs no more than that.
    constexpr int furthest = 2000;
    const int size = m_store.size();
    int behind = 0;
    while (behind < size && behind < furthest && m_store.at(size - 1 - behind).heard > slot.heard)
        ++behind;
    // The rows behind its place go to the end again after it: packed first, so that none of
    // their ids changes on the way.
    if (m_store.room() < size_t(behind) + 1)
        pack(size_t(behind) + 1);
    const int place = size - behind;
    if (!m_sortOrder)
        m_owner.beginInsert(place, place);
    const Id id = m_store.append(std::move(slot));
    // Each row taken to the end leaves the next at the same index.
    for (int taken = 0; taken < behind; ++taken)
        moveToEnd(m_store.idAt(place));
    if (!m_sortOrder) {
        m_owner.endInsert();
        return id;
    }
    return showSorted(id);
}

ShownRows::Id ShownRows::renew(Id old, Slot slot)
{
    if (!m_store.isAlive(old))
        return add(std::move(slot));
    if (m_held) {
        m_store.replace(old, std::move(slot));
        m_renewed.insert(old);
        m_owner.rewritten(indexOf(old));
        return old;
    }
    packIfFull();
    const int index = indexOf(old);
    m_owner.beginRemove(index, index);
    if (m_sortOrder)
        m_sorted.remove(old);
    m_store.remove(old);
    m_owner.endRemove();
    return add(std::move(slot));
}

void ShownRows::dropFirst(int count)
{
    count = std::min(count, m_store.size());
    if (count <= 0)
        return;
    for (int i = 0; i < count; ++i)
        m_owner.leaving(m_store.at(i));
    if (!m_sortOrder) {
        m_owner.beginRemove(0, count - 1);
        for (int i = 0; i < count; ++i) {
            const Id id = m_store.idAt(0);
            m_renewed.remove(id);
            m_store.remove(id);
        }
        m_owner.endRemove();
        return;
    }
    // Sorted, the oldest rows are anywhere: one by one, or all at once when many go.
    constexpr int oneByOne = 256;
    if (count > oneByOne)
        m_owner.beginReset();
    for (int i = 0; i < count; ++i) {
        const Id id = m_store.idAt(0);
        const int index = m_sorted.indexOf(id);
        if (index >= m_sorted.size() - m_tail)
            --m_tail;
        if (count <= oneByOne)
            m_owner.beginRemove(index, index);
        m_sorted.remove(id);
        m_renewed.remove(id);
        m_store.remove(id);
        if (count <= oneByOne)
            m_owner.endRemove();
    }
    if (count > oneByOne)
        m_owner.endReset();
}

void ShownRows::clear()
{
    m_store.clear();
    m_sorted.clear();
    m_sortOrder.reset();
    m_tail = 0;
    m_renewed.clear();
}

void ShownRows::sortBy(Qt::SortOrder order)
{
    std::vector<SortKey> keys;
    keys.reserve(size_t(m_store.size()));
    for (int i = 0; i < m_store.size(); ++i) {
        SortKey key = m_owner.keyOf(m_store.at(i));
        key.row = i;
        keys.push_back(std::move(key));
    }
    sortKeys(keys, order);
    std::vector<Id> ordered;
    ordered.reserve(keys.size());
    for (const SortKey &key : keys)
        ordered.push_back(m_store.idAt(key.row));
    m_sortOrder = order;
    m_sorted.assign(ordered);
    // Every row is in its sorted place now; the repeats written over still go to the newest end
    // of the order rows came in once let go.
    m_tail = 0;
}

void ShownRows::arrivalOrder()
{
    m_sortOrder.reset();
    m_sorted.clear();
    m_tail = 0;
}

void ShownRows::hold(bool held)
{
    if (m_held == held)
        return;
    m_held = held;
    if (held)
        return;
    // Let go: the repeats written over go where they would have gone, oldest heard first, then
    // the rows that waited at the end. Packed first: no id changes on the way.
    if (m_store.room() < size_t(m_renewed.size()))
        pack(size_t(m_renewed.size()));
    std::vector<Id> waiting;
    for (int i = m_sorted.size() - m_tail; i < m_sorted.size(); ++i)
        waiting.push_back(m_sorted.idAt(i));
    std::vector<Id> renewed;
    for (Id id : std::as_const(m_renewed)) {
        const bool waits = m_sortOrder && m_sorted.indexOf(id) >= m_sorted.size() - m_tail;
        if (m_store.isAlive(id) && !waits)
            renewed.push_back(id);
    }
    m_renewed.clear();
    std::sort(renewed.begin(), renewed.end(),
              [this](Id a, Id b) { return m_store.slot(a).heard < m_store.slot(b).heard; });
    for (Id id : renewed)
        place(id, true);
    for (Id id : waiting) {
        --m_tail;
        place(id, false);
    }
}

ShownRows::Id ShownRows::moveToEnd(Id id)
{
    const Slot slot = m_store.slot(id);
    m_store.remove(id);
    const Id now = m_store.append(slot);
    // Sorted, the row keeps its place; only its slot changes.
    if (m_sortOrder)
        m_sorted.rename(id, now);
    if (m_renewed.remove(id))
        m_renewed.insert(now);
    m_owner.idMoved(slot, id, now);
    return now;
}

void ShownRows::place(Id id, bool renewed)
{
    // A repeat goes to the newest end of the order rows came in, whatever order is shown.
    const bool moves = renewed && m_store.indexOf(id) != m_store.size() - 1;
    if (!m_sortOrder) {
        if (!moves)
            return;
        m_owner.beginMove(m_store.indexOf(id), m_store.size());
        moveToEnd(id);
        m_owner.endMove();
        return;
    }
    if (moves)
        id = moveToEnd(id);
    const int from = m_sorted.indexOf(id);
    const Slot &slot = m_store.slot(id);
    m_sorted.remove(id);
    const int to = sortedPlace(slot, m_sorted.size() - m_tail);
    m_sorted.insert(from, id);
    if (to == from)
        return;
    m_owner.beginMove(from, to < from ? to : to + 1);
    m_sorted.remove(id);
    m_sorted.insert(to, id);
    m_owner.endMove();
}

} // namespace kyv
