#pragma once

#include "alertgate.h"
#include "base/tabset.h"
#include "lines/spotclassifier.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace kyv {

class Clock;
class DebugLog;
class Notifier;
class Spot;
struct Settings;

// Desktop notifications of what the operator waits for: an alert call, the own call spotted,
// the look-for text, a station the log marks NEW or BAND, and the end of a timer. A call is
// notified once per band within [Notify] "Minutes". The look-for text and the log's marks, which
// a busy feed brings every few seconds, at most one per frequentGapSeconds; alert calls and the
// own call are never held back. A click brings the window forward with the spot's row selected.
class Notifications : public QObject
{
    Q_OBJECT
public:
    static constexpr quint32 frequentGapSeconds = 10;
    // Clicks are remembered for the last this many notifications.
    static constexpr int keptTargets = 64;

    Notifications(const Settings &settings, const Clock &clock, DebugLog &debug, QObject *parent = nullptr);
    void setNotifier(Notifier &notifier);

    void spotNoted(kyv::Notable why, const kyv::Spot &spot);
    void timerEnded(const QString &what);

Q_SIGNALS:
    // The operator clicked a notification: the window forward, the call's row on the page
    // selected (an empty call for a timer's).
    void rowWanted(kyv::Page page, const QString &call);

private:
    void show(const QString &summary, const QString &body, Page page, const QString &call);
    void clicked(quint32 tag);

    struct Target
    {
        Page page;
        QString call;
    };

    const Settings &m_settings;
    const Clock &m_clock;
    DebugLog &m_debug;
    Notifier *m_notifier;
    AlertGate m_gate{m_settings, frequentGapSeconds, 512};
    QHash<quint32, Target> m_targets;
    quint32 m_nextTag = 1;
};

} // namespace kyv
