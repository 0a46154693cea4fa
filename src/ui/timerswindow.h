#pragma once

#include <QDialog>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QSpinBox;

namespace kyv {

class EventTimers;
struct Settings;
struct WindowPlace;

// "Events and Timers": a countdown and a UTC alarm. Closing it leaves armed reminders running.
class TimersWindow : public QDialog
{
    Q_OBJECT
public:
    TimersWindow(EventTimers &timers, const Settings &settings, WindowPlace &place, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    QWidget *buildGroup(int group);

    EventTimers &m_timers;
    const Settings &m_settings;
    QList<QSpinBox *> m_spins;
    QCheckBox *m_countdownOn = nullptr;
    QCheckBox *m_alarmOn = nullptr;
    QList<QButtonGroup *> m_eventTypes;
    QCheckBox *m_stayOnTop = nullptr;
};

} // namespace kyv
