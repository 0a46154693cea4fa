#include "app/lifecycle.h"

#include "clustercore.h"
#include "diag/prompt.h"

#include <QTimer>

namespace kyv {

namespace {
const QString kErrorCaption = QStringLiteral("KYV Cluster error");
}

Lifecycle::Lifecycle(ClusterCore &core, QObject *parent)
    : QObject(parent)
    , m_core(core)
{
}

void Lifecycle::FormShow()
{
    ClusterCore &c = m_core;
    m_starting = true;
    m_windows->AdjustToolbarbuttons();
    m_windows->showSplash(true);
    QString error;
    if (!c.LoadINIData(&error))
        report(QStringLiteral("Settings not read: "), error, true);
    // "Auto alert" starts unticked whatever it was; the panel follows its check box.
    c.controls.CheckBox3 = false;
    c.announcer.panelShown = c.controls.DXAlert;
    c.timers.settingsLoaded();
    c.loadCountries();
    m_windows->settingsLoaded();
    c.loadLists();
    c.takeOverAlertCall();
    // The connection opens asynchronously; its notices go before the hellos below.
    if (c.settings.flag_DXClusterAutoconnect && !c.session.connected)
        c.cluster.connectAutomatically();
    c.takeOverCriteria();
    if (!c.openListener()) {
        const bool end = c.prompt.choose(kErrorCaption,
                                         QStringLiteral("Initializing UDP port ") + c.settings.PortCluster
                                             + QStringLiteral(": ") + c.listener.failure(),
                                         QStringLiteral("Quit"), QStringLiteral("Run without the station link"),
                                         c.settings.clError);
        if (end && !m_abandoned) {
            // The operator chose to end the program: nothing is announced and nothing saved, and
            // what the start already queued (the connection's notices) does not hold the end up.
            c.sender.dropAll();
            m_starting = false;
            m_windows->showSplash(false);
            m_windows->endProgram();
            return;
        }
    }
    // The typed text of this question was never read: it asks without a field, and says why.
    if (!m_abandoned && !Settings::isCallsignSet(c.settings.Mycall) && !Settings::isLocatorSet(c.settings.Mygrid)
        && c.prompt.AskQuestion(QStringLiteral("Set up now?"),
                                QStringLiteral("Your callsign and locator are not set yet. Set up now?"), false, clWindow)
        && !m_abandoned)
        m_windows->openSettings();
    if (m_abandoned) {
        m_starting = false;
        m_windows->showSplash(false);
        return;
    }
    c.applyStartCaptions();
    c.tabs.showPage(Page::Terminal);
    m_windows->criteriaShown();
    m_windows->focusTabs();
    c.clockTicker.start();
    // The start waits from the event loop, so timer ticks and datagrams are handled meanwhile.
    QTimer::singleShot(announceDelayMs, this, &Lifecycle::continueShowing);
}

void Lifecycle::continueShowing()
{
    if (m_abandoned || m_closed) {
        m_starting = false;
        return;
    }
    m_core.link.announceAllive();
    m_core.clockTicker.Timer1Timer();
    m_windows->showSplash(false);
    m_windows->started();
    m_starting = false;
    Q_EMIT startedUp();
}

bool Lifecycle::FormCloseQuery(bool ask)
{
    // A playback ends even when the operator then stays.
    m_core.cluster.FlagPlayback = false;
    return !ask
        || m_core.prompt.AskQuestion(QStringLiteral("KYV Cluster v  6.3.3"), QStringLiteral("Are you sure?"), false,
                                     clWindow);
}

void Lifecycle::shutDown(bool interactive)
{
    ClusterCore &c = m_core;
    m_closed = true;
    c.cluster.FlagPlayback = false;
    c.sendClosingNotices();
    m_windows->takeControls();
    QString error;
    if (c.settings.flagautosaveall && !c.pages.Saveall(&error))
        report(QStringLiteral("Pages not saved: "), error, interactive);
    if (!c.WriteINIData(&error))
        report(QStringLiteral("Settings not saved: "), error, interactive);
    if (!c.saveLists(&error))
        report(QStringLiteral("Lists not saved: "), error, interactive);
    c.clockTicker.stop();
}

void Lifecycle::report(const QString &what, const QString &reason, bool interactive)
{
    qWarning("kyvcluster: %s", qPrintable(what + reason));
    m_core.debug.Debugdisplay(6, QStringLiteral("Program"), what + reason);
    if (interactive)
        m_core.prompt.showError(kErrorCaption, what + reason, m_core.settings.clError);
}

} // namespace kyv
