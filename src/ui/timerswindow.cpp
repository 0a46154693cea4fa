/*
 * Builds the dialog for a countdown and a UTC alarm from the tables at the top: one group each,
 * with spin boxes, a check box and a choice of event type, above a row of buttons. What the user
 * changes goes straight into EventTimers. Its changed signal leads back to refresh(), which writes
 * the state into the widgets without sending it out again. The position of a spin box in kSpins
 * links it to its value, its range and its entry in m_spins.
 */
#include "timerswindow.h"

#include "alerts/eventtimers.h"
#include "config/settings.h"
#include "config/windowplace.h"
#include "placekeeper.h"
#include "colours.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kyv {

namespace {
using Spin = EventTimers::Spin;

// The index of a row is cast to Spin and also picks the range. m_spins is filled group by group,
// so the rows of group 0 must all stand before those of group 1, or refresh() would show values in
// the wrong boxes.
struct SpinRow
{
    int group; // 0 countdown, 1 UTC time
    const char *objectName;
    const char *caption;
};
// In the order of EventTimers::Spin.
const SpinRow kSpins[] = {
    {0, "countdownHours", "Hours"}, {0, "countdownMinutes", "Minutes"}, {0, "countdownSeconds", "Seconds"},
    {1, "alarmHour", "Hours"}, {1, "alarmMinute", "Minutes"},
};

struct Group
{
    const char *title;
    const char *hint;
    const char *enabledName;
    const char *eventsName;
};
// The index is the group number: the code below takes 0 for the countdown and 1 for the UTC alarm.
const Group kGroups[] = {
    {"Count down ", "Sounds alarm when countdown = 0", "countdownEnabled", "countdownEvents"},
    {"UTC Time", "Sounds alarm when UTC time reached", "alarmEnabled", "alarmEvents"},
};

struct Button
{
    const char *objectName;
    const char *caption;
    const char *hint;
    // A plain function pointer, so the table's lambdas can capture nothing and get the window and
    // the timers as arguments.
    void (*clicked)(TimersWindow &, EventTimers &);
};
const Button kButtons[] = {
    {"timersClose", "&Close", "", [](TimersWindow &w, EventTimers &) { w.hide(); }},
    {"timersClear", "Clear", "Clear and reset timers", [](TimersWindow &, EventTimers &t) { t.clearReminders(); }},
    {"timersCancel", "Cancel", "Cancel event", [](TimersWindow &, EventTimers &t) { t.cancelReminders(); }},
};
} // namespace

