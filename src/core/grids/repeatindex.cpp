#include "repeatindex.h"

#include <algorithm>
#include <cmath>

namespace kyv {

const RepeatIndex::Entry *RepeatIndex::find(const SpotFacts &facts, const KeepRules &rules,
                                            const RowStore &store) const
{
    const auto it = m_entries.constFind(Key{facts.call, facts.band});
    if (it == m_entries.cend() || !store.isAlive(it->id))
        return nullptr;
    const double tolerance = facts.phone ? 3.0 : 1.0;
    // Filled-in spots are older than the row they meet: the distance in time counts either way.
    if (quint32(std::abs(qint64(facts.heard) - qint64(it->heard))) > rules.mergeSeconds
        || std::abs(facts.khz - it->khz) > tolerance + 1e-9)
        return nullptr;
    return &*it;
}

RepeatIndex::Entry *RepeatIndex::find(const SpotFacts &facts, const KeepRules &rules, const RowStore &store)
{
    if (!std::as_const(*this).find(facts, rules, store))
        return nullptr;
    return &*m_entries.find(Key{facts.call, facts.band});
}

void RepeatIndex::add(const SpotFacts &facts, RowStore::Id id, quint32 queued)
{
    Key key{facts.call, facts.band};
    m_entries.insert(key, Entry{id, facts.heard, facts.khz, facts.snr, {spotterHash(facts.spotter)}, queued});
    m_order.emplace_back(std::move(key), queued);
}

void RepeatIndex::requeue(const SpotFacts &facts, Entry &entry, quint32 queued)
{
    entry.queued = queued;
    m_order.emplace_back(Key{facts.call, facts.band}, queued);
}

quint32 RepeatIndex::newest(quint32 heard) const
{
    return std::max(heard, m_order.empty() ? 0u : m_order.back().second);
}

void RepeatIndex::expire(quint32 now, quint32 window)
{
    while (!m_order.empty()) {
        const auto &[key, queued] = m_order.front();
        if (now < queued || now - queued <= window)
            return;
        const auto it = m_entries.constFind(key);
        if (it != m_entries.cend() && it->queued == queued)
            m_entries.erase(it);
        m_order.pop_front();
    }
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

void RepeatIndex::clear()
{
    m_entries.clear();
    m_order.clear();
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
    m_entries.insert(key, std::move(entry));
}

} // namespace kyv
