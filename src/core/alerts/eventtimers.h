#pragma once

#include "config/sound.h"

#include <QObject>
#include <QString>

#include <array>

namespace kyv {

class SoundEvents;
struct ControlState;
struct Settings;

// The two reminders of "Events and Timers": a countdown and an alarm at a UTC time of day, run
// down once a second by the main clock whether their window is shown or not.
class EventTimers : public QObject
{
    Q_OBJECT
public:
    // The countdown's remembered length and the alarm time live in the settings.
    EventTimers(SoundEvents &sounds, Settings &settings, ControlState &controls, QObject *parent = nullptr);

    // The spin edits: countdown hours, minutes, seconds, then alarm hours and minutes.
    enum class Spin : int { CountdownHours, CountdownMinutes, CountdownSeconds, AlarmHour, AlarmMinute };
    struct Range
    {
        int low;
        int high;
    };
    static constexpr std::array<Range, 5> ranges{{{0, 24}, {0, 59}, {0, 59}, {0, 23}, {0, 59}}};

    int value(Spin spin) const;
    // The operator set a spin edit: the countdown length or the alarm time follows.
    void setValue(Spin spin, int value);
    // A restored alarm time counts as set, as if typed.
    void settingsLoaded();

    bool countdownArmed = false; // the countdown is armed
    bool alarmArmed = false;     // the alarm is armed
    int Count_down_seconds = 0;
    QString alarmtime_string = QStringLiteral("****"); // nothing matches until an alarm spin edit changed
    int event_countdown = 0;  // "Event type": 0 is "Audio alarm"
    int event_alarmclock = 0;
    bool timerevent = false;
    QString timerstring = QStringLiteral("Timers-alarms");
    bool stayOnTop = false;

    void setCountdownArmed(bool ticked);
    void setAlarmArmed(bool ticked);
    // "Cancel": both reminders disarmed.
    void cancelReminders();
    // "Clear": every spin edit to 0, both reminders disarmed, the summary emptied.
    void clearReminders();
    // Once a second; tdtime_string is the UTC time as HHMM.
    void everySecond(const QString &tdtime_string);
    void takeAction(int actiontotake);

    static constexpr Sound eventSound = Sound::Event;

Q_SIGNALS:
    // Values, switches or the summary changed.
    void changed();
    // A reminder went off ("Countdown ended", "Alarm time reached"), whatever its event type.
    void ended(const QString &what);

private:
    void followSpin(Spin spin);
    int &spin(Spin which);

    std::array<int, 3> m_countdown{}; // hours, minutes, seconds shown
    SoundEvents &m_sounds;
    Settings &m_settings;
    ControlState &m_controls;
};

} // namespace kyv
