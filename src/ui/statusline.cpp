/*
 * Fills the window's status bar and turns clicks on its labels into actions. The constructor
 * creates the widgets and connects the signals of the objects in Parts to the show methods, which
 * take what they show from those objects or from the signal. Labels have no click signal of their
 * own, so eventFilter catches mouse releases on them. The session's text is fitted to the width
 * its neighbours leave, so showSession runs again after a resize and when the notice or the feed's
 * label comes or goes.
 */
#include "statusline.h"

#include "alerts/dxannouncer.h"
#include "alerts/eventtimers.h"
#include "alerts/soundevents.h"
#include "base/sessionstate.h"
#include "config/controlstate.h"
#include "config/settings.h"
#include "session/clustersession.h"
#include "session/feedsession.h"
#include "session/sessionclock.h"
#include "session/statusclock.h"
#include "steadylabel.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>

namespace kyv {

// The bar is the parent: it deletes this object, and showSession and eventFilter reach it through
// parent(). Parts holds references, so the objects behind them must outlive the status line.
StatusLine::StatusLine(Parts parts, QStatusBar &bar)
    : QObject(&bar)
    , m_parts(parts)
{
    m_clockLabel = new SteadyLabel(QStringLiteral("UTC"));
    m_clockLabel->setObjectName(QStringLiteral("utcClock"));
    m_clockLabel->setToolTip(QStringLiteral("Click to turn bold on and off"));
    m_clockLabel->installEventFilter(this);
    m_uptimeLabel = new SteadyLabel;
    m_uptimeLabel->setObjectName(QStringLiteral("uptime"));
    m_infoLabel = new SteadyLabel;
    m_infoLabel->setObjectName(QStringLiteral("sessionInfo"));
    m_infoLabel->setToolTip(QStringLiteral("Click to reset"));
    m_infoLabel->installEventFilter(this);
    bar.addWidget(m_clockLabel);
    bar.addWidget(m_uptimeLabel);
    bar.addWidget(m_infoLabel);
    m_timers = new QLabel(QStringLiteral("Timers-alarm"));
    m_timers->setObjectName(QStringLiteral("timersAlarm"));
    m_timers->setToolTip(QStringLiteral("Enabled when timers or alarms set"));
    m_timers->installEventFilter(this);
    bar.addWidget(m_timers);
    connect(&m_parts.timers, &EventTimers::changed, this, &StatusLine::showTimers);
    m_notice = new QLabel;
    m_notice->setObjectName(QStringLiteral("StatusNotice"));
    m_notice->setToolTip(QStringLiteral("Click to dismiss"));
    QFont bold = m_notice->font();
    bold.setBold(true);
    m_notice->setFont(bold);
    m_notice->hide();
    m_notice->installEventFilter(this);
    bar.addWidget(m_notice);
    connect(&m_parts.timers, &EventTimers::ended, this, &StatusLine::showNotice);
    connect(&m_parts.sounds, &SoundEvents::soundFailed, this,
            [this](const QString &cause) { showNotice(QStringLiteral("Sound not played: ") + cause); });
    m_sessionStatus = new QLabel;
    m_sessionStatus->setObjectName(QStringLiteral("SessionStatus"));
    bar.addWidget(m_sessionStatus);
    // The second feed's state beside the first's, only while that feed is on.
    m_feedStatus = new QLabel;
    m_feedStatus->setObjectName(QStringLiteral("FeedStatus"));
    m_feedStatus->hide();
    bar.addWidget(m_feedStatus);
    connect(&m_parts.feed, &FeedSession::statusChanged, this, [this] {
        m_feedStatus->setText(m_parts.feed.summary());
        m_feedStatus->setToolTip(m_parts.feed.statusText());
        // An empty status text hides the label. This is settled before showSession, which counts
        // only visible neighbours.
        m_feedStatus->setVisible(!m_parts.feed.statusText().isEmpty());
        showSession();
    });
    // The selected row's place takes the room left and gives way first; the whole text is its hint.
    m_spot = new QLabel;
    m_spot->setObjectName(QStringLiteral("spotInfo"));
    // Ignored keeps a long text from widening the bar, and the stretch of 1 below hands this label
    // the spare width.
    m_spot->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_spot->setMinimumWidth(0);
    bar.addWidget(m_spot, 1);
    connect(&m_parts.cluster, &ClusterSession::statusChanged, this, &StatusLine::showSession);
    bar.installEventFilter(this);
    m_showPanel = new QCheckBox(QStringLiteral("Show DX Alert panel"));
    m_showPanel->setObjectName(QStringLiteral("DXAlert"));
    m_showPanel->setToolTip(QStringLiteral("Shows the panel that announces a station to the cluster"));
    bar.addPermanentWidget(m_showPanel);
    // clicked, unlike toggled, is not raised by the setChecked in refresh, so showing the stored
    // state does not switch the panel.
    connect(m_showPanel, &QCheckBox::clicked, this, [this](bool on) {
        m_parts.announcer.setPanelShown(on);
        Q_EMIT panelSwitched();
    });
    connect(&m_parts.clockTicker, &SessionClock::ticked, this, &StatusLine::showClock);
    connect(&m_parts.cluster, &ClusterSession::toolbarChanged, this, &StatusLine::showClock);
}

void StatusLine::refresh()
{
    m_showPanel->setChecked(m_parts.controls.alertPanelShown);
    showClock();
    showTimers();
}

void StatusLine::showClock()
{
    m_clockLabel->showText(m_parts.statusClock.clockText);
    setBold(*m_clockLabel, m_parts.settings.utcBold);
    m_uptimeLabel->showText(m_parts.clockTicker.uptimeText);
    m_infoLabel->showText(m_parts.statusClock.InfoLabel);
    // Bold needs both: no connection, and a text of exactly "Disconnected". Another text stays
    // plain even while offline.
    setBold(*m_infoLabel, !m_parts.session.connected && m_parts.statusClock.InfoLabel == u"Disconnected");
}

void StatusLine::setBold(QLabel &label, bool bold)
{
    // Setting the same font again would still make the label lay out again.
    if (label.font().bold() == bold)
        return;
    QFont font = label.font();
    font.setBold(bold);
    label.setFont(font);
}

void StatusLine::showSpot(const QString &text)
{
    m_spot->setText(text);
    m_spot->setToolTip(text);
}

void StatusLine::showNotice(const QString &text)
{
    // A clockText of "UTC: 12:34" is cut to "12:34", and the notice reads "12:34 UTC: " followed
    // by the text. While clockText is empty the notice stands without a time.
    QString time = m_parts.statusClock.clockText;
    time.remove(QStringLiteral("UTC: "));
    m_notice->setText(time.isEmpty() ? text : time + QStringLiteral(" UTC: ") + text);
    // Whole, and said again where the mouse rests: the selected row's place gives way.
    m_notice->setToolTip(m_notice->text() + QStringLiteral("\nClick to dismiss"));
    // The minimum width follows the new text, so the layout does not squeeze it, and showSession
    // subtracts it from the room.
    m_notice->setMinimumWidth(m_notice->sizeHint().width());
    m_notice->show();
    showSession();
}

void StatusLine::showTimers()
{
    m_timers->setEnabled(m_parts.timers.timerevent);
    m_timers->setText(m_parts.timers.timerstring);
}

void StatusLine::showSession()
{
    // The session's state shows whole, its next try included, in the room the other texts leave;
    // a node's long refusal gives up the middle of its words, and shows whole in the hint and the
    // terminal.
    const QString text = m_parts.cluster.statusText();
    auto *bar = static_cast<QWidget *>(parent());
    int room = bar->width() - 16;
    for (QWidget *w : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // A SteadyLabel never shrinks, so its minimum width can exceed its hint; the larger one
        // counts. With a bar of 800 and two neighbours of 100 and 120, room is 800 - 16 - 108 -
        // 128 = 548.
        if (w != m_sessionStatus && w != m_spot && w->isVisible())
            room -= qMax(w->minimumWidth(), w->sizeHint().width()) + 8;
    }
    // A state of the usual length always shows whole: a narrow window drops its other texts first.
    constexpr qsizetype usualLength = 72;
    // A text of 73 characters or more is elided when it is wider than the room, which counts as at
    // least 160 pixels even where the sum above went negative.
    const QString shown = text.size() <= usualLength
        ? text
        : m_sessionStatus->fontMetrics().elidedText(text, Qt::ElideMiddle, qMax(160, room));
    m_sessionStatus->setText(shown);
    m_sessionStatus->setToolTip(shown == text ? QString() : text);
    m_sessionStatus->setMinimumWidth(m_sessionStatus->sizeHint().width());
}

// Each path returns false, so the labels and the bar still get their events. A release of any
// mouse button counts as a click.
bool StatusLine::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == parent()) {
        showSession();
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    if (watched == m_clockLabel)
        m_parts.clockTicker.toggleClockBold();
    else if (watched == m_infoLabel)
        m_parts.statusClock.resetSinceLastAlert();
    else if (watched == m_timers)
        Q_EMIT timersWanted();
    else if (watched == m_notice) {
        // Hidden first, so that showSession gives its width to the session's text.
        m_notice->hide();
        showSession();
    }
    else
        return false;
    // Shows a changed bold or a reset time at once instead of at the next tick.
    showClock();
    return false;
}

} // namespace kyv
