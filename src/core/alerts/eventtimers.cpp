/*
 * Runs a countdown and a UTC alarm from one call a second. Spin edit values pass through
 * setValue(), which limits them and lets followSpin() derive what the clock compares:
 * Count_down_seconds or alarmtime_string. everySecond() counts down, fires and disarms what is
 * due, and rebuilds the summary text. While armed, the countdown's spin values show the time left,
 * so its full length is kept in the settings from the moment of arming.
 */
#include "alerts/eventtimers.h"

#include "alerts/soundevents.h"
#include "config/controlstate.h"
#include "config/settings.h"

namespace kyv {

namespace {
QString two(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}
} // namespace

EventTimers::EventTimers(SoundEvents &sounds, Settings &settings, ControlState &controls, QObject *parent)
    : QObject(parent)
    , m_sounds(sounds)
    , m_settings(settings)
    , m_controls(controls)
{
}

// Maps a spin edit to its storage: the alarm in the saved controls, the countdown in m_countdown.
// The default branch indexes by enum value, so the three countdown entries must stay first in
// Spin.
int &EventTimers::spin(Spin which)
{
    switch (which) {
    case Spin::AlarmHour:
        return m_controls.alarmHour;
    case Spin::AlarmMinute:
        return m_controls.alarmMinute;
    default:
        return m_countdown[size_t(which)];
    }
}

int EventTimers::value(Spin which) const
{
    // The cast shares one mapping between reading and writing; nothing is modified through it
    // here.
    return const_cast<EventTimers *>(this)->spin(which);
}

void EventTimers::setValue(Spin which, int value)
{
    const Range range = ranges[size_t(which)];
    value = qBound(range.low, value, range.high);
    // An unchanged value has no effect at all: entering 0 where the alarm already shows 0 leaves
    // alarmtime_string at "****".
    if (spin(which) == value)
        return;
    spin(which) = value;
    followSpin(which);
    Q_EMIT changed();
}

void EventTimers::settingsLoaded()
{
    for (const Spin which : {Spin::AlarmHour, Spin::AlarmMinute}) {
        const Range range = ranges[size_t(which)];
        spin(which) = qBound(range.low, spin(which), range.high);
    }
    // 00:00 is taken as no alarm set. One call is enough, as followSpin() builds the text from
    // both hour and minute.
    if (m_controls.alarmHour != 0 || m_controls.alarmMinute != 0)
        followSpin(Spin::AlarmHour);
    Q_EMIT changed();
}

// Relies on the enum's order, countdown before alarm. 1, 2 and 3 give 3600 + 120 + 3 = 3723
// seconds; an alarm at 7 and 5 gives "0705", the HHMM form everySecond() compares with.
void EventTimers::followSpin(Spin which)
{
    if (which <= Spin::CountdownSeconds)
        Count_down_seconds = m_countdown[0] * 3600 + m_countdown[1] * 60 + m_countdown[2];
    else
        alarmtime_string = two(m_controls.alarmHour) + two(m_controls.alarmMinute);
}

// Disarming leaves the time left in the spin edits, and arming again takes that as the new length.
void EventTimers::setCountdownArmed(bool ticked)
{
    countdownArmed = ticked;
    if (ticked) {
        // Armed, the countdown starts from the length shown, however long it waited disarmed.
        followSpin(Spin::CountdownHours);
        m_settings.countdownHours = m_countdown[0];
        m_settings.countdownMinutes = m_countdown[1];
        m_settings.countdownSeconds = m_countdown[2];
    }
    Q_EMIT changed();
}

void EventTimers::setAlarmArmed(bool ticked)
{
    alarmArmed = ticked;
    Q_EMIT changed();
}

void EventTimers::cancelReminders()
{
    timerevent = false;
    setCountdownArmed(false);
    setAlarmArmed(false);
}

void EventTimers::clearReminders()
{
    // The zeroes are set before disarming, but no tick comes between, so an armed countdown does
    // not report its end.
    for (int i = 0; i < 5; ++i)
        setValue(Spin(i), 0);
    cancelReminders();
    timerstring.clear();
    Q_EMIT changed();
}

void EventTimers::everySecond(const QString &tdtime_string)
{
    timerevent = false;
    if (countdownArmed && Count_down_seconds > 0)
        --Count_down_seconds;
    if (alarmArmed) {
        timerevent = true;
        if (tdtime_string == alarmtime_string) {
            // The text matches for a whole minute, so disarming at the first match keeps the alarm
            // from going off every second of it.
            alarmArmed = false;
            Q_EMIT ended(QStringLiteral("Alarm time reached"));
            takeAction(event_alarmclock);
        }
    }
    if (countdownArmed) {
        timerevent = true;
        // The time left shows without changing the length.
        m_countdown = {Count_down_seconds / 3600, Count_down_seconds % 3600 / 60, Count_down_seconds % 60};
        if (Count_down_seconds == 0) {
            countdownArmed = false;
            // Back to the remembered length, for the next time it is armed.
            setValue(Spin::CountdownHours, m_settings.countdownHours);
            setValue(Spin::CountdownMinutes, m_settings.countdownMinutes);
            setValue(Spin::CountdownSeconds, m_settings.countdownSeconds);
            followSpin(Spin::CountdownHours);
            Q_EMIT ended(QStringLiteral("Countdown ended"));
            takeAction(event_countdown);
        }
    }
    QString text;
    if (countdownArmed)
        text += QStringLiteral("Countdown: ") + two(m_countdown[0]) + u':' + two(m_countdown[1]) + u':'
            + two(m_countdown[2]) + QStringLiteral("  ");
    if (alarmArmed)
        text += QStringLiteral("UTC time: ") + two(m_controls.alarmHour) + u':' + two(m_controls.alarmMinute) + u' ';
    timerstring = text.isEmpty() ? QStringLiteral("Events and timers") : text.left(82);
    Q_EMIT changed();
}

// Event types other than 0 do nothing here; ended() has been emitted by then in any case.
void EventTimers::takeAction(int actiontotake)
{
    if (actiontotake == 0)
        m_sounds.playEvent(eventSound);
}

} // namespace kyv
