#pragma once

#include "rowstore.h"
#include "spotfacts.h"

#include <QHash>
#include <QString>

#include <deque>
#include <vector>

namespace kyv {

// Where the rows of a grid's recent calls are, by call and band, so that a repeat finds its row
// without a scan. Entries older than the merge window leave through a queue in arrival order:
// the index never outgrows the calls heard within the window.
class RepeatIndex
{
public:
    struct Key
    {
        QString call;
        double band;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &k, size_t seed = 0) { return qHashMulti(seed, k.call, k.band); }
    };
    struct Entry
    {
        RowStore::Id id;
        quint32 heard;
        double khz;
        int bestSnr;
        std::vector<quint32> spotters; // hashes of the distinct spotters
        quint32 queued = 0;             // its latest time in the expiry queue
    };

    // The entry of the row a spot repeats, or none.
    const Entry *find(const SpotFacts &facts, const KeepRules &rules, const RowStore &store) const;
    Entry *find(const SpotFacts &facts, const KeepRules &rules, const RowStore &store);
    void add(const SpotFacts &facts, RowStore::Id id, quint32 queued);
    // A merged spot: the entry stays until the window has passed from now on.
    void requeue(const SpotFacts &facts, Entry &entry, quint32 queued);
    // The time the queue stands at: the newest of the queued times and heard.
    quint32 newest(quint32 heard) const;
    void expire(quint32 now, quint32 window);
    // After the store packed its slots: for each old id its new one, or noId.
    void remap(const std::vector<RowStore::Id> &moved);
    void clear();

    // The keys of the indexed rows by their ids, and an entry taken over for another grid's row.
    QHash<RowStore::Id, Key> keysById() const;
    const Entry *entry(const Key &key) const;
    void adopt(const Key &key, Entry entry);

    static quint32 spotterHash(const QString &spotter) { return quint32(qHash(spotter)); }

private:
    QHash<Key, Entry> m_entries;
    std::deque<std::pair<Key, quint32>> m_order; // oldest first, for expiry
};

} // namespace kyv
