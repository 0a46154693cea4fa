/*
 * Files each spot under a hash of its call, minute and whole kHz, so that a look-up probes a few
 * neighbouring keys instead of scanning. The map answers the look-ups and the queue remembers
 * arrival order for dropping the oldest; both hold the same pairs and must change together.
 */
#include "heldspots.h"

#include <algorithm>
#include <cmath>

namespace kyv {

namespace {
qint64 wholeKhzOf(double khz)
{
    // Non-finite values count as 0 and the rest are bounded, since casting a double outside
    // qint64's range is undefined.
    return std::isfinite(khz) ? qint64(std::floor(qBound(-1e15, khz, 1e15))) : 0;
}
} // namespace

quint64 HeldSpots::keyOf(quint32 callHash, quint32 minute, qint64 wholeKhz)
{
    return quint64(qHashMulti(0, callHash, minute, wholeKhz));
}

quint32 HeldSpots::minuteOf(quint32 heard, QByteArrayView timeCell)
{
    if (timeCell.endsWith('Z'))
        timeCell.chop(1);
    const auto digit = [&](int i) { return int(timeCell[i]) - '0'; };
    if (timeCell.size() != 4 || !std::all_of(timeCell.begin(), timeCell.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return heard / 60;
    const int hh = digit(0) * 10 + digit(1);
    const int mm = digit(2) * 10 + digit(3);
    if (hh > 23 || mm > 59)
        return heard / 60;
    // A spot of 2359 heard at 0000:10 belongs to the day before.
    const qint64 day = qint64(heard) / 86400 * 86400;
    qint64 at = day + hh * 3600 + mm * 60;
    // Heard at 86410 s, "2359" first gives 172740, more than half a day ahead, so a day comes off:
    // 86340 s, minute 1439.
    if (at > qint64(heard) + 43200)
        at -= 86400;
    else if (at + 43200 < qint64(heard))
        at += 86400;
    return quint32(qMax<qint64>(0, at) / 60);
}

bool HeldSpots::holds(const Spot &spot, QByteArrayView timeCell) const
{
    if (m_spots.isEmpty() || spot.call().isEmpty())
        return false;
    const quint32 call = quint32(spot.callHash());
    const quint32 minute = minuteOf(spot.heard(), timeCell);
    const qint64 khz = wholeKhzOf(spot.khz());
    // The loop ends on inequality because minute 0 wraps: it visits 4294967295, 0 and 1, where a
    // less-than test would stop at once.
    for (quint32 m = minute - 1; m != minute + 2; ++m) {
        // Spots at 14074.9 and 14075.1 kHz lie under different whole kHz, so the neighbours are
        // probed too and the exact distance decides.
        for (qint64 k = khz - 1; k <= khz + 1; ++k) {
            const quint64 key = keyOf(call, m, k);
            for (auto it = m_spots.constFind(key); it != m_spots.cend() && it.key() == key; ++it) {
                if (std::abs(*it - spot.khz()) <= 1.0 + 1e-9)
                    return true;
            }
        }
    }
    return false;
}

void HeldSpots::add(const Spot &spot, QByteArrayView timeCell, int most)
{
    if (spot.call().isEmpty() || most <= 0)
        return;
    const quint64 key = keyOf(quint32(spot.callHash()), minuteOf(spot.heard(), timeCell), wholeKhzOf(spot.khz()));
    // Repeats of a spot are held once.
    if (m_spots.contains(key, spot.khz()))
        return;
    m_spots.insert(key, spot.khz());
    m_order.emplace_back(key, spot.khz());
    while (m_order.size() > size_t(most)) {
        // These are references into the queue's front, so the map entry must go before pop_front()
        // ends their life.
        const auto &[oldKey, oldKhz] = m_order.front();
        if (auto it = m_spots.find(oldKey, oldKhz); it != m_spots.end())
            m_spots.erase(it);
        m_order.pop_front();
    }
}

void HeldSpots::clear()
{
    m_spots.clear();
    m_order.clear();
}

} // namespace kyv
