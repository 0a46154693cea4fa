#pragma once

#include "skimmerfields.h"
#include "spotfields.h"

#include <climits>

namespace kyv {

class Bands;

// One spot, read once: the texts as the node wrote them and everything the program works out
// of them (the frequency as a number, the band, the mode, what a skimmer tells). It is passed
// along the spot path as it is; nothing downstream reads the line or the frequency text again.
class Spot
{
public:
    static constexpr int noSnr = INT_MIN;
    enum Flag : quint32 {
        Backfilled = 1, // filled in from a node's list of past spots
        SecondFeed = 2, // heard on the second feed
        Wsjtx = 4,      // decoded by WSJT-X or JTDX on this computer
    };

    // heard: UTC seconds of its arrival; flags: of Flag.
    Spot(SpotFields fields, const Bands &bands, quint32 heard, quint32 flags = 0);
    // A "DX de" line.
    static Spot fromLine(QStringView line, const Bands &bands, quint32 heard, quint32 flags = 0);
    // The row that starts a new day: the text in the comment, frequency "0".
    static Spot dateMark(const QString &text, const QString &time, const Bands &bands, quint32 heard);

    const SpotFields &fields() const { return m_fields; }
    const QString &spotter() const { return m_fields.spotter; }
    // kHz, the node's own digits.
    const QString &frequencyText() const { return m_fields.frequency; }
    const QString &call() const { return m_fields.call; }
    const QString &comment() const { return m_fields.comment; }
    const QString &time() const { return m_fields.time; }
    const QString &grid() const { return m_fields.grid; }

    // False when the frequency text is no number: such a spot is shown and nothing more.
    bool hasFrequency() const { return m_hasFrequency; }
    double khz() const { return m_khz; }
    // Repeats merge only on one band: the band plan's key, or the MHz off every band.
    double bandKey() const { return m_bandKey; }
    // The band plan's name ("20", "70c"), empty off every band.
    QString bandName() const;
    // In a digital sub-band of the band table.
    bool inDigitalSubBand() const { return m_digital; }
    // The skimmer's, a mode named in the comment, or the band table's; empty without a spotter.
    const QString &mode() const { return m_mode; }
    // A voice mode: such stations drift and are spotted further off their dial.
    bool isPhone() const { return m_phone; }
    const SkimmerFields &skimmer() const { return m_skimmer; }
    int snr() const { return m_snr; }
    // qHash of the call and of the spotter, worked out once for the grids' look-ups.
    size_t callHash() const { return m_callHash; }
    size_t spotterHash() const { return m_spotterHash; }
    quint32 heard() const { return m_heard; }
    quint32 flags() const { return m_flags; }
    bool isBackfilled() const { return m_flags & Backfilled; }

private:
    SpotFields m_fields;
    SkimmerFields m_skimmer;
    QString m_mode;
    double m_khz = 0;
    double m_bandKey = 0;
    size_t m_callHash = 0;
    size_t m_spotterHash = 0;
    int m_snr = noSnr;
    int m_bandIndex = -1;
    quint32 m_heard = 0;
    quint32 m_flags = 0;
    bool m_hasFrequency = false;
    bool m_digital = false;
    bool m_phone = false;
};

} // namespace kyv
