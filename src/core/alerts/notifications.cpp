/*
 * Turns a noted spot or an ended timer into a notification, and a click on it back into a page and
 * a call. A spot passes the settings switch and then m_gate before its text is built; a timer's
 * end passes the switch alone. Both paths meet in show(), which files the target under a fresh
 * tag, and clicked() looks that tag up again.
 */
#include "notifications.h"

#include "config/settings.h"
#include "diag/debuglog.h"
#include "notifier.h"
#include "spot/clock.h"
#include "spot/spot.h"

namespace kyv {

namespace {
// One silent object, built at the first call and shared, so m_notifier is never null and show()
// needs no check.
NoNotifier &noNotifier()
{
    static NoNotifier notifier;
    return notifier;
}

struct NotableRow
{
    Notable why;
    Page page;     // where a click takes the operator
    const char *what;
};
constexpr NotableRow kNotables[] = {
    {.why = Notable::AlertCall, .page = Page::AlertCalls, .what = "alert call"},
    {.why = Notable::OwnCall, .page = Page::Spottedme, .what = "your call"},
    {.why = Notable::LookFor, .page = Page::LookFor, .what = "look-for text"},
    {.why = Notable::NewEntity, .page = Page::All, .what = "NEW"},
    {.why = Notable::NewBand, .page = Page::All, .what = "BAND"},
};

const NotableRow &rowOf(Notable why)
{
    // A reason without a row falls back to the first one, "alert call", so the reference returned
    // is always valid.
    for (const NotableRow &row : kNotables) {
        if (row.why == why)
            return row;
    }
    return kNotables[0];
}

} // namespace

Notifications::Notifications(const Settings &settings, const Clock &clock, DebugLog &debug, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_debug(debug)
    , m_notifier(&noNotifier())
{
}

void Notifications::setNotifier(Notifier &notifier)
{
    // The earlier notifier must still exist here, since its signals are cut off before the pointer
    // moves. The new one is not owned and has to outlive its use.
    disconnect(m_notifier, nullptr, this, nullptr);
    m_notifier = &notifier;
    connect(m_notifier, &Notifier::clicked, this, &Notifications::clicked);
    connect(m_notifier, &Notifier::failed, this,
            [this](const QString &why) { m_debug.note(6, QStringLiteral("Notify"), why); });
}

void Notifications::spotNoted(Notable why, const Spot &spot)
{
    if (!m_settings.notifyEnabled || spot.call().isEmpty())
        return;
    const quint32 now = quint32(m_clock.currentUtc().toSecsSinceEpoch());
    QString band = spot.bandName();
    // "20" becomes "20m" and "70c" becomes "70cm"; an empty band stays empty, so no lone "m"
    // appears.
    if (!band.isEmpty())
        band += u'm';
    const bool frequent = why == Notable::LookFor || why == Notable::NewEntity || why == Notable::NewBand;
    if (!m_gate.admit(spot.call(), band, now, frequent))
        return;
    const NotableRow &row = rowOf(why);
    QString body = spot.frequencyText().trimmed() + QStringLiteral(" kHz");
    if (!band.isEmpty())
        body += u' ' + band;
    if (const QString comment = spot.comment().trimmed(); !comment.isEmpty())
        body += u'\n' + comment;
    body += QStringLiteral("\nde ") + spot.spotter();
    show(spot.call() + QStringLiteral(" \u2013 ") + QString::fromLatin1(row.what), body, row.page, spot.call());
}

void Notifications::timerEnded(const QString &what)
{
    if (!m_settings.notifyEnabled)
        return;
    show(QStringLiteral("KYV Cluster"), what, Page::Terminal, QString());
}

void Notifications::show(const QString &summary, const QString &body, Page page, const QString &call)
{
    const quint32 tag = m_nextTag++;
    m_targets.insert(tag, {page, call});
    // Tag 65 drops tag 1, leaving 2 to 65, which is 64 targets. For tags up to 64 the unsigned
    // subtraction wraps or gives 0, and nothing is found to remove.
    m_targets.remove(tag - keptTargets);
    m_notifier->show(summary, body, tag);
}

void Notifications::clicked(quint32 tag)
{
    const auto target = m_targets.constFind(tag);
    if (target == m_targets.cend())
        return;
    Q_EMIT rowWanted(target->page, target->call);
}

} // namespace kyv
