#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace kyv {

struct Settings;

// Which alerts of a busy feed go through to the operator: a call once per band within [Notify]
// "Minutes", and the frequent kinds (the marks, the look-for text) at most one per gap; the rest
// are never held back. What it remembers is bounded.
class AlertGate
{
public:
    AlertGate(const Settings &settings, quint32 frequentGapSeconds, qsizetype kept);

    // True when the call on the band may be told now (UTC seconds); it is then remembered.
    bool admit(const QString &call, const QString &band, quint32 now, bool frequent);

private:
    const Settings &m_settings;
    quint32 m_gap;
    qsizetype m_kept;
    QHash<QString, quint32> m_last; // call and band: UTC seconds
    std::optional<quint32> m_lastFrequent;
};

} // namespace kyv
