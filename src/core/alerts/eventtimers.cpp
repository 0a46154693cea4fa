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

int &EventTimers::spin(Spin which)
{
    switch (which) {
    case Spin::SpinEdit4:
        return m_controls.SpinEdit4;
    case Spin::SpinEdit5:
        return m_controls.SpinEdit5;
    default:
        return m_countdown[size_t(which)];
    }
}

int EventTimers::value(Spin which) const
{
    return const_cast<EventTimers *>(this)->spin(which);
}

void EventTimers::setValue(Spin which, int value)
{
    const Range range = ranges[size_t(which)];
    value = qBound(range.low, value, range.high);
    if (spin(which) == value)
        return;
    spin(which) = value;
    followSpin(which);
    Q_EMIT changed();
}

void EventTimers::settingsLoaded()
{
    for (const Spin which : {Spin::SpinEdit4, Spin::SpinEdit5}) {
        const Range range = ranges[size_t(which)];
        spin(which) = qBound(range.low, spin(which), range.high);
    }
    if (m_controls.SpinEdit4 != 0 || m_controls.SpinEdit5 != 0)
        followSpin(Spin::SpinEdit4);
    Q_EMIT changed();
}

void EventTimers::followSpin(Spin which)
{
    if (which <= Spin::SpinEdit3)
        Count_down_seconds = m_countdown[0] * 3600 + m_countdown[1] * 60 + m_countdown[2];
    else
        alarmtime_string = two(m_controls.SpinEdit4) + two(m_controls.SpinEdit5);
}

void EventTimers::CheckBox_timerClick(bool ticked)
{
    CheckBox_timer = ticked;
    if (ticked) {
        // Armed, the countdown starts from the length shown, however long it waited disarmed.
        followSpin(Spin::SpinEdit1);
        m_settings.DEfaultspinedit1value = m_countdown[0];
        m_settings.Defaultspinedit2value = m_countdown[1];
        m_settings.Defaultspinedit3value = m_countdown[2];
    }
    Q_EMIT changed();
}

void EventTimers::CheckBox_AlarmclockClick(bool ticked)
{
    CheckBox_Alarmclock = ticked;
    Q_EMIT changed();
}

void EventTimers::BitBtn2Click()
{
    timerevent = false;
    CheckBox_timerClick(false);
    CheckBox_AlarmclockClick(false);
}

void EventTimers::BitBtn3Click()
{
    for (int i = 0; i < 5; ++i)
        setValue(Spin(i), 0);
    BitBtn2Click();
    timerstring.clear();
    Q_EMIT changed();
}

void EventTimers::Timer_decrement(const QString &tdtime_string)
{
    timerevent = false;
    if (CheckBox_timer && Count_down_seconds > 0)
        --Count_down_seconds;
    if (CheckBox_Alarmclock) {
        timerevent = true;
        if (tdtime_string == alarmtime_string) {
            CheckBox_Alarmclock = false;
            Q_EMIT ended(QStringLiteral("Alarm time reached"));
            Takeaction(event_alarmclock);
        }
    }
    if (CheckBox_timer) {
        timerevent = true;
        // The time left shows without changing the length.
        m_countdown = {Count_down_seconds / 3600, Count_down_seconds % 3600 / 60, Count_down_seconds % 60};
        if (Count_down_seconds == 0) {
            CheckBox_timer = false;
            // Back to the remembered length, for the next time it is armed.
            setValue(Spin::SpinEdit1, m_settings.DEfaultspinedit1value);
            setValue(Spin::SpinEdit2, m_settings.Defaultspinedit2value);
            setValue(Spin::SpinEdit3, m_settings.Defaultspinedit3value);
            followSpin(Spin::SpinEdit1);
            Q_EMIT ended(QStringLiteral("Countdown ended"));
            Takeaction(event_countdown);
        }
    }
    QString text;
    if (CheckBox_timer)
        text += QStringLiteral("Countdown: ") + two(m_countdown[0]) + u':' + two(m_countdown[1]) + u':'
            + two(m_countdown[2]) + QStringLiteral("  ");
    if (CheckBox_Alarmclock)
        text += QStringLiteral("UTC time: ") + two(m_controls.SpinEdit4) + u':' + two(m_controls.SpinEdit5) + u' ';
    timerstring = text.isEmpty() ? QStringLiteral("Events and timers") : text.left(82);
    Q_EMIT changed();
}

void EventTimers::Takeaction(int actiontotake)
{
    if (actiontotake == 0)
        m_sounds.soundeventalarm(eventSound);
}

} // namespace kyv
