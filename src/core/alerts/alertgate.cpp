/*
 * Decides from remembered times whether an alert may pass, using a window for each call and band
 * and one gap shared by the frequent kinds. Both tests come before the first write, so a refused
 * alert is not remembered and does not lengthen the wait.
 */
#include "alertgate.h"

#include "config/settings.h"

namespace kyv {

AlertGate::AlertGate(const Settings &settings, quint32 frequentGapSeconds, qsizetype kept)
    : m_settings(settings)
    , m_gap(frequentGapSeconds)
    , m_kept(kept)
{
}

bool AlertGate::admit(const QString &call, const QString &band, quint32 now, bool frequent)
{
    // Read afresh for each alert, so a changed setting applies at once. At 10 minutes the window
    // is 600 s: a call told at 1000 is refused at 1599 and admitted at 1600.
    const quint32 window = quint32(qBound(Settings::notifyMinutesBounds.low, m_settings.notifyMinutes,
                                          Settings::notifyMinutesBounds.high)) * 60;
    // A clock set back counts as time passed: better an alert too many than none.
    const auto within = [now](quint32 then, quint32 span) { return now >= then && now - then < span; };
    const QString key = call + u'|' + band;
    if (const auto last = m_last.constFind(key); last != m_last.cend() && within(*last, window))
        return false;
    if (frequent && m_lastFrequent && within(*m_lastFrequent, m_gap))
        return false;
    // Only expired entries go, since dropping a live one would let its call be told again too
    // early.
    if (m_last.size() >= m_kept)
        m_last.removeIf([&](const auto &entry) { return !within(entry.value(), window); });
    m_last.insert(key, now);
    if (frequent)
        m_lastFrequent = now;
    return true;
}

} // namespace kyv
