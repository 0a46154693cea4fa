/*
 * Works out everything derived from a spot's six texts once, in the constructor, which fromLine
 * and dateMark both go through. The band table is only read there and no reference to it is kept,
 * so later changes to it do not reach existing spots.
 */
#include "spot.h"

#include "bandplan.h"
#include "bands.h"
#include "frequency.h"

#include <QHash>

namespace kyv {

// The skimmer fields and hashes read m_fields, not the moved-from parameter, so m_fields must stay
// declared before them.
Spot::Spot(SpotFields fields, const Bands &bands, quint32 heard, quint32 flags)
    : m_fields(std::move(fields))
    , m_skimmer(readSkimmerFields(m_fields.spotter, m_fields.comment))
    , m_callHash(qHash(m_fields.call))
    , m_spotterHash(qHash(m_fields.spotter))
    , m_heard(heard)
    , m_flags(flags)
{
    m_khz = frequencyValue(m_fields.frequency, &m_hasFrequency);
    const double mhz = m_khz / 1000.0;
    // One look through the band plan: the key is its band's, or the MHz off every band.
    m_bandIndex = bandPlanIndexOf(mhz);
    const auto band = bandPlanRowAt(m_bandIndex);
    m_bandKey = band ? band->key : mhz;
    m_digital = m_hasFrequency && bands.inDigitalSubBandKHz(m_khz);
    // Without a report m_snr stays noSnr, which keeps it apart from a real 0 dB.
    if (!m_skimmer.snr.isEmpty())
        m_snr = m_skimmer.snr.toInt();
    m_mode = m_skimmer.mode;
    const bool bySomebody = !m_fields.spotter.isEmpty();
    if (m_mode.isEmpty() && bySomebody)
        m_mode = modeWordIn(m_fields.comment);
    if (m_mode.isEmpty() && m_hasFrequency && bySomebody)
        m_mode = m_digital ? bands.defaultDigitalMode : bands.modeAt(m_khz);
    // Judged from the band table even when m_mode was left empty for want of a spotter.
    m_phone = isVoiceMode(m_mode.isEmpty() ? bands.modeAt(m_khz) : m_mode);
}

Spot Spot::fromLine(QStringView line, const Bands &bands, quint32 heard, quint32 flags)
{
    return Spot(readSpotLine(line), bands, heard, flags);
}

Spot Spot::dateMark(const QString &text, const QString &time, const Bands &bands, quint32 heard)
{
    return Spot(SpotFields{QString(), QStringLiteral("0"), QString(), text, time, QString()}, bands, heard);
}

QString Spot::bandName() const
{
    const auto row = bandPlanRowAt(m_bandIndex);
    return row ? QString::fromUtf16(row->name) : QString();
}

} // namespace kyv
