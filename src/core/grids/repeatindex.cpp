#include "repeatindex.h"

#include <algorithm>
#include <cmath>

namespace kyv {

bool RepeatIndex::merges(const Entry &entry, const Spot &spot, const KeepRules &rules, const RowStore &store)
{
    if (!store.isAlive(entry.id))
        return false;
    const double tolerance = spot.isPhone() ? 3.0 : 1.0;
    // Filled-in spots are older than the row they meet: the distance in time counts either way.
    return quint32(std::abs(qint64(spot.heard()) - qint64(entry.heard))) <= rules.mergeSeconds
        && std::abs(spot.khz() - entry.khz) <= tolerance + 1e-9;
}

const RepeatIndex::Entry *RepeatIndex::find(const Key &key, const Spot &spot, const KeepRules &rules,
                                            const RowStore &store) const
{
    const auto it = m_entries.constFind(key);
    return it != m_entries.cend() && merges(*it, spot, rules, store) ? &*it : nullptr;
}

RepeatIndex::Entry *RepeatIndex::find(const Key &key, const Spot &spot, const KeepRules &rules,
                                      const RowStore &store)
{
    const auto it = m_entries.find(key);
    return it != m_entries.end() && merges(*it, spot, rules, store) ? &*it : nullptr;
}

void RepeatIndex::add(Key key, const Spot &spot, RowStore::Id id, quint32 queued)
{
    m_entries.insert(key, Entry{id, spot.heard(), spot.khz(), spot.snr(), {spotterHash(spot)}, queued, queued});
    m_order.emplace_back(std::move(key), queued);
    m_newest = std::max(m_newest, queued);
}

void RepeatIndex::requeue(Entry &entry, quint32 queued)
{
    entry.queued = queued;
    m_newest = std::max(m_newest, queued);
}

quint32 RepeatIndex::newest(quint32 heard) const
{
    return std::max(heard, m_newest);
}

void RepeatIndex::expire(quint32 now, quint32 window)
{
    while (!m_order.empty()) {
        auto &[key, queued] = m_order.front();
        if (now < queued || now - queued <= window)
            break;
        // Items of entries made again since are stale: each entry has one item that counts.
        const auto it = m_entries.find(key);
        if (it != m_entries.end() && it->inQueue == queued) {
            if (it->queued > queued) {
                it->inQueue = it->queued;
                m_order.emplace_back(std::move(key), it->queued);
            } else {
                m_entries.erase(it);
            }
        }
        m_order.pop_front();
    }
    // A contest's hours leave a table sized for them: it shrinks once it is mostly empty.
    if (m_entries.capacity() > 4096 && size_t(m_entries.size()) < size_t(m_entries.capacity()) / 8)
        m_entries.squeeze();
}

void RepeatIndex::remap(const std::vector<RowStore::Id> &moved)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const RowStore::Id id = it->id < moved.size() ? moved[it->id] : RowStore::noId;
        if (id == RowStore::noId) {
            it = m_entries.erase(it);
            continue;
        }
        it->id = id;
        ++it;
    }
}

void RepeatIndex::renumber(const Key &key, RowStore::Id from, RowStore::Id to)
{
    const auto it = m_entries.find(key);
    if (it != m_entries.end() && it->id == from)
        it->id = to;
}

void RepeatIndex::clear()
{
    m_entries.clear();
    m_order.clear();
    m_newest = 0;
}

QHash<RowStore::Id, RepeatIndex::Key> RepeatIndex::keysById() const
{
    QHash<RowStore::Id, Key> keys;
    keys.reserve(m_entries.size());
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        keys.insert(it->id, it.key());
    return keys;
}

const RepeatIndex::Entry *RepeatIndex::entry(const Key &key) const
{
    const auto it = m_entries.constFind(key);
    return it == m_entries.cend() ? nullptr : &*it;
}

void RepeatIndex::adopt(const Key &key, Entry entry)
{
    // The rows come in their grid's order, which is the order they were last heard in, near enough
    // for the queue: an entry out of place only leaves a little later.
    m_order.emplace_back(key, entry.queued);
    m_newest = std::max(m_newest, entry.queued);
    entry.inQueue = entry.queued;
    m_entries.insert(key, std::move(entry));
}

} // namespace kyv