TimersWindow::TimersWindow(EventTimers &timers, const Settings &settings, WindowPlace &place, QWidget *parent)
    : QDialog(parent)
    , m_timers(timers)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("Formtimers"));
    new PlaceKeeper(*this, place);
    setWindowTitle(QStringLiteral("Events and Timers"));
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    auto *groups = new QHBoxLayout;
    for (int g = 0; g < 2; ++g)
        groups->addWidget(buildGroup(g));
    layout->addLayout(groups);
    m_stayOnTop = new QCheckBox(QStringLiteral("Stay on Top"));
    m_stayOnTop->setObjectName(QStringLiteral("timersStayOnTop"));
    connect(m_stayOnTop, &QCheckBox::clicked, this, [this](bool on) {
        // Stored before show(), whose showEvent() calls refresh() and sets the check box from this
        // value.
        m_timers.stayOnTop = on;
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        // Changing a window flag hides the window in Qt, so it has to be shown again.
        show();
    });
    layout->addWidget(m_stayOnTop);
    auto *buttons = new QHBoxLayout;
    for (const Button &b : kButtons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption));
        button->setObjectName(QString::fromLatin1(b.objectName));
        button->setToolTip(QString::fromLatin1(b.hint));
        // In a dialog, push buttons are auto-default unless told otherwise, and Enter in a spin
        // box could then press one of them.
        button->setAutoDefault(false);
        const auto clicked = b.clicked;
        connect(button, &QPushButton::clicked, this, [this, clicked] { clicked(*this, m_timers); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(&m_timers, &EventTimers::changed, this, &TimersWindow::refresh);
    // Needs both groups and the check box in place, since it writes to all of them.
    refresh();
}

// Lays out captions in row 0, spin boxes in row 1, the check box in row 2 and the event types in
// row 3. The column count reached by the loop, 3 for the countdown and 2 for the UTC time, is the
// width of the lower rows.
QWidget *TimersWindow::buildGroup(int g)
{
    const Group &group = kGroups[g];
    auto *box = new QGroupBox(QString::fromLatin1(group.title));
    box->setToolTip(QString::fromLatin1(group.hint));
    auto *grid = new QGridLayout(box);
    int column = 0;
    for (int i = 0; i < int(std::size(kSpins)); ++i) {
        if (kSpins[i].group != g)
            continue;
        auto *spin = new QSpinBox;
        spin->setObjectName(QString::fromLatin1(kSpins[i].objectName));
        const EventTimers::Range range = EventTimers::ranges[size_t(i)];
        // Set before the signal is connected, so a value moved into the range here is not taken
        // for the user's change.
        spin->setRange(range.low, range.high);
        spin->setAutoFillBackground(true);
        // Only the operator's changes reach the reminders; the running count is shown by refresh().
        connect(spin, &QSpinBox::valueChanged, this, [this, i](int value) { m_timers.setValue(Spin(i), value); });
        grid->addWidget(new QLabel(QString::fromLatin1(kSpins[i].caption)), 0, column);
        grid->addWidget(spin, 1, column++);
        m_spins << spin;
    }
    auto *enabled = new QCheckBox(QStringLiteral("Enabled"));
    enabled->setObjectName(QString::fromLatin1(group.enabledName));
    // clicked comes only from the user, not from setChecked(), so refresh() can set the box
    // without arming anything.
    connect(enabled, &QCheckBox::clicked, this, [this, g](bool on) {
        g == 0 ? m_timers.setCountdownArmed(on) : m_timers.setAlarmArmed(on);
    });
    (g == 0 ? m_countdownOn : m_alarmOn) = enabled;
    grid->addWidget(enabled, 2, 0, 1, column);
    auto *events = new QGroupBox(QStringLiteral("Event type"));
    events->setObjectName(QString::fromLatin1(group.eventsName));
    auto *eventsLayout = new QVBoxLayout(events);
    auto *choice = new QButtonGroup(events);
    auto *audio = new QRadioButton(QStringLiteral("Audio alarm"));
    // The id is what idClicked stores as the event type and what showEvent() looks up again.
    choice->addButton(audio, 0);
    eventsLayout->addWidget(audio);
    connect(choice, &QButtonGroup::idClicked, this,
            [this, g](int id) { (g == 0 ? m_timers.event_countdown : m_timers.event_alarmclock) = id; });
    m_eventTypes << choice;
    grid->addWidget(events, 3, 0, 1, column);
    return box;
}

void TimersWindow::refresh()
{
    const EventTimers &t = m_timers;
    for (int i = 0; i < m_spins.size(); ++i) {
        QSpinBox *spin = m_spins[i];
        // Without this, showing the running count would send each value back to the timers through
        // valueChanged.
        const QSignalBlocker quiet(spin);
        spin->setValue(t.value(Spin(i)));
        // Indexes 0 to 2 are the countdown's hours, minutes and seconds, 3 and 4 the alarm's hour
        // and minute.
        const bool armed = i < 3 ? t.countdownArmed : t.alarmArmed;
        applyViewColours(*spin, armed ? m_settings.timerColour : clWindow, clWindowText);
    }
    m_countdownOn->setChecked(t.countdownArmed);
    m_alarmOn->setChecked(t.alarmArmed);
    m_stayOnTop->setChecked(t.stayOnTop);
}

void TimersWindow::showEvent(QShowEvent *event)
{
    setWindowTitle(QStringLiteral("Events and timers v 0.3.2"));
    for (int g = 0; g < 2; ++g) {
        // The chosen event type is put into the buttons only here, not in refresh(). An id that
        // has no button gives null, and the choice then stays as it is.
        if (QAbstractButton *chosen = m_eventTypes[g]->button(g == 0 ? m_timers.event_countdown
                                                                      : m_timers.event_alarmclock))
            chosen->setChecked(true);
    }
    refresh();
    QDialog::showEvent(event);
}


} // namespace kyv
