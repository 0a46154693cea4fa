/*
 * Keeps the sorted list and the set of capital keys in step, so that changes cost a walk of the
 * list and a spot's call costs one lookup.
 */
#include "alertcalllist.h"

#include "spot/spottext.h"

#include <algorithm>

namespace kyv {

void AlertCallList::setItems(const QStringList &items)
{
    m_items = items;
    // add() finds its place by binary search, which needs this order.
    m_items.sort();
    m_keys.clear();
    m_keys.reserve(m_items.size());
    for (const QString &call : std::as_const(m_items))
        m_keys.insert(call.toUpper());
}

bool AlertCallList::add(const QString &call)
{
    // This test heeds letter case: "k1ab" and "K1AB" can both be listed, and they share one key.
    if (call.isEmpty() || m_items.contains(call))
        return false;
    m_items.insert(std::lower_bound(m_items.begin(), m_items.end(), call), call);
    m_keys.insert(call.toUpper());
    return true;
}

void AlertCallList::removeAt(qsizetype index)
{
    if (index < 0 || index >= m_items.size())
        return;
    const QString key = m_items.takeAt(index).toUpper();
    // Another entry may differ only in letter case and still need the key.
    if (std::none_of(m_items.cbegin(), m_items.cend(), [&](const QString &c) { return c.toUpper() == key; }))
        m_keys.remove(key);
}

bool AlertCallList::contains(QStringView call) const
{
    // An empty list answers at once, without making a key.
    return !m_keys.isEmpty() && m_keys.contains(callLookupKey(call));
}

} // namespace kyv
