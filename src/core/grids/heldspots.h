#pragma once

#include "keeprules.h"
#include "spot/spot.h"

#include <QByteArrayView>
#include <QMultiHash>

#include <deque>

namespace kyv {

// The spots a grid has taken, by call, frequency and the minute of the node's time, so that a
// node's list of past spots adds none a second time, however long ago it came live or merged.
// The newest ones are kept, as many as the grid keeps rows.
class HeldSpots
{
public:
    // True when a spot of the call within 1 kHz and a minute of this one was taken.
    bool holds(const Spot &spot, QByteArrayView timeCell) const;
    void add(const Spot &spot, QByteArrayView timeCell, int most);
    void clear();
    qsizetype size() const { return m_spots.size(); }

    // The minute of the node's "HHMM" or "HHMMZ" on the UTC day nearest to heard, else heard's own.
    static quint32 minuteOf(quint32 heard, QByteArrayView timeCell);

private:
    static quint64 keyOf(quint32 callHash, quint32 minute, qint64 wholeKhz);

    QMultiHash<quint64, double> m_spots; // key → the exact kHz
    std::deque<std::pair<quint64, double>> m_order; // oldest first
};

} // namespace kyv
