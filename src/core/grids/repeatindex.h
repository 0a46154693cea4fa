#pragma once

#include "rowstore.h"
#include "keeprules.h"
#include "spot/spot.h"

#include <QHash>
#include <QString>

#include <deque>
#include <vector>

namespace kyv {

// Where the rows of a grid's recent calls are, by call and band, so that a repeat finds its row
// without a scan. Entries older than the merge window leave through a queue in arrival order:
// the index never outgrows the calls heard within two windows.
class RepeatIndex
{
public:
    // The hash is kept with the key: a probe that meets another call's entry costs no string
    // compare, and a spot's key is hashed once for all its look-ups in a grid.
    struct Key
    {
        Key() = default;
        Key(const QString &c, double b)
            : Key(c, qHash(c), b)
        {
        }
        explicit Key(const Spot &spot)
            : Key(spot.call(), spot.callHash(), spot.bandKey())
        {
        }
        Key(const QString &c, size_t callHash, double b)
            : call(c)
            , band(b)
            , hash(qHashMulti(0, callHash, b))
        {
        }
        QString call;
        double band = 0;
        size_t hash = 0;
        bool operator==(const Key &o) const { return hash == o.hash && band == o.band && call == o.call; }
        friend size_t qHash(const Key &k, size_t seed = 0) { return k.hash ^ seed; }
    };
    struct Entry
    {
        RowStore::Id id;
        quint32 heard;
        double khz;
        int bestSnr;
        std::vector<quint32> spotters; // hashes of the distinct spotters
        quint32 queued = 0;             // when it was last heard, as the expiry queue counts time
        quint32 inQueue = 0;            // the time of its one item in the queue
    };

    // The entry of the row a spot repeats, or none.
    const Entry *find(const Key &key, const Spot &spot, const KeepRules &rules, const RowStore &store) const;
    Entry *find(const Key &key, const Spot &spot, const KeepRules &rules, const RowStore &store);
    void add(Key key, const Spot &spot, RowStore::Id id, quint32 queued);
    // A merged spot: the entry stays until the window has passed from now on.
    void requeue(Entry &entry, quint32 queued);
    // The time the queue stands at: the newest of the queued times and heard.
    quint32 newest(quint32 heard) const;
    void expire(quint32 now, quint32 window);
    // After the store packed its slots: for each old id its new one, or noId.
    void remap(const std::vector<RowStore::Id> &moved);
    // A row that moved to a new slot: its entry, if the key's entry is that row, follows it.
    void renumber(const Key &key, RowStore::Id from, RowStore::Id to);
    void clear();

    // The keys of the indexed rows by their ids, and an entry taken over for another grid's row.
    QHash<RowStore::Id, Key> keysById() const;
    const Entry *entry(const Key &key) const;
    void adopt(const Key &key, Entry entry);

    qsizetype size() const { return m_entries.size(); }
    size_t queueLength() const { return m_order.size(); }
    static quint32 spotterHash(const QString &spotter) { return quint32(qHash(spotter)); }
    static quint32 spotterHash(const Spot &spot) { return quint32(spot.spotterHash()); }

private:
    static bool merges(const Entry &entry, const Spot &spot, const KeepRules &rules, const RowStore &store);

    QHash<Key, Entry> m_entries;
    // Oldest first, for expiry. An entry heard again keeps its place here until that comes up,
    // and only then goes to the back: a repeat costs no queue work.
    std::deque<std::pair<Key, quint32>> m_order;
    quint32 m_newest = 0;
};

} // namespace kyv
