/*
 * Runs the program's start and its close as a chain of steps over parts it only refers to.
 * startUp() loads and applies the settings and lists and opens the listener; from there the chain
 * goes through askToSetUp(), finishStart() and a 20 ms timer to continueShowing(). A question to
 * the operator suspends the chain until Attention::answered reaches answered(). Because a close
 * can arrive during such a wait, the later steps look at m_abandoned, and after the timer at
 * m_closed too. Until setWindows() is called, the window steps go to m_noWindows, so m_windows is
 * never null.
 */
#include "app/lifecycle.h"

#include "base/version.h"
#include "alerts/dxannouncer.h"
#include "alerts/eventtimers.h"
#include "alerts/speechalerts.h"
#include "app/coreoperations.h"
#include "base/sessionstate.h"
#include "base/tabset.h"
#include "config/controlstate.h"
#include "config/settings.h"
#include "diag/debuglog.h"
#include "diag/attention.h"
#include "link/linkinterpreter.h"
#include "link/udplistener.h"
#include "link/udpsender.h"
#include "link/wsjtxlink.h"
#include "session/spotrelay.h"
#include "pages/pagefiles.h"
#include "pages/playback.h"
#include "session/clustersession.h"
#include "session/feedsession.h"
#include "session/sessionclock.h"

#include <QTimer>

namespace kyv {

namespace {
const QString kErrorCaption = QStringLiteral("KYV Cluster error");
}

Lifecycle::Lifecycle(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{
    m_announce.setObjectName(QStringLiteral("announce"));
    m_announce.setSingleShot(true);
    m_announce.setInterval(announceDelayMs);
    connect(&m_announce, &QTimer::timeout, this, &Lifecycle::continueShowing);
    connect(&m_parts.attention, &Attention::answered, this, &Lifecycle::answered);
}

void Lifecycle::startUp()
{
    // The const covers the references held in Parts, not the objects behind them, so the steps
    // below can still change the controls.
    const Parts &c = m_parts;
    m_starting = true;
    m_windows->adjustToolbarButtons();
    m_windows->showSplash(true);
    QString error;
    // A failed read is reported and the start goes on with the settings as they stand in memory.
    if (!c.operations.loadSettings(&error))
        report(QStringLiteral("Settings not read: "), error, true);
    // "Auto alert" starts unticked whatever it was; the panel follows its check box.
    c.controls.autoAlert = false;
    c.announcer.setPanelShown(c.controls.alertPanelShown);
    c.timers.settingsLoaded();
    c.operations.loadCountries();
    m_windows->settingsLoaded();
    c.operations.loadLists();
    c.operations.takeOverAlertCall();
    // The connection opens asynchronously; its notices go before the hellos below.
    if (c.settings.autoConnect && !c.session.connected)
        c.cluster.connectAutomatically();
    c.feed.apply();
    c.wsjtx.apply();
    c.relay.apply();
    c.speech.apply();
    c.operations.takeOverCriteria();
    // True means the listener is open and the start moves straight on. On failure it stops at the
    // question below and is taken up again in answered().
    if (c.operations.openListener()) {
        askToSetUp();
        return;
    }
    const QString failure = QStringLiteral("Initializing UDP port ") + c.settings.clusterPort + QStringLiteral(": ")
        + c.listener.failure();
    c.attention.ask(Ask::choice(Question::RunWithoutListener, kErrorCaption, failure, QStringLiteral("Quit"),
                                QStringLiteral("Run without the station link"), c.settings.errorColour));
}

void Lifecycle::answered(const Answer &answer)
{
    switch (answer.question) {
    case Question::RunWithoutListener:
        // Yes is the Quit button here and no is running without the station link. After abandon()
        // even a yes falls through to askToSetUp(), which passes on to finishStart(), and that
        // takes the splash down and clears m_starting.
        if (answer.yes && !m_abandoned) {
            // The operator chose to end the program: nothing is announced and nothing saved, and
            // what the start already queued (the connection's notices) does not hold the end up.
            m_parts.sender.dropAll();
            m_starting = false;
            m_windows->showSplash(false);
            m_windows->endProgram();
            return;
        }
        askToSetUp();
        return;
    case Question::SetUpNow:
        if (answer.yes && !m_abandoned)
            m_windows->openSetup();
        // Reached after a no as well: the setup is an offer, not a condition for finishing the
        // start.
        finishStart();
        return;
    case Question::Close:
        if (answer.yes)
            Q_EMIT closeConfirmed();
        return;
    default:
        return;
    }
}

void Lifecycle::askToSetUp()
{
    const Parts &c = m_parts;
    // One of the two being set is enough to skip the question; it is asked only when both are
    // missing.
    if (m_abandoned || Settings::isCallsignSet(c.settings.myCall) || Settings::isLocatorSet(c.settings.myGrid)) {
        finishStart();
        return;
    }
    // It asks without a field, and says why.
    c.attention.ask(Ask::confirm(Question::SetUpNow, QStringLiteral("Set up now?"),
                                 QStringLiteral("Your callsign and locator are not set yet. Set up now?"), clWindow));
}

void Lifecycle::finishStart()
{
    const Parts &c = m_parts;
    if (m_abandoned) {
        m_starting = false;
        m_windows->showSplash(false);
        return;
    }
    c.operations.applyStartCaptions();
    c.tabs.showPage(Page::Terminal);
    m_windows->criteriaShown();
    m_windows->focusTabs();
    c.clockTicker.start();
    // The start waits from the event loop, so timer ticks and datagrams are handled meanwhile.
    m_announce.start();
}

void Lifecycle::continueShowing()
{
    // The program may have been closed during the pause; without this check the alive announcement
    // could follow the closing notices.
    if (m_abandoned || m_closed) {
        m_starting = false;
        return;
    }
    m_parts.link.announceAlive();
    m_parts.clockTicker.everySecond();
    m_windows->showSplash(false);
    m_windows->started();
    // Cleared before the signal goes out, so a slot that calls starting() already gets false.
    m_starting = false;
    Q_EMIT startedUp();
}

bool Lifecycle::mayClose(bool ask)
{
    // A playback ends even when the operator then stays.
    m_parts.playback.stop();
    if (!ask)
        return true;
    m_parts.attention.ask(Ask::confirm(Question::Close, programCaption(), QStringLiteral("Are you sure?"), clWindow));
    return false;
}

void Lifecycle::shutDown(bool interactive)
{
    const Parts &c = m_parts;
    // Set before anything else, so that an announcement timer still pending finds it in
    // continueShowing() and stops there.
    m_closed = true;
    c.playback.stop();
    c.operations.sendClosingNotices();
    m_windows->takeControls();
    QString error;
    // With autosaveAll off, saveAll() is not called. Each later save runs whatever became of the
    // one before it.
    if (c.settings.autosaveAll && !c.pages.saveAll(&error))
        report(QStringLiteral("Pages not saved: "), error, interactive);
    if (!c.operations.saveSettings(&error))
        report(QStringLiteral("Settings not saved: "), error, interactive);
    if (!c.operations.saveLists(&error))
        report(QStringLiteral("Lists not saved: "), error, interactive);
    c.clockTicker.stop();
}

void Lifecycle::report(const QString &what, const QString &reason, bool interactive)
{
    qWarning("kyvcluster: %s", qPrintable(what + reason));
    m_parts.debug.note(6, QStringLiteral("Program"), what + reason);
    // The warning and the debug note are made in either case; interactive decides only whether the
    // operator is told as well.
    if (interactive)
        m_parts.attention.error(kErrorCaption, what + reason, m_parts.settings.errorColour);
}

} // namespace kyv
